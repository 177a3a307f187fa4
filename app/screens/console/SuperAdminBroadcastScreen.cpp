/*
 * Runs a two-step broadcast. send() checks the title and body and raises the confirmation;
 * confirm() lowers it and starts sendTask(); cancel() only lowers it. sendTask() posts the trimmed
 * fields and turns the answer into the result banner, clearing the fields only when the server did
 * not report push as disabled.
 */
#include "screens/console/SuperAdminBroadcastScreen.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

SuperAdminBroadcastScreen::SuperAdminBroadcastScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void SuperAdminBroadcastScreen::setTitle(const QString &v)
{
    // An unchanged value emits nothing, which also spares a refresh of confirmationText.
    if (v == m_title)
        return;
    m_title = v;
    Q_EMIT fieldsChanged();
}

void SuperAdminBroadcastScreen::setBody(const QString &v)
{
    if (v == m_body)
        return;
    m_body = v;
    Q_EMIT fieldsChanged();
}

QString SuperAdminBroadcastScreen::confirmationText() const
{
    return QStringLiteral("Esto notifica a TODOS los usuarios de TODAS las empresas registrados en la plataforma con:\n\n\"")
        + m_title.trimmed() + QLatin1Char('"');
}

QString SuperAdminBroadcastScreen::sentText(int sent, int failed)
{
    QString text = QStringLiteral("Enviado a %1 dispositivo(s)").arg(sent);
    // sentText(5, 0) gives "Enviado a 5 dispositivo(s)." and sentText(5, 2) adds " · 2 fallidos"
    // before the dot.
    if (failed >= 1)
        text += QStringLiteral(" · %1 fallidos").arg(failed);
    return text + QLatin1Char('.');
}

void SuperAdminBroadcastScreen::setConfirming(bool on)
{
    if (on == m_confirming)
        return;
    m_confirming = on;
    Q_EMIT confirmingChanged();
}

void SuperAdminBroadcastScreen::setResult(const QString &text)
{
    m_result = text;
    Q_EMIT resultChanged();
}

void SuperAdminBroadcastScreen::send()
{
    // A send while one is in flight neither validates nor opens the dialog.
    if (loading())
        return;
    if (m_title.trimmed().isEmpty() || m_body.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    setConfirming(true);
}

void SuperAdminBroadcastScreen::cancel()
{
    setConfirming(false);
}

void SuperAdminBroadcastScreen::confirm()
{
    // A second confirm() after the dialog has closed does nothing, so one confirmation starts at
    // most one send.
    if (!m_confirming)
        return;
    setConfirming(false);
    sendTask();
}

QCoro::Task<> SuperAdminBroadcastScreen::sendTask()
{
    auto alive = beginLoad();
    // The previous banner is cleared so an old count does not stay up while this send runs.
    setResult(QString());
    try {
        const QJsonValue payload =
            QJsonObject{{QStringLiteral("title"), m_title.trimmed()}, {QStringLiteral("body"), m_body.trimmed()}};
        const QJsonValue answer = co_await api().post(QStringLiteral("/superadmin/broadcast"), payload, this);
        if (!alive)
            co_return;
        const QJsonObject o = answer.toObject();
        // A disabled answer keeps the typed fields; a missing sent or failed count reads as 0.
        if (o.value(QStringLiteral("disabled")).toBool(false)) {
            setResult(DisabledResult);
        } else {
            setResult(sentText(o.value(QStringLiteral("sent")).toInt(0), o.value(QStringLiteral("failed")).toInt(0)));
            // The members are cleared directly, bypassing the setters, so fieldsChanged has to be
            // emitted by hand.
            m_title.clear();
            m_body.clear();
            Q_EMIT fieldsChanged();
        }
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("SuperAdminBroadcastScreen.send failed: ") + errorText(e);
        setError(SendError);
    }
    endLoad();
}
