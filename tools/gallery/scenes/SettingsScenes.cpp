// The administrator's audit log (the demo history, one kind, empty, failed)
// and configuration page (with the biometric switch, on a device without
// it, the password rule refused, the profile failed to load).
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "platform/MemoryLocalAuth.h"
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

namespace {

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> auditEmpty(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 200,
                            R"({"data": [], "totalPages": 1})");
}

QCoro::Task<> auditFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 500);
}

QCoro::Task<> paymentsOnly(SceneEnv *env)
{
    callScreen(env, "chooseKind", QStringLiteral("Payment"));
    co_return;
}

QCoro::Task<> withBiometrics(SceneEnv *env)
{
    localAuth(env).deviceSupported = true;
    co_await signInAdmin(env);
}

QCoro::Task<> profileFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/users/me"), 500);
}

QCoro::Task<> shortPassword(SceneEnv *env)
{
    setScreenProperty(env, "currentPassword", QStringLiteral("kavelo-demo"));
    setScreenProperty(env, "newPassword", QStringLiteral("1234567"));
    callScreen(env, "changePassword");
    co_return;
}

} // namespace

QList<Scene> settingsScenes()
{
    const QVariantMap building = buildingProperty("bld-tds-1");
    QList<Scene> scenes;
    scenes << viewScene("admin", "AdminAuditoriaScreen", "", building, signInAdmin)
           << viewScene("admin", "AdminAuditoriaScreen", "payments", building, signInAdmin, paymentsOnly)
           << viewScene("admin", "AdminAuditoriaScreen", "empty", building, auditEmpty)
           << viewScene("admin", "AdminAuditoriaScreen", "error", building, auditFail)
           << viewScene("admin", "AdminConfiguracionScreen", "", {}, withBiometrics)
           << viewScene("admin", "AdminConfiguracionScreen", "no-biometrics", {}, signInAdmin)
           << viewScene("admin", "AdminConfiguracionScreen", "password-error", {}, signInAdmin, shortPassword)
           << viewScene("admin", "AdminConfiguracionScreen", "profile-error", {}, profileFail);
    return scenes;
}

} // namespace kavelo::gallery
