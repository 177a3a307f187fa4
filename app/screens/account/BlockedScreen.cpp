/*
 * Builds the blocked-company page from the session state alone. Every property is recomputed from
 * code() through BlockStyle on each read, and a single changed signal, tied to the session's
 * stateChanged, refreshes all of them. retry() reloads the company info only for maintenance
 * blocks and holds the loading flag meanwhile; logout() hands sign-out to the session.
 */
#include "screens/account/BlockedScreen.h"

#include "screens/account/BlockStyle.h"
#include "core/ProductSettings.h"
#include "session/SessionController.h"

BlockedScreen::BlockedScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(&session(), &SessionController::stateChanged, this, &BlockedScreen::changed);
}

QString BlockedScreen::code() const
{
    const auto &message = session().state().message;
    // A missing or empty message is treated as a suspension, which also keeps canRetry false.
    if (!message || message->isEmpty())
        return QStringLiteral("SUSPENDED");
    return *message;
}

QString BlockedScreen::icon() const
{
    return BlockStyle::forCode(code()).icon;
}

QColor BlockedScreen::color() const
{
    return BlockStyle::forCode(code()).color;
}

QColor BlockedScreen::tint() const
{
    QColor c = color();
    // Alpha 0.12 of the full colour; for the payment red that is about 31 of 255.
    c.setAlphaF(0.12f);
    return c;
}

QString BlockedScreen::title() const
{
    switch (BlockStyle::forCode(code()).kind) {
    case BlockStyle::Kind::Payment:
        return QStringLiteral("Acceso bloqueado por pago");
    case BlockStyle::Kind::Maintenance:
        return QStringLiteral("En mantenimiento");
    case BlockStyle::Kind::Suspended:
        break;
    }
    return QStringLiteral("Acceso suspendido");
}

QString BlockedScreen::text() const
{
    switch (BlockStyle::forCode(code()).kind) {
    case BlockStyle::Kind::Payment:
        return QStringLiteral("Esta empresa tiene pagos pendientes. El administrador debe regularizar el acceso. "
                              "Contacta a soporte para más información.");
    case BlockStyle::Kind::Maintenance: {
        const auto &tenant = session().state().tenant;
        // A non-empty note from the company overrides the default maintenance text.
        if (tenant && tenant->blockNote && !tenant->blockNote->isEmpty())
            return *tenant->blockNote;
        return QStringLiteral("El sistema está en mantenimiento temporal. Intenta nuevamente en unos minutos.");
    }
    case BlockStyle::Kind::Suspended:
        break;
    }
    return QStringLiteral(
        "Esta empresa ha sido suspendida. Contacta a soporte para obtener más información sobre tu cuenta.");
}

QString BlockedScreen::supportEmail() const
{
    return product::supportEmail();
}

bool BlockedScreen::canRetry() const
{
    return BlockStyle::forCode(code()).kind == BlockStyle::Kind::Maintenance;
}

void BlockedScreen::retry()
{
    // Ignored while a refresh runs and for any block other than maintenance.
    if (loading() || !canRetry())
        return;
    retryTask();
}

void BlockedScreen::logout()
{
    session().requestLogout();
}

QCoro::Task<> BlockedScreen::retryTask()
{
    auto alive = beginLoad();
    try {
        // A failed refresh leaves the session as it was; an active company
        // signs back in and the gate replaces this page.
        co_await session().refreshTenantInfo();
    } catch (...) {
    }
    // If the screen is gone after the await, its loading state is no longer touched.
    if (!alive)
        co_return;
    endLoad();
}
