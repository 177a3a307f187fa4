#pragma once
#include "screens/account/SignInFollowUps.h"
#include "session/SessionState.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The session gate: the one page for the current session status, and the
// sign-in follow-ups each time the session enters `authenticated`.
// The view (SessionGateView) only loads pageUrl.
class SessionGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageName READ pageName NOTIFY pageChanged FINAL)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageChanged FINAL)

public:
    explicit SessionGate(QObject *parent = nullptr);

    // The view (without "View") shown for a state: "LoadingPage",
    // "ServerConfigScreen", ..., "RoleHome".
    static QString pageFor(const SessionState &state);
    // The view file of that page.
    static QUrl pageUrlFor(const SessionState &state);

    QString pageName() const { return m_pageName; }
    QUrl pageUrl() const;

Q_SIGNALS:
    void pageChanged();
    // The session entered `authenticated` (a restored session, a sign-in, a
    // company choice, an unlock, the end of a block); the follow-ups ran.
    void signedIn();

private:
    void onSessionChanged(const SessionState &previous);
    void runFollowUps();
    void updatePage();

    QString m_pageName;
    SignInFollowUps *m_followUps;
};
