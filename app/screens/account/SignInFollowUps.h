#pragma once
#include "screens/SheetRequest.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

// What follows each entry into the signed-in state, after the role's home is
// shown: push registration, then (after the current frame) the onboarding
// guide once per installation for residents and administrators followed by
// the biometric suggestion, and independently the update check. Nothing here
// blocks the user, and every failure is silent.
//
// Each step checks, before it opens anything, that the run is still the
// current one: the gate that owns this object still exists and the session
// has not left `authenticated` since the run started (a sign-out in the
// middle stops the rest).
class SignInFollowUps : public QObject
{
    Q_OBJECT

public:
    explicit SignInFollowUps(QObject *gate);

    // The roles that get the onboarding guide.
    static bool getsOnboarding(const QString &role);

    // The session entered `authenticated`: a new run.
    void start();
    // The session left `authenticated`: the pending steps of the run stop.
    void stop() { ++m_run; }

private:
    bool current(quint64 run) const { return run == m_run; }
    void onboardingStep(quint64 run);
    void biometricStep(quint64 run);
    QCoro::Task<> biometricSuggestion(quint64 run);
    QCoro::Task<> updateStep(quint64 run);
    SheetRequest *open(const QString &view, const QVariantMap &properties, bool dismissible, SheetRequest::Shape shape);

    quint64 m_run = 0;
};
