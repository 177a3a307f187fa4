/*
 * Chooses the one page the gate view loads for the current session status, and runs the sign-in
 * follow-ups on each entry into the authenticated status. It listens to the session's changed
 * signal, which carries the previous state, so onSessionChanged can compare the old and new
 * status. Entering authenticated starts a follow-up run and emits signedIn, and leaving it stops
 * the pending run. updatePage stores the page name and emits pageChanged only when the name
 * differs.
 */
#include "screens/account/SessionGate.h"

#include "AppContext.h"
#include "fonts.h"
#include "screens/Navigator.h"
#include "session/SessionController.h"

#include <QTimer>

namespace {
SessionController &controller()
{
    Q_ASSERT(AppContext::instance());
    return AppContext::instance()->session();
}
} // namespace

SessionGate::SessionGate(QObject *parent)
    : QObject(parent)
    , m_followUps(new SignInFollowUps(this))
{
    SessionController &session = controller();
    connect(&session, &SessionController::changed, this, &SessionGate::onSessionChanged);
    updatePage();
    // A session restored before the gate existed entered `authenticated`
    // from `loading`: the follow-ups are due for it too.
    if (session.state().status == SessionStatus::Authenticated)
        QTimer::singleShot(0, this, [this] {
            if (controller().state().status == SessionStatus::Authenticated)
                runFollowUps();
        });
}

QString SessionGate::pageFor(const SessionState &state)
{
    switch (state.status) {
    case SessionStatus::Loading:
        return QStringLiteral("LoadingPage");
    case SessionStatus::NeedsServer:
        return QStringLiteral("ServerConfigScreen");
    case SessionStatus::NeedsTenant:
        return QStringLiteral("TenantConfigScreen");
    case SessionStatus::NeedsLogin:
        return QStringLiteral("LoginScreen");
    case SessionStatus::NeedsCompanySelection:
        return QStringLiteral("CompanySelectionScreen");
    case SessionStatus::NeedsBiometricAuth:
        return QStringLiteral("BiometricLockScreen");
    case SessionStatus::Authenticated:
        // An authenticated user who must change the password sees that page before the role's
        // home.
        if (state.user && state.user->mustChangePassword)
            return QStringLiteral("ChangePasswordScreen");
        return QStringLiteral("RoleHome");
    case SessionStatus::Blocked:
        return QStringLiteral("BlockedScreen");
    }
    // Reached only for a status value the switch does not list.
    return QStringLiteral("LoadingPage");
}

QUrl SessionGate::pageUrlFor(const SessionState &state)
{
    return Navigator::viewUrl(pageFor(state) + QStringLiteral("View"));
}

QUrl SessionGate::pageUrl() const
{
    return Navigator::viewUrl(m_pageName + QStringLiteral("View"));
}

void SessionGate::onSessionChanged(const SessionState &previous)
{
    updatePage();
    const SessionState &current = controller().state();
    // Only status transitions count, so an update that keeps the session authenticated neither
    // restarts nor stops the follow-ups.
    if (current.status == SessionStatus::Authenticated && previous.status != SessionStatus::Authenticated)
        runFollowUps();
    else if (current.status != SessionStatus::Authenticated && previous.status == SessionStatus::Authenticated)
        m_followUps->stop();
}

void SessionGate::runFollowUps()
{
    m_followUps->start();
    Q_EMIT signedIn();
}

void SessionGate::updatePage()
{
    const QString page = pageFor(controller().state());
    if (page == m_pageName)
        return;
    // Start-up adds the font weights of the sign-in pages first and the rest
    // after the first frame; any other page needs them all before it opens.
    static const QStringList signInPages{QStringLiteral("LoadingPage"), QStringLiteral("ServerConfigScreen"),
                                         QStringLiteral("TenantConfigScreen"), QStringLiteral("LoginScreen")};
    // Fonts are added before m_pageName changes and pageChanged is emitted, so the view never
    // opens a non-sign-in page without them.
    if (!signInPages.contains(page))
        mobileui::addFonts();
    m_pageName = page;
    Q_EMIT pageChanged();
}
