// The building structure for the company administrator: the buildings list
// (and its failure), the building sheet (empty and refused), the building
// page on each tab, the units tab of a building without units, the tower
// prompt, and the floor and unit sheets with the building's real towers and
// floors.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "core/Json.h"
#include "models/property/Floor.h"
#include "models/property/Tower.h"
#include "scenes/SceneGroups.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "screens/Navigator.h"

#include <stdexcept>

namespace kavelo::gallery {

namespace {

// Every scene built by scene() below is filed under this folder.
const QString Admin = QStringLiteral("admin");
// The building whose id the detail, units and unit-sheet scenes receive, and whose towers and
// floors fetchList requests; the empty and tower-prompt scenes pass other building ids instead.
const QString SanIsidro = QStringLiteral("bld-tds-1");

// Appends "View" to the class name, so "AdminUnidadesScreen" opens
// Navigator::viewUrl("AdminUnidadesScreenView").
QUrl view(const char *name)
{
    return Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
}

// Every scene made here shares one prepare step (link the tenant, then sign in as the company
// account), so only the state name, the properties and the optional drive step differ between
// them.
Scene scene(const char *name, const char *state, QVariantMap properties = {}, SceneStep drive = nullptr)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = Admin;
    s.view = view(name);
    s.properties = std::move(properties);
    // The tenant link is awaited before the sign-in starts, so the sign-in runs against the linked
    // tenant.
    s.prepare = [](SceneEnv *env) -> QCoro::Task<> {
        co_await linkTenant(env, QStringLiteral("torres-del-sol"));
        co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
    };
    s.drive = drive;
    return s;
}

// The first object of class `className` under `root` (views create their
// tabs' classes inside loaders).
QObject *findClass(QObject *root, const char *className)
{
    // findChildren searches recursively by default, so objects created deep inside loaders are
    // reached; the match is on the exact class name, and the first in findChildren's order wins.
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (qstrcmp(o->metaObject()->className(), className) == 0)
            return o;
    }
    return nullptr;
}

// Requests "/buildings/bld-tds-1/<tail>" through the signed-in session, decodes the answer as a
// list of T and wraps each item in a QVariant so the list can be set on a screen property; tail
// "towers" gives "/buildings/bld-tds-1/towers".
template<typename T>
QCoro::Task<QVariantList> fetchList(SceneEnv *env, QString tail)
{
    const QJsonValue json =
        co_await env->context->session().apiClient().get(QStringLiteral("/buildings/%1/%2").arg(SanIsidro, tail));
    QVariantList out;
    for (const T &item : json::decodeList<T>(json))
        out.append(QVariant::fromValue(item));
    co_return out;
}

QCoro::Task<> buildingsFail(SceneEnv *env)
{
    // The fault is queued before load is called, so the reload's GET of /buildings receives the
    // 500.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500);
    callScreen(env, "load");
    co_return;
}

QCoro::Task<> submitEmpty(SceneEnv *env)
{
    // Only the name is filled before submitting, so every other field of the sheet is still empty
    // when submit runs.
    setScreenProperty(env, "name", QStringLiteral("Residencial Los Álamos"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> unitsTab(SceneEnv *env)
{
    // Tab 1 is the second tab; its screen is created by a loader, so it is found by class name and
    // the step waits until it exists and has stopped loading, throwing if waitUntil gives up.
    setScreenProperty(env, "currentTab", 1);
    if (!waitUntil([&] {
            QObject *units = findClass(env->view, "AdminUnidadesScreen");
            return units && !units->property("loading").toBool();
        }))
        throw std::runtime_error("the units tab did not load");
    co_return;
}

QCoro::Task<> towerPrompt(SceneEnv *env)
{
    // addTower is called only after the units have loaded, so the prompt opens over the finished
    // list; the 300 ms pause lets it appear.
    if (!waitUntil([&] { return !env->screen->property("loading").toBool(); }))
        throw std::runtime_error("the units did not load");
    callScreen(env, "addTower");
    pause(300);
    co_return;
}

QCoro::Task<> withTowers(SceneEnv *env)
{
    // The towers come from the server rather than from literals here, so the sheet's picker holds
    // the building's real towers; the empty list set in propertyScenes is replaced by this one.
    const QVariantList towers = co_await fetchList<Tower>(env, QStringLiteral("towers"));
    setScreenProperty(env, "towers", towers);
    setScreenProperty(env, "number", QStringLiteral("6"));
}

QCoro::Task<> withFloors(SceneEnv *env)
{
    // As in withTowers, the empty floors list set in propertyScenes is replaced by the building's
    // real floors before the unit's number and area are typed.
    const QVariantList floors = co_await fetchList<Floor>(env, QStringLiteral("floors"));
    setScreenProperty(env, "floors", floors);
    setScreenProperty(env, "number", QStringLiteral("A-501"));
    setScreenProperty(env, "sqMeters", QStringLiteral("72.5"));
}

} // namespace

QList<Scene> propertyScenes()
{
    QList<Scene> scenes;
    scenes << scene("AdminEdificiosScreen", "");
    scenes << scene("AdminEdificiosScreen", "error", {}, buildingsFail);
    scenes << scene("CreateBuildingSheet", "");
    scenes << scene("CreateBuildingSheet", "invalid", {}, submitEmpty);

    // Shared by both detail scenes, so the dashboard and the units tab show the same building.
    const QVariantMap building = {{QStringLiteral("buildingId"), SanIsidro},
                                  {QStringLiteral("buildingName"), QStringLiteral("Torres del Sol - San Isidro")}};
    Scene dashboard = scene("BuildingDetailScreen", "", building);
    // Only this scene sets screenClass, naming BuildingDashboard; the units scene below keeps the
    // value scene() leaves.
    dashboard.screenClass = QStringLiteral("BuildingDashboard");
    scenes << dashboard;
    scenes << scene("BuildingDetailScreen", "units", building, unitsTab);

    scenes << scene("AdminUnidadesScreen", "", {{QStringLiteral("buildingId"), SanIsidro}});
    // bld-tds-3 is the building without units, which gives the empty state.
    scenes << scene("AdminUnidadesScreen", "empty", {{QStringLiteral("buildingId"), QStringLiteral("bld-tds-3")}});
    // bld-tds-2 is used for the tower prompt, which towerPrompt opens once that building's units
    // have loaded.
    scenes << scene("AdminUnidadesScreen", "towerPrompt", {{QStringLiteral("buildingId"), QStringLiteral("bld-tds-2")}},
                    towerPrompt);
    // The towers property starts empty and withTowers fills it with the fetched list.
    scenes << scene("AddFloorSheet", "", {{QStringLiteral("towers"), QVariantList()}}, withTowers);
    scenes << scene("CreateUnitSheet", "",
                    {{QStringLiteral("buildingId"), SanIsidro}, {QStringLiteral("floors"), QVariantList()}}, withFloors);
    return scenes;
}

} // namespace kavelo::gallery
