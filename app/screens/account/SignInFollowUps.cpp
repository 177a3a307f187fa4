/*
 * Runs the steps that follow each entry into the signed-in state, tied together by a run number.
 * start increments m_run and captures the new value. Every deferred step compares its captured
 * number with m_run and quits on a mismatch, so stop, or a later start, cancels whatever is still
 * pending from an earlier run. Push registration happens at once, while the
 * onboarding-then-biometric chain and the update check are queued separately with zero-delay
 * timers.
 */
#include "screens/account/SignInFollowUps.h"

#include "AppContext.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/help/UpdateSheet.h"
#include "services/PushService.h"
#include "services/UpdateService.h"
#include "session/AppPrefs.h"
#include "session/SessionController.h"

#include <QPointer>
#include <QTimer>

namespace {

AppContext &context()
{
    Q_ASSERT(AppContext::instance());
    return *AppContext::instance();
}

} // namespace

SignInFollowUps::SignInFollowUps(QObject *gate)
    : QObject(gate)
{
}

bool SignInFollowUps::getsOnboarding(const QString &role)
{
    return role == QLatin1String("RESIDENT") || role == QLatin1String("BUILDING_ADMIN")
        || role == QLatin1String("COMPANY_ADMIN");
}

void SignInFollowUps::start()
{
    // For example, if run 2 is pending and stop makes m_run 3, none of run 2's later steps opens
    // anything.
    const quint64 run = ++m_run;
    AppContext &app = context();
    app.push().registerToken(app.session().apiClient());
    // Both after the current frame, each on its own.
    QTimer::singleShot(0, this, [this, run] { onboardingStep(run); });
    QTimer::singleShot(0, this, [this, run] { updateStep(run); });
}

SheetRequest *SignInFollowUps::open(const QString &view, const QVariantMap &properties, bool dismissible,
                                     SheetRequest::Shape shape)
{
    return context().navigator().openSheet(Navigator::viewUrl(view), properties, dismissible, shape);
}

void SignInFollowUps::onboardingStep(quint64 run)
{
    if (!current(run))
        return;
    AppContext &app = context();
    const SessionState &state = app.session().state();
    // Skipped when the guide was already shown, when there is no user, or for roles other than
    // resident and the two administrators. The chain continues to the biometric step either way.
    if (app.prefs().getOnboardingShown() || !state.user || !getsOnboarding(state.user->role)) {
        biometricStep(run);
        return;
    }
    SheetRequest *guide = open(QStringLiteral("OnboardingGuideSheetView"), {}, false, SheetRequest::FullHeightSheet);
    connect(guide, &SheetRequest::finished, this, [this, run] {
        // The guide is marked shown as soon as it closes, even if the run was cancelled meanwhile;
        // only the biometric step waits for the run to still be current.
        context().prefs().setOnboardingShown();
        if (current(run))
            biometricStep(run);
    });
}

void SignInFollowUps::biometricStep(quint64 run)
{
    // After the current frame, like the steps before it.
    QTimer::singleShot(0, this, [this, run] { biometricSuggestion(run); });
}

QCoro::Task<> SignInFollowUps::biometricSuggestion(quint64 run)
{
    if (!current(run))
        co_return;
    // Taken before the await, since this object may be destroyed while the availability check is
    // pending.
    QPointer<SignInFollowUps> alive(this);
    SessionController &session = context().session();
    // There is nothing to suggest once biometrics are already enabled.
    if (context().prefs().getBiometricEnabled())
        co_return;
    const bool available = co_await session.isBiometricAvailable();
    if (!alive || !current(run) || !available)
        co_return;
    SheetRequest *sheet = open(QStringLiteral("BiometricSetupSheetView"), {}, true, SheetRequest::RoundedSheet);
    // "Activar" turns the lock on; the sheet closes itself. "Ahora no"
    // stores nothing, so the suggestion comes again next time.
    connect(sheet, &SheetRequest::finished, this, [](bool activated) {
        if (activated)
            context().session().enableBiometric();
    });
}

QCoro::Task<> SignInFollowUps::updateStep(quint64 run)
{
    if (!current(run))
        co_return;
    QPointer<SignInFollowUps> alive(this);
    AppContext &app = context();
    // The service lives in this coroutine's frame, so it stays alive across the awaited check; an
    // empty result means there is no update to show.
    UpdateService updates(app.session().apiClient(), *app.platform().urlOpener, UpdateService::ownBuild());
    const std::optional<AppUpdateInfo> update = co_await updates.checkForUpdate();
    if (!alive || !current(run) || !update)
        co_return;
    // A forced update cannot be dismissed.
    open(QStringLiteral("UpdateSheetView"), UpdateSheet::properties(*update), !update->forceUpdate,
         SheetRequest::RoundedSheet);
}
