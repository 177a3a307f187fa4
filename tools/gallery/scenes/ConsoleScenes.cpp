// The platform console, for the super-administrator: the shell inside the
// App's own window (with its drawer), the dashboard, the companies with
// their sheets and creation page, billing, feedback, request traces, release
// notes, broadcast and configuration, with their failed, empty and refused
// states.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "models/console/AuditLog.h"
#include "models/console/Company.h"
#include "models/console/FeedbackItem.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// The whole application's QML root. Shell scenes load this instead of a single view, so the
// console appears inside the app's own window.
const QUrl App(QStringLiteral("qrc:/Kavelo/KaveloApp.qml"));

// Builds a console scene in the superadmin folder. The view URL comes from Navigator::viewUrl with
// "View" appended to the name, so CompanyDetailSheet loads whatever Navigator maps
// CompanyDetailSheetView to. drive defaults to null for scenes that are only shown after prepare.
Scene scene(const char *name, const char *state, QVariantMap properties, SceneStep prepare, SceneStep drive = nullptr)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = QStringLiteral("superadmin");
    s.view = Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
    s.properties = std::move(properties);
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

// Same as obj in the community scenes: a parse error gives an empty object, not an exception.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A company in MAINTENANCE with a block note and both listed features switched off. The detail,
// status, features and edit sheets all open on this one company.
QVariantMap maintenanceCompany()
{
    const Company c = Company::fromJson(parse(R"({"id": "cmp-man", "name": "Edificio Los Olivos",
        "subdomain": "en-mantenimiento", "plan": "INTERMEDIATE", "status": "MAINTENANCE",
        "blockNote": "Estamos actualizando la plataforma. Volvemos a las 18:00.",
        "features": {"finanzas": false, "cobranza": false}, "_count": {"buildings": 1, "users": 2}})"));
    return {{QStringLiteral("company"), QVariant::fromValue(c)}};
}

QVariantMap feedbackItem()
{
    // A BUG report in progress, with the reporting user's details nested under "user".
    const FeedbackItem f = FeedbackItem::fromJson(parse(R"({"id": "fbk-01", "type": "BUG",
        "title": "El QR de visita no abre en recepción", "status": "IN_PROGRESS",
        "description": "Al escanear el código desde la app de recepción aparece \"QR inválido\" aunque la visita está vigente.",
        "user": {"name": "Carmen", "lastName": "Rojas Huamán", "email": "empresa@torres-del-sol.pe"}})"));
    return {{QStringLiteral("item"), QVariant::fromValue(f)}};
}

// A full POST trace with status 201, a duration of 142, a null companyId and both request and
// response bodies, so the trace sheet has JSON on both sides to show.
QVariantMap companyCreation()
{
    const AuditLog t = AuditLog::fromJson(parse(R"({"id": "trc-1", "method": "POST", "path": "/superadmin/companies",
        "statusCode": 201, "duration": 142, "userId": "usr-superadmin", "companyId": null,
        "description": "Empresa creada", "createdAt": "2026-12-14T14:05:03Z",
        "requestBody": {"name": "Edificio Las Torres", "subdomain": "las-torres", "adminPassword": "clave-123",
                        "buildingCount": 2, "plan": "FULL"},
        "responseBody": {"id": "cmp-3f9a", "subdomain": "las-torres", "temporaryPassword": "aB3dE5gH7jK9"}})"));
    return {{QStringLiteral("trace"), QVariant::fromValue(t)}};
}

// A bare GET trace with no bodies and no user, for the "read" state of the same sheet.
QVariantMap readTrace()
{
    const AuditLog t = AuditLog::fromJson(parse(R"({"id": "trc-2", "method": "GET", "path": "/buildings",
        "statusCode": 200, "duration": 9, "createdAt": "2026-12-14T14:06:10Z"})"));
    return {{QStringLiteral("trace"), QVariant::fromValue(t)}};
}

// Links the tenant first and only then signs in the super-administrator, awaiting each step in
// that order.
QCoro::Task<> superAdmin(SceneEnv *env)
{
    co_await linkTenant(env, QStringLiteral("torres-del-sol"));
    co_await signIn(env, QStringLiteral("superadmin@kavelo.pe"));
}

// Sign-in, including the tenant link, completes before a 500 is queued for the GET path, so only
// requests made afterwards can meet it.
QCoro::Task<> failing(SceneEnv *env, const char *path)
{
    co_await superAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QLatin1String(path), 500);
}

QCoro::Task<> statsFail(SceneEnv *env)
{
    co_await failing(env, "/superadmin/stats");
}

QCoro::Task<> companiesFail(SceneEnv *env)
{
    co_await failing(env, "/superadmin/companies");
}

QCoro::Task<> billingFail(SceneEnv *env)
{
    co_await failing(env, "/superadmin/subscriptions");
}

