// The pages before a user's home: server, company link, sign-in with its
// block panel, forgotten password, password change, company choice,
// biometric lock and setup, and the blocked page. They are public: no role.
// Each view is loaded on its own, in the state its class is driven into.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "session/SessionController.h"
#include "platform/MemoryLocalAuth.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"


namespace kavelo::gallery {

namespace {

// Folder given to every scene that scene() builds, so all of these pages are filed as public.
const QString Public = QStringLiteral("public");
// Used both as the identifier typed to link the company and as the company id whose status
// blockTorres and restoreTorres change.
const QString TorresDelSol = QStringLiteral("torres-del-sol");
// Link identifier of the company whose account, en-mantenimiento, signs in for the maintenance
// block panel.
const QString Maintenance = QStringLiteral("en-mantenimiento");
// Passed only for the MAINTENANCE blocked page; the payment and suspended pages get an empty note.
const QString MaintenanceNote = QStringLiteral("Estamos actualizando la plataforma. Volvemos a las 18:00.");

// Appends "View" to a screen class name and asks Navigator for its address: "LoginScreen" becomes
// the address for "LoginScreenView".
QUrl view(const char *name)
{
    return Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
}

// The view always comes from the name and the folder is always public. In this file prepare steps
// link a company, sign in or change a company's status, drive steps type into or call the screen,
// and either may be null. An empty state marks a screen's plain state.
Scene scene(const char *name, const char *state, SceneStep prepare = nullptr, SceneStep drive = nullptr)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = Public;
    s.view = view(name);
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

// --- server and company link -------------------------------------------------

QCoro::Task<> serverBadScheme(SceneEnv *env)
{
    // Only the ftp scheme sets this address apart; submitting it gives the screen's "error" state.
    setScreenProperty(env, "url", QStringLiteral("ftp://api.kavelo.pe"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> tenantEmpty(SceneEnv *env)
{
    // Linking with no identifier typed gives the "empty" state.
    callScreen(env, "link");
    co_return;
}

QCoro::Task<> tenantNotFound(SceneEnv *env)
{
    // An identifier for the "notfound" state; the link call is what tries it.
    setScreenProperty(env, "identifier", QStringLiteral("no-existe"));
    callScreen(env, "link");
    co_return;
}

// --- sign-in -----------------------------------------------------------------

QCoro::Task<> linkTorres(SceneEnv *env)
{
    co_await linkTenant(env, TorresDelSol);
}

QCoro::Task<> linkMaintenance(SceneEnv *env)
{
    co_await linkTenant(env, Maintenance);
}

// Fills both fields without submitting; each caller decides whether to submit or toggle next.
void typeCredentials(SceneEnv *env, const QString &email, const QString &password)
{
    setScreenProperty(env, "email", email);
    setScreenProperty(env, "password", password);
}

QCoro::Task<> typed(SceneEnv *env)
{
    typeCredentials(env, QStringLiteral("residente@torres-del-sol.pe"), demoPassword());
    co_return;
}

QCoro::Task<> passwordShown(SceneEnv *env)
{
    typeCredentials(env, QStringLiteral("residente@torres-del-sol.pe"), demoPassword());
    // Toggled after typing, so the password shown in plain text is the one typed.
    callScreen(env, "togglePasswordHidden");
    co_return;
}

QCoro::Task<> wrongPassword(SceneEnv *env)
{
    // Right address, wrong password, so the submit ends in the sign-in error.
    typeCredentials(env, QStringLiteral("residente@torres-del-sol.pe"), QStringLiteral("equivocada"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> signingIn(SceneEnv *env)
{
    // The answer takes long enough for the busy button to be drawn.
    env->server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/login"), 0, {}, 30000);
    // Typing and submitting come after the fault is queued, so the login request is the one held.
    typeCredentials(env, QStringLiteral("residente@torres-del-sol.pe"), demoPassword());
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> blockedPayment(SceneEnv *env)
{
    // No company is linked first. The account's company stays at BLOCKED_PAYMENT unless a scene
    // changes it, and restorePalmeras puts that status back.
    typeCredentials(env, QStringLiteral("admin@pagos-pendientes.pe"), demoPassword());
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> blockedMaintenance(SceneEnv *env)
{
    // The company linked in prepare is this account's own, so the block shown is the maintenance
    // one.
    typeCredentials(env, QStringLiteral("admin@en-mantenimiento.pe"), demoPassword());
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> suspendPalmeras(SceneEnv *env)
{
    // Runs as prepare, before blockedPayment signs in, so the same account meets a SUSPENDED
    // company instead.
    env->server->setCompanyStatus(QStringLiteral("pagos-pendientes"), QStringLiteral("SUSPENDED"));
    co_return;
}

QCoro::Task<> restorePalmeras(SceneEnv *env)
{
    // Cleanup puts back the status that the blocked-BLOCKED_PAYMENT scene relies on, so later
    // scenes and reruns on the same server see it again.
    env->server->setCompanyStatus(QStringLiteral("pagos-pendientes"), QStringLiteral("BLOCKED_PAYMENT"));
    co_return;
}

// --- forgotten password ------------------------------------------------------

QCoro::Task<> forgotInvalid(SceneEnv *env)
{
    // No "@" and no domain, for the form's "invalid" state.
    setScreenProperty(env, "email", QStringLiteral("residente"));
    callScreen(env, "send");
    co_return;
}

QCoro::Task<> forgotSent(SceneEnv *env)
{
    // A well-formed address of a known account, giving the "sent" state.
    setScreenProperty(env, "email", QStringLiteral("residente@torres-del-sol.pe"));
    callScreen(env, "send");
    co_return;
}

// --- password change ---------------------------------------------------------

QCoro::Task<> signInNuevo(SceneEnv *env)
{
    // Every password change scene starts from this account signed in at Torres del Sol.
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("nuevo@torres-del-sol.pe"));
}

QCoro::Task<> passwordTooShort(SceneEnv *env)
{
    setScreenProperty(env, "currentPassword", demoPassword());
    // Five characters, the value behind the "too-short" state.
    setScreenProperty(env, "newPassword", QStringLiteral("12345"));
    callScreen(env, "save");
    co_return;
}

QCoro::Task<> passwordWrongCurrent(SceneEnv *env)
{
    // A wrong current password next to a new one, so the refusal comes from the current password.
    setScreenProperty(env, "currentPassword", QStringLiteral("equivocada"));
    setScreenProperty(env, "newPassword", QStringLiteral("nueva-clave-1"));
    callScreen(env, "save");
    co_return;
}

// --- company choice ----------------------------------------------------------

QCoro::Task<> signInMulti(SceneEnv *env)
{
    // Sign-in with this account is what leaves the app on the company choice.
    co_await signIn(env, QStringLiteral("multi@kavelo.pe"));
}

QCoro::Task<> selectingMirador(SceneEnv *env)
{
    // The select-tenant answer is held, so the screen is drawn while the choice is still in
    // flight.
    env->server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/select-tenant"), 0, {}, 30000);
    // cmp-mir is the id both selection scenes pass for Mirador.
    callScreen(env, "select", QStringLiteral("cmp-mir"));
    co_return;
}

QCoro::Task<> miradorInMaintenance(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("multi@kavelo.pe"));
    // Set after signing in, so sign-in still reaches the company choice and only the later
    // selection is refused.
    env->server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("MAINTENANCE"));
}

QCoro::Task<> selectMirador(SceneEnv *env)
{
    callScreen(env, "select", QStringLiteral("cmp-mir"));
    co_return;
}

QCoro::Task<> restoreMirador(SceneEnv *env)
{
    // Cleanup returns Mirador to ACTIVE, so other scenes with this account are not refused.
    env->server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("ACTIVE"));
    co_return;
}

// --- biometrics --------------------------------------------------------------

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    // Set on the in-memory local authentication after sign-in, so the biometric pages find
    // biometrics available.
    localAuth(env).biometrics = true;
}

QCoro::Task<> signInResidentRefusing(SceneEnv *env)
{
    co_await signInResident(env);
    // This is the only difference from signInResident: confirmation is refused, giving the lock
    // page's "error" state.
    localAuth(env).confirm = false;
}

// --- blocked page ------------------------------------------------------------

// Signs in at Torres del Sol, then the company gets `status` and the next
// request moves the session to blocked.
QCoro::Task<> blockTorres(SceneEnv *env, QString status, QString note)
{
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
    env->server->setCompanyStatus(TorresDelSol, status, note);
    // Awaited here so that the session has moved to blocked before the view is loaded.
    co_await env->context->session().refreshTenantInfo();
}

QCoro::Task<> blockedPageMaintenance(SceneEnv *env)
{
    co_await blockTorres(env, QStringLiteral("MAINTENANCE"), MaintenanceNote);
}

QCoro::Task<> blockedPagePayment(SceneEnv *env)
{
    co_await blockTorres(env, QStringLiteral("BLOCKED_PAYMENT"), QString());
}

QCoro::Task<> blockedPageSuspended(SceneEnv *env)
{
    co_await blockTorres(env, QStringLiteral("SUSPENDED"), QString());
}

QCoro::Task<> restoreTorres(SceneEnv *env)
{
    // Cleanup after each blocked page, so the next scene finds Torres del Sol active again.
    env->server->setCompanyStatus(TorresDelSol, QStringLiteral("ACTIVE"));
    co_return;
}

} // namespace

// Scenes are grouped by screen. A scene that needs a flag besides name, state and steps is built
// as a local, adjusted, then appended.
QList<Scene> accountScenes()
{
    QList<Scene> scenes;
    scenes << scene("ServerConfigScreen", "")
           << scene("ServerConfigScreen", "error", nullptr, serverBadScheme)
           << scene("TenantConfigScreen", "")
           << scene("TenantConfigScreen", "empty", nullptr, tenantEmpty)
           << scene("TenantConfigScreen", "notfound", nullptr, tenantNotFound);

    scenes << scene("LoginScreen", "")
           << scene("LoginScreen", "tenant", linkTorres, typed)
           << scene("LoginScreen", "password-shown", linkTorres, passwordShown)
           << scene("LoginScreen", "error", linkTorres, wrongPassword);
    Scene busy = scene("LoginScreen", "signing-in", linkTorres, signingIn);
    // The held login request keeps the screen busy, so this scene does not wait for loading to
    // finish.
    busy.waitForLoaded = false;
    scenes << busy
           << scene("LoginScreen", "blocked-BLOCKED_PAYMENT", nullptr, blockedPayment)
           << scene("LoginScreen", "blocked-MAINTENANCE", linkMaintenance, blockedMaintenance);
    // Reuses blockedPayment's account and submit; only the prepare step differs, changing the
    // company's status first.
    Scene suspended = scene("LoginScreen", "blocked-SUSPENDED", suspendPalmeras, blockedPayment);
    suspended.cleanup = restorePalmeras;
    scenes << suspended;

    scenes << scene("ForgotPasswordScreen", "")
           << scene("ForgotPasswordScreen", "invalid", nullptr, forgotInvalid)
           << scene("ForgotPasswordScreen", "sent", nullptr, forgotSent);

    scenes << scene("ChangePasswordScreen", "", signInNuevo)
           << scene("ChangePasswordScreen", "too-short", signInNuevo, passwordTooShort)
           << scene("ChangePasswordScreen", "error", signInNuevo, passwordWrongCurrent);

    scenes << scene("CompanySelectionScreen", "", signInMulti);
    Scene selecting = scene("CompanySelectionScreen", "selecting", signInMulti, selectingMirador);
    // As with signing in, the held select-tenant answer keeps the screen busy.
    selecting.waitForLoaded = false;
    scenes << selecting;
    Scene refused = scene("CompanySelectionScreen", "error", miradorInMaintenance, selectMirador);
    refused.cleanup = restoreMirador;
    scenes << refused;

    // Authentication starts as the page is shown; a confirmed one keeps the
    // page busy until the gate replaces it.
    Scene checking = scene("BiometricLockScreen", "checking", signInResident);
    checking.waitForLoaded = false;
    scenes << checking
           << scene("BiometricLockScreen", "error", signInResidentRefusing)
           << scene("BiometricSetupSheet", "", signInResident);

    // Pairs each state name with the step that blocks Torres del Sol; the state string equals the
    // status that step passes.
    struct Blocked { const char *code; SceneStep prepare; };
    for (const Blocked &b : {Blocked{"BLOCKED_PAYMENT", blockedPagePayment}, Blocked{"MAINTENANCE", blockedPageMaintenance},
                             Blocked{"SUSPENDED", blockedPageSuspended}}) {
        Scene blocked = scene("BlockedScreen", b.code, b.prepare);
        // All three pages change the same company, so each one restores it.
        blocked.cleanup = restoreTorres;
        scenes << blocked;
    }
    return scenes;
}

} // namespace kavelo::gallery
