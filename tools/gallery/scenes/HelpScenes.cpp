// The App's help: the FAQ (resident and administrator, an answer open, a
// search without results), "Novedades" (with releases, empty, failed), the
// update sheet (optional and forced) and the onboarding guide at its first
// and last steps.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

namespace {

Scene scene(const char *folder, const char *name, const char *state, QVariantMap properties, SceneStep prepare,
            SceneStep drive = nullptr)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = QLatin1String(folder);
    s.view = QUrl(QStringLiteral("qrc:/Kavelo/%1View.qml").arg(QLatin1String(name)));
    s.properties = std::move(properties);
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

QVariantMap role(const char *r)
{
    return {{QStringLiteral("role"), QLatin1String(r)}};
}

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
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/changelog"), 200, "[]");
}

QCoro::Task<> changelogFail(SceneEnv *env)
{
    co_await signInResident(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/changelog"), 500);
}

QCoro::Task<> openAnswer(SceneEnv *env)
{
    callScreen(env, "toggle", QStringLiteral("Visitas con QR::¿Cómo genero un código QR para una visita?"));
    co_return;
}

QCoro::Task<> searchNothing(SceneEnv *env)
{
    setScreenProperty(env, "queryText", QStringLiteral("piscina climatizada"));
    callScreen(env, "search");
    co_return;
}

QCoro::Task<> lastStep(SceneEnv *env)
{
    for (int i = 0; i < 10; ++i)
        callScreen(env, "next");
    pause(400);
    co_return;
}

} // namespace

QList<Scene> helpScenes()
{
    QList<Scene> scenes;
    scenes << scene("resident", "FaqScreen", "", role("RESIDENT"), signInResident)
           << scene("resident", "FaqScreen", "open", role("RESIDENT"), signInResident, openAnswer)
           << scene("resident", "FaqScreen", "empty", role("RESIDENT"), signInResident, searchNothing)
           << scene("admin", "FaqScreen", "", role("COMPANY_ADMIN"), signInAdmin)
           << scene("resident", "ChangelogScreen", "", {}, signInResident)
           << scene("resident", "ChangelogScreen", "empty", {}, changelogEmpty)
           << scene("resident", "ChangelogScreen", "error", {}, changelogFail)
           << scene("resident", "UpdateSheet", "", update(false), signInResident)
           << scene("resident", "UpdateSheet", "forced", update(true), signInResident)
           << scene("resident", "OnboardingGuideSheet", "first", {}, signInResident)
           << scene("resident", "OnboardingGuideSheet", "last", {}, signInResident, lastStep)
           << scene("admin", "OnboardingGuideSheet", "first", {}, signInAdmin);
    return scenes;
}

} // namespace kavelo::gallery