QCoro::Task<> feedbackFail(SceneEnv *env)
{
    co_await failing(env, "/superadmin/feedback");
}

QCoro::Task<> tracesFail(SceneEnv *env)
{
    co_await failing(env, "/superadmin/audit-logs");
}

QCoro::Task<> changelogFail(SceneEnv *env)
{
    co_await failing(env, "/changelog");
}

// Walks from the screen to its parent and reads that object's drawer property. A missing screen,
// parent or drawer throws, so a shell scene without a drawer fails instead of going on.
QObject *shellDrawer(SceneEnv *env)
{
    QObject *view = env->screen ? env->screen->parent() : nullptr;
    QObject *drawer = view ? view->property("drawer").value<QObject *>() : nullptr;
    if (!drawer)
        throw std::runtime_error("the console shell has no drawer");
    return drawer;
}

// Only waits 1.2 s; the shell's default scene needs no input.
QCoro::Task<> settle(SceneEnv *)
{
    pause(1200);
    co_return;
}

QCoro::Task<> openDrawer(SceneEnv *env)
{
    // Waits 1.2 s before calling open on the drawer and 0.5 s after it, before the step ends.
    pause(1200);
    QMetaObject::invokeMethod(shellDrawer(env), "open");
    pause(500);
    co_return;
}

QCoro::Task<> searchNothing(SceneEnv *env)
{
    // Waits for the company list to load, then searches for "zzz", a term chosen to match no
    // company, for the empty state.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    setScreenProperty(env, "search", QStringLiteral("zzz"));
    co_return;
}

QCoro::Task<> chooseSuspended(SceneEnv *env)
{
    // Only changes the sheet's chosen status to SUSPENDED; nothing is submitted.
    setScreenProperty(env, "chosen", QStringLiteral("SUSPENDED"));
    co_return;
}

QCoro::Task<> chooseFullPlan(SceneEnv *env)
{
    // Selects plan index 2 on the edit sheet without saving.
    setScreenProperty(env, "planIndex", 2);
    co_return;
}

