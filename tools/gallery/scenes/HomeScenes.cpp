// The first page of each role's home: the administrator dashboard (company
// administrator with several buildings, a building administrator with one,
// a failed load) and the resident home (with a debt, up to date, a failed
// profile). Each view is loaded on its own, as the shells show it.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"

namespace kavelo::gallery {

namespace {

const QString TorresDelSol = QStringLiteral("torres-del-sol");

Scene scene(const char *folder, const char *name, const char *state, SceneStep prepare)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = QLatin1String(folder);
    s.view = Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
    s.prepare = prepare;
    return s;
}

QCoro::Task<> companyAdmin(SceneEnv *env)
{
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> buildingAdmin(SceneEnv *env)
{
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("edificio@torres-del-sol.pe"));
}

QCoro::Task<> companyAdminListFails(SceneEnv *env)
{
    co_await companyAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500);
}

QCoro::Task<> resident(SceneEnv *env)
{
    co_await linkTenant(env, TorresDelSol);
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

QCoro::Task<> residentUpToDate(SceneEnv *env)
{
    co_await resident(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/debt-summary"), 200,
                            QByteArrayLiteral(R"({"totalOverdue":0})"));
}

QCoro::Task<> residentProfileFails(SceneEnv *env)
{
    co_await resident(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/profile"), 500);
}

} // namespace

QList<Scene> homeScenes()
{
    return {
        scene("admin", "AdminDashboardScreen", "", companyAdmin),
        scene("admin", "AdminDashboardScreen", "single", buildingAdmin),
        scene("admin", "AdminDashboardScreen", "error", companyAdminListFails),
        // The demo resident owes S/ 717.50: the debt tile is red.
        scene("resident", "ResidentHomeScreen", "", resident),
        scene("resident", "ResidentHomeScreen", "uptodate", residentUpToDate),
        scene("resident", "ResidentHomeScreen", "error", residentProfileFails),
    };
}

} // namespace kavelo::gallery
