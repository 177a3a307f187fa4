// Parcels at the front desk: the desk's mode "Paquetes", the registration
// and hand-over sheets (filled, refused, handed over), the resident's parcels
// with their pickup codes, and the administrator's list by status. The
// parcels the scenes hand over are made for them, so the demo parcels stay.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "scenes/SceneGroups.h"

#include <QJsonObject>

namespace kavelo::gallery {

namespace {

// These are the accounts the scenes sign in with: the administrator, the resident whose list holds
// parcels for unit A-301, and the front desk.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe");
const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");
// An owner of San Isidro without parcels.
const QString Elena = QStringLiteral("elena.rios@correo.pe");

// The pickup code of the parcel the hand-over scene delivers, made while
// preparing it.
QString g_code;

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, Admin);
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, Resident);
}

QCoro::Task<> signInElena(SceneEnv *env)
{
    co_await signIn(env, Elena);
}

QCoro::Task<> signInDesk(SceneEnv *env)
{
    co_await signIn(env, Desk);
}

QCoro::Task<> adminListFails(SceneEnv *env)
{
    co_await signIn(env, Admin);
    // The * stands in for the building id, so the parcel list of whichever building the view asks
    // for fails with status 500.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/parcels"), 500);
}

QCoro::Task<> residentListFails(SceneEnv *env)
{
    co_await signIn(env, Resident);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/parcels"), 500);
}

// A parcel for A-301 registered for the scene, its code read from the
// resident's list, then the desk.
QCoro::Task<> deskWithNewParcel(SceneEnv *env)
{
    co_await signIn(env, Desk);
    // The parcel is posted by the desk session, and the id in the create response is the only part
    // of that response that is used.
    const QJsonObject body{{QStringLiteral("unitId"), QStringLiteral("unt-tds-1-a-301")},
                           {QStringLiteral("carrier"), QStringLiteral("Mercado Libre")},
                           {QStringLiteral("description"), QStringLiteral("Caja pequeña")}};
    const QJsonValue created =
        co_await env->context->session().apiClient().post(QStringLiteral("/buildings/bld-tds-1/parcels"), body);
    const QString id = created.toObject().value(QStringLiteral("id")).toString();
    // The pickup code is read from the resident's own list, not from the create response, so the
    // session switches to the resident for this call.
    co_await signIn(env, Resident);
    const QJsonValue mine = co_await env->context->session().apiClient().get(QStringLiteral("/me/parcels"));
    // Each parcel in the list is compared by id. The one matching the parcel just created gives
    // its pickupCode to g_code, which handedOverWithCode later types in.
    for (const QJsonValue &p : mine.toArray()) {
        if (p.toObject().value(QStringLiteral("id")).toString() == id)
            g_code = p.toObject().value(QStringLiteral("pickupCode")).toString();
    }
    // Signing back in as the desk leaves the pickup sheet opening under the desk's session.
    co_await signIn(env, Desk);
}

QCoro::Task<> deskParcelsMode(SceneEnv *env)
{
    // Waits for the desk's buildings to finish loading before switching to mode 2, then pauses
    // 1500 ms.
    waitUntil([env] { return !env->screen->property("loadingBuildings").toBool(); });
    callScreen(env, "setMode", 2);
    pause(1500);
    co_return;
}

QCoro::Task<> showDelivered(SceneEnv *env)
{
    // Filter index 1 is the list this scene names "delivered". The step waits for the reload to
    // end, then pauses 200 ms.
    setScreenProperty(env, "filterIndex", 1);
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    pause(200);
    co_return;
}

QCoro::Task<> parcelFilled(SceneEnv *env)
{
    // unitIndex 5 indexes the loaded unit list, so no field is set until unitsLoading turns false.
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    setScreenProperty(env, "unitIndex", 5);
    callScreen(env, "chooseCarrier", QStringLiteral("Olva Courier"));
    setScreenProperty(env, "description", QStringLiteral("Caja mediana, frágil"));
    co_return;
}

QCoro::Task<> parcelRefused(SceneEnv *env)
{
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    // Only the carrier is chosen. Submit then runs with no unit or description set, which gives
    // the "invalid" state.
    callScreen(env, "chooseCarrier", QStringLiteral("Otro"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> wrongCode(SceneEnv *env)
{
    // Six zeros are submitted as the code. The step ends only once loading is false, so the
    // sheet's answer is on screen.
    setScreenProperty(env, "code", QStringLiteral("000000"));
    callScreen(env, "submitCode");
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    co_return;
}

QCoro::Task<> handedOverWithCode(SceneEnv *env)
{
    // Uses the code deskWithNewParcel stored and ends once the sheet reports delivered.
    setScreenProperty(env, "code", g_code);
    callScreen(env, "submitCode");
    waitUntil([env] { return env->screen->property("delivered").toBool(); });
    pause(200);
    co_return;
}

// Opens the pickup sheet on one known parcel rather than on the whole building: the building id,
// the parcel's id and the title the sheet shows.
QVariantMap pickupFor(const QString &parcelId, const QString &title)
{
    return {{QStringLiteral("buildingId"), QStringLiteral("bld-tds-1")},
            {QStringLiteral("parcelId"), parcelId},
            {QStringLiteral("parcelTitle"), title}};
}

} // namespace

QList<Scene> parcelScenes()
{
    // The desk scene reuses the reception home view with deskParcelsMode. Its name is replaced
    // while screenClass keeps the home screen's class, so this capture is named apart from the
    // home screen.
    Scene desk = viewScene("reception", "ReceptionHomeScreen", "", {}, signInDesk, deskParcelsMode);
    desk.name = QStringLiteral("ReceptionPaquetesScreen");
    desk.screenClass = QStringLiteral("ReceptionHomeScreen");

    QList<Scene> scenes;
    // "delivered" pairs deskWithNewParcel as prepare with handedOverWithCode as drive, so g_code
    // is filled before it is typed. The empty lists come from building bld-tds-3 and from the
    // owner who has no parcels.
    scenes << desk
           << viewScene("reception", "RegisterParcelSheet", "", buildingProperty("bld-tds-1"), signInDesk, parcelFilled)
           << viewScene("reception", "RegisterParcelSheet", "invalid", buildingProperty("bld-tds-1"), signInDesk,
                        parcelRefused)
           << viewScene("reception", "ParcelPickupSheet", "", buildingProperty("bld-tds-1"), signInDesk)
           << viewScene("reception", "ParcelPickupSheet", "for-parcel",
                        pickupFor(QStringLiteral("prc-tds-3"), QStringLiteral("Serpost · Unidad A-102")), signInDesk)
           << viewScene("reception", "ParcelPickupSheet", "refused", buildingProperty("bld-tds-1"), signInDesk,
                        wrongCode)
           << viewScene("reception", "ParcelPickupSheet", "delivered", buildingProperty("bld-tds-1"),
                        deskWithNewParcel, handedOverWithCode)
           << viewScene("resident", "ResidentPaquetesScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentPaquetesScreen", "empty", {}, signInElena)
           << viewScene("resident", "ResidentPaquetesScreen", "error", {}, residentListFails)
           << viewScene("admin", "AdminPaquetesScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminPaquetesScreen", "delivered", buildingProperty("bld-tds-1"), signInAdmin,
                        showDelivered)
           << viewScene("admin", "AdminPaquetesScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminPaquetesScreen", "error", buildingProperty("bld-tds-1"), adminListFails);
    return scenes;
}

} // namespace kavelo::gallery
