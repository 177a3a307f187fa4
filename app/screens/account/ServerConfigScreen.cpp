#include "screens/account/ServerConfigScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "session/SessionController.h"

#include <QDebug>

ServerConfigScreen::ServerConfigScreen(QObject *parent)
    : ScreenBase(parent)
    , m_url(defaultUrl())
{
}

void ServerConfigScreen::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
}

QString ServerConfigScreen::defaultUrl() const
{
    return context().defaultApiBaseUrl();
}

bool ServerConfigScreen::hasHttpScheme(const QString &url)
{
    return url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"));
}

void ServerConfigScreen::submit()
{
    if (loading())
        return;
    const QString url = m_url.trimmed();
    if (!hasHttpScheme(url)) {
        setError(SchemeError);
        return;
    }
    configure(url);
}

QCoro::Task<> ServerConfigScreen::configure(QString url)
{
    auto alive = beginLoad();
    try {
        co_await session().configureServer(url);
    } catch (const std::exception &e) {
        // Storing the address does not fail in practice; say so if it does.
        qDebug().noquote() << QStringLiteral("ServerConfigScreen.configure failed: ") + errorText(e);
        // On failure the loading flag is cleared only while alive holds, so the user can correct
        // the address and try again.
        if (!alive)
            co_return;
        setError(errorTextForUser(e));
        endLoad();
    }
    // On success the gate replaces the page; the flag stays set meanwhile.
}
