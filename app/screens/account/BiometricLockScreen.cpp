/*
 * Drives the biometric lock page: the title follows the session's user, and the button text and
 * checking flag follow the inherited loading state. authenticate() asks the session for a
 * biometric check. startOnce() guards the automatic first check with m_started, and authenticate()
 * refuses to start a second check while one is loading.
 */
#include "screens/account/BiometricLockScreen.h"

#include "session/SessionController.h"

BiometricLockScreen::BiometricLockScreen(QObject *parent)
    : ScreenBase(parent)
{
    // Session changes can add or rename the user, so each one re-evaluates title.
    connect(&session(), &SessionController::stateChanged, this, &BiometricLockScreen::titleChanged);
}

QString BiometricLockScreen::title() const
{
    const auto &user = session().state().user;
    if (!user)
        return QStringLiteral("Bienvenido");
    return QStringLiteral("Hola, ") + user->name;
}

QString BiometricLockScreen::buttonText() const
{
    return loading() ? QStringLiteral("Verificando...") : QStringLiteral("Acceder con biometría");
}

void BiometricLockScreen::startOnce()
{
    if (m_started)
        return;
    m_started = true;
    Q_EMIT startedChanged();
    authenticate();
}

void BiometricLockScreen::authenticate()
{
    if (loading())
        return;
    authenticateTask();
}

void BiometricLockScreen::usePassword()
{
    session().requestLogout();
}

QCoro::Task<> BiometricLockScreen::authenticateTask()
{
    auto alive = beginLoad();
    // Never throws: any failure of the platform answers false.
    const bool confirmed = co_await session().authenticateWithBiometric();
    if (!alive || confirmed)
        co_return; // confirmed: the gate shows the home; checking stays on until then
    endLoad();
    setError(FailedError);
}