QCoro::Task<> blankName(SceneEnv *env)
{
    // Clears the name and submits, so the edit sheet checks an empty name.
    setScreenProperty(env, "name", QString());
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> companyFilled(SceneEnv *env)
{
    // Fills the creation form with a full set of values and plan index 1. Submit is not called, so
    // no company is created.
    setScreenProperty(env, "name", QStringLiteral("Edificio Las Torres"));
    setScreenProperty(env, "subdomain", QStringLiteral("las-torres"));
    setScreenProperty(env, "email", QStringLiteral("contacto@lastorres.pe"));
    setScreenProperty(env, "adminPhone", QStringLiteral("911222333"));
    setScreenProperty(env, "phone", QStringLiteral("944555666"));
    setScreenProperty(env, "planIndex", 1);
    co_return;
}

QCoro::Task<> companyRefused(SceneEnv *env)
{
    // Sets a name and a four-digit phone, then submits. Every other field stays as the page opens.
    setScreenProperty(env, "name", QStringLiteral("Edificio Las Torres"));
    setScreenProperty(env, "phone", QStringLiteral("9445"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> openOnly(SceneEnv *env)
{
    // After the list loads, sets the status filter to OPEN.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    setScreenProperty(env, "statusFilter", QStringLiteral("OPEN"));
    co_return;
}

QCoro::Task<> postsOnly(SceneEnv *env)
{
    // After the traces load, sets the company id filter to cmp-nadie and runs the search. The
    // scene records the result as its empty state.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    setScreenProperty(env, "companyId", QStringLiteral("cmp-nadie"));
    callScreen(env, "search");
    co_return;
}

QCoro::Task<> broadcastFilled(SceneEnv *env)
{
    // Title and body only; the message is not sent.
    setScreenProperty(env, "title", QStringLiteral("Mantenimiento programado"));
    setScreenProperty(env, "body", QStringLiteral("La plataforma no estará disponible hoy de 23:00 a 23:30."));
    co_return;
}

QCoro::Task<> broadcastConfirm(SceneEnv *env)
{
    // Builds on broadcastFilled, then calls send and pauses 400 ms, which gives the confirm state.
    co_await broadcastFilled(env);
    callScreen(env, "send");
    pause(400);
    co_return;
}

QCoro::Task<> broadcastSent(SceneEnv *env)
{
    // Builds on broadcastConfirm, then calls confirm. The sent state therefore passes through
    // filling and sending first, including the 400 ms pause after send.
    co_await broadcastConfirm(env);
    callScreen(env, "confirm");
    co_return;
}

QCoro::Task<> broadcastMissing(SceneEnv *env)
{
    // Calls send on an untouched form.
    callScreen(env, "send");
    co_return;
}

// A scene for the whole app shell. It is named SuperAdminHomeShell, loads App rather than a
// Navigator view and is always prepared by superAdmin; only the state and drive step vary.
Scene shell(const char *state, SceneStep drive)
{
    Scene s;
    s.name = QStringLiteral("SuperAdminHomeShell");
    s.state = QLatin1String(state);
    s.folder = QStringLiteral("superadmin");
    s.view = App;
    s.prepare = superAdmin;
    s.drive = drive;
    return s;
}

// The companies in the shell, one company's detail open.
QCoro::Task<> showCompanies(SceneEnv *env)
{
    // Three 1.2 s pauses separate the steps: after the shell loads, after activate switches it to
    // companies, and after callShellPage opens the detail of cmp-tds on the shell's page.
    pause(1200);
    callScreen(env, "activate", QStringLiteral("companies"));
    pause(1200);
    callShellPage(env, "openDetail", QStringLiteral("cmp-tds"));
    pause(1200);
    co_return;
}

// Takes the scene by value and returns the copy with screenClass set to "-"; used for the two
// trace sheet scenes.
Scene viewOnly(Scene s)
{
    s.screenClass = QStringLiteral("-");
    return s;
}

} // namespace

// Every scene here is prepared through superAdmin, directly or through a failing helper, so the
// tenant is linked before each sign-in. Each error state queues a 500 for its screen's own GET
// path.
QList<Scene> consoleScenes()
{
    QList<Scene> scenes;
    scenes << shell("", settle) << shell("drawer", openDrawer)
           << scene("SuperAdminDashboardScreen", "", {}, superAdmin)
           << scene("SuperAdminDashboardScreen", "error", {}, statsFail)
           << scene("SuperAdminEmpresasScreen", "", {}, superAdmin)
           << scene("SuperAdminEmpresasScreen", "empty", {}, superAdmin, searchNothing)
           << scene("SuperAdminEmpresasScreen", "error", {}, companiesFail)
           << scene("CompanyDetailSheet", "", maintenanceCompany(), superAdmin)
           << scene("CompanyStatusSheet", "", maintenanceCompany(), superAdmin)
           << scene("CompanyStatusSheet", "suspended", maintenanceCompany(), superAdmin, chooseSuspended)
           << scene("CompanyFeaturesSheet", "", maintenanceCompany(), superAdmin)
           << scene("CompanyEditSheet", "plan", maintenanceCompany(), superAdmin, chooseFullPlan)
           << scene("CompanyEditSheet", "invalid", maintenanceCompany(), superAdmin, blankName)
           << scene("CreateCompanyScreen", "", {}, superAdmin, companyFilled)
           << scene("CreateCompanyScreen", "invalid", {}, superAdmin, companyRefused)
           << scene("SuperAdminFinanzasScreen", "", {}, superAdmin)
           << scene("SuperAdminFinanzasScreen", "error", {}, billingFail)
           << scene("SuperAdminFeedbackScreen", "", {}, superAdmin)
           << scene("SuperAdminFeedbackScreen", "open", {}, superAdmin, openOnly)
           << scene("SuperAdminFeedbackScreen", "error", {}, feedbackFail)
           << scene("FeedbackDetailSheet", "", feedbackItem(), superAdmin)
           << scene("SuperAdminTrazasScreen", "", {}, superAdmin)
           << scene("SuperAdminTrazasScreen", "empty", {}, superAdmin, postsOnly)
           << scene("SuperAdminTrazasScreen", "error", {}, tracesFail)
           << viewOnly(scene("TraceDetailSheet", "", companyCreation(), superAdmin))
           << viewOnly(scene("TraceDetailSheet", "read", readTrace(), superAdmin))
           << scene("SuperAdminChangelogScreen", "", {}, superAdmin)
           << scene("SuperAdminChangelogScreen", "error", {}, changelogFail)
           << scene("SuperAdminBroadcastScreen", "", {}, superAdmin, broadcastFilled)
           << scene("SuperAdminBroadcastScreen", "confirm", {}, superAdmin, broadcastConfirm)
           << scene("SuperAdminBroadcastScreen", "sent", {}, superAdmin, broadcastSent)
           << scene("SuperAdminBroadcastScreen", "invalid", {}, superAdmin, broadcastMissing)
           << scene("SuperAdminConfiguracionScreen", "", {}, superAdmin);
    // The companies scene reuses shell() but is renamed SuperAdminEmpresasScreen with
    // SuperAdminHomeShell as its screen class. It and the plain shell are then added once through
    // onDesktop and once through onTablet.
    Scene companies = shell("", showCompanies);
    companies.name = QStringLiteral("SuperAdminEmpresasScreen");
    companies.screenClass = QStringLiteral("SuperAdminHomeShell");
    scenes << onDesktop(companies) << onTablet(companies) << onDesktop(shell("", settle)) << onTablet(shell("", settle));
    return scenes;
}

} // namespace kavelo::gallery
