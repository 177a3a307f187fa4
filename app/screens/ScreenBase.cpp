/*
 * Implements the shared screen state. The loading and error setters emit only on a real change,
 * and the load helpers pair them with a liveness guard. The accessors reach the session's API
 * client through the app context, and postAndFinish is the sheet-submit path built on them.
 */
#include "screens/ScreenBase.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>

ScreenBase::ScreenBase(QObject *parent)
    : QObject(parent)
{
    // Every screen's messages go to the App's one message bar.
    if (AppContext *context = AppContext::instance())
        connect(this, &ScreenBase::message, &context->navigator(), &Navigator::showMessage);
}

ScreenBase::Guard ScreenBase::beginLoad()
{
    setLoading(true);
    clearError();
    return guard();
}

void ScreenBase::endLoad()
{
    setLoading(false);
}

void ScreenBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void ScreenBase::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void ScreenBase::logLoadFailure(const std::exception &error) const
{
    // metaObject() gives the most-derived class name, so a failure in AdminVehiculosScreen logs as
    // "AdminVehiculosScreen.load failed: …".
    qDebug().noquote() << QLatin1String(metaObject()->className()) + QStringLiteral(".load failed: ") + errorText(error);
}

AppContext &ScreenBase::context() const
{
    // The app context must exist before any screen reaches the session or the API.
    Q_ASSERT(AppContext::instance());
    return *AppContext::instance();
}

SessionController &ScreenBase::session() const
{
    return context().session();
}

ApiClient &ScreenBase::api() const
{
    return context().session().apiClient();
}

QCoro::Task<> ScreenBase::postAndFinish(QString path, QJsonValue body, QString failure)
{
    auto alive = beginLoad();
    try {
        co_await api().post(path, body, this);
        if (!alive)
            co_return;
        // Loading is switched off before finished(true), so the opener's handler sees an idle
        // sheet; when the screen is gone nothing is touched.
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QLatin1String(metaObject()->className()) + QStringLiteral(": POST ") + path
                                  + QStringLiteral(" failed: ") + errorText(e);
        // The failure leaves the sheet open with its entries; loading ends below.
        setError(failure);
    }
    endLoad();
}
