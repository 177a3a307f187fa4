// The two navigation shells inside the App's own window (KaveloApp.qml, the
// gate routing the signed-in user to his home): the administrator's shell
// with its drawer, the building picker and a building page without
// buildings; the resident's shell with its tabs and the "Más" sheet. At a
// tablet's and a desktop's size: the administrator's side navigation with
// list pages and their detail beside the list, and the resident's rail.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"

#include <QJsonObject>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

const QString TorresDelSol = QStringLiteral("torres-del-sol");
const QUrl App(QStringLiteral("qrc:/Kavelo/KaveloApp.qml"));

QCoro::Task<> signInAt(SceneEnv *env, QString tenant, QString email)
{
    co_await linkTenant(env, tenant);
    co_await signIn(env, email);
}

QCoro::Task<> companyAdmin(SceneEnv *env)
{
    co_await signInAt(env, TorresDelSol, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> buildingAdmin(SceneEnv *env)
{
    co_await signInAt(env, TorresDelSol, QStringLiteral("edificio@torres-del-sol.pe"));
}

QCoro::Task<> resident(SceneEnv *env)
{
    co_await signInAt(env, TorresDelSol, QStringLiteral("residente@torres-del-sol.pe"));
}

QCoro::Task<> miradorResident(SceneEnv *env)
{
    co_await signInAt(env, QStringLiteral("mirador"), QStringLiteral("residente@mirador.pe"));
}

QCoro::Task<> companyAdminWithoutBuildings(SceneEnv *env)
{
    co_await companyAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500, {}, 0, false, 3);
}

// The shell's view (the class's QML parent) and one of its properties.
QObject *shellViewPart(SceneEnv *env, const char *property)
{
    QObject *view = env->screen ? env->screen->parent() : nullptr;
    QObject *part = view ? view->property(property).value<QObject *>() : nullptr;
    if (!part)
        throw std::runtime_error(std::string("the shell view has no ") + property);
    return part;
}

// Lets the shell's page load its data and animations settle.
void settle()
{
    pause(1200);
}

QCoro::Task<> openDrawer(SceneEnv *env)
{
    settle();
    QMetaObject::invokeMethod(shellViewPart(env, "drawer"), "open");
    pause(500);
    co_return;
}

QCoro::Task<> openDrawerOnFees(SceneEnv *env)
{
    callScreen(env, "activate", QStringLiteral("fees"));
    co_await openDrawer(env);
}

QCoro::Task<> openBuildingPicker(SceneEnv *env)
{
    settle();
    callScreen(env, "openBuildingPicker");
    pause(500);
    co_return;
}

QCoro::Task<> showResidents(SceneEnv *env)
{
    callScreen(env, "activate", QStringLiteral("residents"));
    settle();
    co_return;
}

QCoro::Task<> waitForHome(SceneEnv *)
{
    settle();
    co_return;
}

QCoro::Task<> openMore(SceneEnv *env)
{
    settle();
    callScreen(env, "select", 4);
    pause(500);
    co_return;
}

// A list page of the administrator's shell, with one item's detail open.
QCoro::Task<> showFees(SceneEnv *env)
{
    callScreen(env, "activate", QStringLiteral("fees"));
    settle();
    callShellPage(env, "showPayments", QStringLiteral("fee-tds-7"));
    settle();
    co_return;
}

QCoro::Task<> showClaims(SceneEnv *env)
{
    callScreen(env, "activate", QStringLiteral("claims"));
    settle();
    callShellPage(env, "open", QStringLiteral("clm-tds-1"));
    settle();
    co_return;
}

QCoro::Task<> showResidentsList(SceneEnv *env)
{
    callScreen(env, "activate", QStringLiteral("residents"));
    settle();
    co_return;
}

Scene shell(const char *folder, const char *name, const char *state, SceneStep prepare, SceneStep drive)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = QLatin1String(folder);
    s.view = App;
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

} // namespace

QList<Scene> shellScenes()
{
    QList<Scene> scenes;
    scenes << shell("admin", "AdminHomeShell", "", companyAdmin, waitForHome)
           << shell("admin", "AdminHomeShell", "drawer", companyAdmin, openDrawer)
           << shell("admin", "AdminHomeShell", "drawer-finance", companyAdmin, openDrawerOnFees)
           << shell("admin", "AdminHomeShell", "drawer-one-building", buildingAdmin, openDrawer)
           << shell("admin", "AdminHomeShell", "buildings-error", companyAdminWithoutBuildings, showResidents);

    Scene picker = shell("admin", "BuildingPickerSheet", "", companyAdmin, openBuildingPicker);
    picker.screenClass = QStringLiteral("AdminHomeShell");
    scenes << picker;

    scenes << shell("resident", "ResidentHomeShell", "", resident, waitForHome)
           << shell("resident", "ResidentHomeShell", "modules-off", miradorResident, waitForHome);
    Scene more = shell("resident", "ResidentMoreSheet", "", resident, openMore);
    more.screenClass = QStringLiteral("ResidentHomeShell");
    scenes << more;

    // The wide layouts.
    const Scene home = shell("admin", "AdminHomeShell", "", companyAdmin, waitForHome);
    scenes << onDesktop(home) << onTablet(home);
    // San Isidro's administrator: its fees and claims are the demo's.
    for (const Scene &page : {shell("admin", "AdminCuotasScreen", "", buildingAdmin, showFees),
                              shell("admin", "AdminReclamosScreen", "", buildingAdmin, showClaims),
                              shell("admin", "AdminResidentesScreen", "", buildingAdmin, showResidentsList)}) {
        Scene inShell = page;
        inShell.screenClass = QStringLiteral("AdminHomeShell");
        scenes << onDesktop(inShell) << onTablet(inShell);
    }
    const Scene residentHome = shell("resident", "ResidentHomeShell", "", resident, waitForHome);
    scenes << onTablet(residentHome) << onDesktop(residentHome);
    return scenes;
}

} // namespace kavelo::gallery
