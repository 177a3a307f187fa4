/*
 * Backs the building link page. It holds the typed identifier, checks that it is non-empty after
 * trimming, and links it through the session asynchronously while the loading flag is set. It also
 * offers skipping the tenant and going back to the server page, both refused while a link is in
 * progress. The server line is refreshed on every session state change.
 */
#include "screens/account/TenantConfigScreen.h"

#include "AppContext.h"
#include "providers/LocaleNotifier.h"
#include "core/ErrorText.h"
#include "session/SessionController.h"

#include <QDebug>

TenantConfigScreen::TenantConfigScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(&session(), &SessionController::stateChanged, this, &TenantConfigScreen::serverTextChanged);
}

void TenantConfigScreen::setIdentifier(const QString &identifier)
{
    if (identifier == m_identifier)
        return;
    m_identifier = identifier;
    Q_EMIT identifierChanged();
}

QString TenantConfigScreen::explanation() const
{
    return QStringLiteral("Ingresa el identificador que te dio tu administrador (es el mismo que aparece como "
                          "primera parte de la dirección web de tu edificio).");
}

QString TenantConfigScreen::serverText() const
{
    return QStringLiteral("Servidor: ") + session().state().apiBaseUrlText() + QStringLiteral(" · Cambiar");
}

QString TenantConfigScreen::messageFor(const QString &errorText)
{
    // The not-found check comes first, so a text with both "404" and "Connection" gives
    // NotFoundError. Anything unmatched gives the generic message rather than the raw error text.
    if (errorText.contains(QLatin1String("404")))
        return NotFoundError;
    if (errorText.contains(QLatin1String("SocketException")) || errorText.contains(QLatin1String("Connection")))
        return ConnectionError;
    return GenericError;
}

void TenantConfigScreen::link()
{
    if (loading())
        return;
    const QString identifier = m_identifier.trimmed();
    if (identifier.isEmpty()) {
        // An empty identifier shows the localized identifier label as the error and sends nothing.
        setError(context().locale().strings().buildingIdLabel());
        return;
    }
    linkTask(identifier);
}

QCoro::Task<> TenantConfigScreen::linkTask(QString identifier)
{
    auto alive = beginLoad();
    try {
        co_await session().linkTenant(identifier);
        // The gate shows the sign-in page; the flag stays set meanwhile.
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        setError(messageFor(errorText(e)));
    }
    // Only failures reach this point while alive, since success returns above with the flag still
    // set.
    if (alive)
        endLoad();
}

void TenantConfigScreen::skipTenant()
{
    if (loading())
        return;
    session().skipTenant();
}

void TenantConfigScreen::changeServer()
{
    if (loading())
        return;
    changeServerTask();
}

QCoro::Task<> TenantConfigScreen::changeServerTask()
{
    try {
        co_await session().changeServer();
    } catch (const std::exception &e) {
        // Failures are only logged; the page stays as it is.
        qDebug().noquote() << QStringLiteral("TenantConfigScreen.changeServer failed: ") + errorText(e);
    }
}
