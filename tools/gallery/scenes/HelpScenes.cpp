// The App's help: the FAQ (resident and administrator, an answer open, a
// search without results), "Novedades" (with releases, empty, failed), the
// update sheet (optional and forced) and the onboarding guide at its first
// and last steps.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

namespace {

// Wraps a role name in the property map the FAQ view receives, so the resident and administrator
// FAQ scenes differ only in this value and in the account that signs in.
QVariantMap role(const char *r)
{
    return {{QStringLiteral("role"), QLatin1String(r)}};
}

// Builds the update sheet's properties. Only the release notes and forceUpdate depend on forced,
// so the optional and forced scenes show the same version, build number and store links.
QVariantMap update(bool forced)
{
    return {{QStringLiteral("version"), QStringLiteral("1.1.0")},
            {QStringLiteral("buildNumber"), 2},
            {QStringLiteral("iosUrl"), QStringLiteral("https://apps.apple.com/pe/app/kavelo/id6450000000")},
            {QStringLiteral("androidUrl"), QStringLiteral("https://play.google.com/store/apps/details?id=pe.kavelo.app")},
            {QStringLiteral("releaseNotes"),
             forced ? QStringLiteral("Esta versión corrige un problema de seguridad. Actualiza para seguir usando la app.")
                    : QStringLiteral("Documentos para residentes y mejoras de estabilidad.")},
            {QStringLiteral("forceUpdate"), forced}};
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> changelogEmpty(SceneEnv *env)
{
    co_await signInResident(env);
    // The fault queue answers here with status 200 and an empty JSON array. That gives a list with
    // no releases rather than an error, unlike changelogFail's 500.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/changelog"), 200, "[]");
}

QCoro::Task<> changelogFail(SceneEnv *env)
{
    co_await signInResident(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/changelog"), 500);
}

QCoro::Task<> openAnswer(SceneEnv *env)
{
    // The toggle key joins a section title and a question with "::".
    callScreen(env, "toggle", QStringLiteral("Visitas con QR::¿Cómo genero un código QR para una visita?"));
    co_return;
}

QCoro::Task<> searchNothing(SceneEnv *env)
{
    // The query is set as a property before search is called, because search takes no argument.
    setScreenProperty(env, "queryText", QStringLiteral("piscina climatizada"));
    callScreen(env, "search");
    co_return;
}

QCoro::Task<> lastStep(SceneEnv *env)
{
    // Calls next ten times in a row with no wait between calls, then pauses 400 ms before the step
    // ends.
    for (int i = 0; i < 10; ++i)
        callScreen(env, "next");
    pause(400);
    co_return;
}

} // namespace

QList<Scene> helpScenes()
{
    QList<Scene> scenes;
    // Each entry gives the folder, the screen, the state, the properties, a prepare step and,
    // where present, a drive step. The changelog and onboarding scenes pass empty properties.
    scenes << viewScene("resident", "FaqScreen", "", role("RESIDENT"), signInResident)
           << viewScene("resident", "FaqScreen", "open", role("RESIDENT"), signInResident, openAnswer)
           << viewScene("resident", "FaqScreen", "empty", role("RESIDENT"), signInResident, searchNothing)
           << viewScene("admin", "FaqScreen", "", role("COMPANY_ADMIN"), signInAdmin)
           << viewScene("resident", "ChangelogScreen", "", {}, signInResident)
           << viewScene("resident", "ChangelogScreen", "empty", {}, changelogEmpty)
           << viewScene("resident", "ChangelogScreen", "error", {}, changelogFail)
           << viewScene("resident", "UpdateSheet", "", update(false), signInResident)
           << viewScene("resident", "UpdateSheet", "forced", update(true), signInResident)
           << viewScene("resident", "OnboardingGuideSheet", "first", {}, signInResident)
           << viewScene("resident", "OnboardingGuideSheet", "last", {}, signInResident, lastStep)
           << viewScene("admin", "OnboardingGuideSheet", "first", {}, signInAdmin);
    return scenes;
}

} // namespace kavelo::gallery
