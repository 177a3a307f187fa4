// Visits, vehicles and the front desk: the administrator's visit history
// and vehicle register (with data, searched, empty, failed), the new-visit
// forms of both roles (refused, showing the QR), the resident's visits and
// vehicles with the registration and QR sheets, and the desk with a scanned
// visit, a vehicle inside, an error and a success, plus the camera page.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "core/QrDataUrl.h"
#include "devices/BarcodeDecoder.h"
#include "platform/MemoryBarcodeScanner.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "scenes/SceneGroups.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// Demo accounts on the gallery's server: the company administrator, a resident and the front desk.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe");
const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");
// A resident of San Isidro without visits or vehicles.
const QString Lucia = QStringLiteral("lucia.garcia@correo.pe");

// The code the desk scene types, found while preparing it.
QString g_code;

// A `SceneStep` is a plain function pointer taking only the environment, so every email or fault
// pattern needs a wrapper like these.
QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, Admin);
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, Resident);
}

QCoro::Task<> signInLucia(SceneEnv *env)
{
    co_await signIn(env, Lucia);
}

QCoro::Task<> signInDesk(SceneEnv *env)
{
    co_await signIn(env, Desk);
}

// Signs in first and only then queues a 500 for the next matching GET, so the scene's view meets
// the failure while loading. The result of `queueFault` is not checked here.
QCoro::Task<> failing(SceneEnv *env, QString email, QString pattern)
{
    co_await signIn(env, email);
    env->server->queueFault(QStringLiteral("GET"), pattern, 500);
}

QCoro::Task<> historyFails(SceneEnv *env)
{
    co_await failing(env, Admin, QStringLiteral("/buildings/*/visits"));
}

QCoro::Task<> registerFails(SceneEnv *env)
{
    co_await failing(env, Admin, QStringLiteral("/buildings/*/vehicles"));
}

QCoro::Task<> visitsFail(SceneEnv *env)
{
    co_await failing(env, Resident, QStringLiteral("/me/visits"));
}

QCoro::Task<> vehiclesFail(SceneEnv *env)
{
    co_await failing(env, Resident, QStringLiteral("/me/vehicles"));
}

QCoro::Task<> vehicleQrFails(SceneEnv *env)
{
    co_await failing(env, Resident, QStringLiteral("/me/vehicles/*/qr"));
}

// The text of the QR image of a data URL.
QString codeOf(const QString &dataUrl)
{
    // Turns the data URL into image bytes, decodes every barcode in the image and keeps the first
    // text. An unreadable image throws, which fails the scene.
    const QStringList texts = decodeBarcodes(QImage::fromData(decodeQrDataUrl(dataUrl)));
    if (texts.isEmpty())
        throw std::runtime_error("the QR image could not be read");
    return texts.first();
}

// A visit announced for the scene (the demo visits stay as they are), its
// QR read back, then the desk.
QCoro::Task<> deskWithVisitCode(SceneEnv *env)
{
    // Announces a real visit (building `bld-tds-1`, unit A-301, valid for 4 hours) as the
    // administrator, keeps its code in `g_code` for the drive step, then signs in again as the
    // desk so the view opens on the desk's session.
    co_await signIn(env, Admin);
    const QJsonObject body{{QStringLiteral("visitorName"), QStringLiteral("Jorge Vera")},
                           {QStringLiteral("destinationUnit"), QStringLiteral("A-301")},
                           {QStringLiteral("hoursValid"), 4}};
    const QJsonValue created =
        co_await env->context->session().apiClient().post(QStringLiteral("/buildings/bld-tds-1/visits"), body);
    g_code = codeOf(created.toObject().value(QStringLiteral("qrDataUrl")).toString());
    co_await signIn(env, Desk);
}

// The code in the QR of the vehicle inside (ABC-123), then the desk.
QCoro::Task<> deskWithVehicleCode(SceneEnv *env)
{
    co_await signIn(env, Admin);
    // Reads the QR of the vehicle `veh-tds-1` as the administrator, then switches to the desk as
    // above.
    const QJsonValue qr =
        co_await env->context->session().apiClient().get(QStringLiteral("/buildings/bld-tds-1/vehicles/veh-tds-1/qr"));
    g_code = codeOf(qr.toObject().value(QStringLiteral("qrDataUrl")).toString());
    co_await signIn(env, Desk);
}

QCoro::Task<> deskValidates(SceneEnv *env, int mode)
{
    // The mode can only be switched once the buildings have loaded. 0 validates a visit and 1 a
    // vehicle, matching `scanVisit` and `scanVehicle`. Timeouts of both waits are ignored, and the
    // last 200 ms pause lets the result render before the grab.
    waitUntil([env] { return !env->screen->property("loadingBuildings").toBool(); });
    callScreen(env, "setMode", mode);
    setScreenProperty(env, "code", g_code);
    callScreen(env, "validateTyped");
    waitUntil([env] { return !env->screen->property("busy").toBool(); });
    pause(200);
    co_return;
}

QCoro::Task<> scanVisit(SceneEnv *env)
{
    co_await deskValidates(env, 0);
}

QCoro::Task<> scanVehicle(SceneEnv *env)
{
    co_await deskValidates(env, 1);
}

QCoro::Task<> scanUnknown(SceneEnv *env)
{
    // A code that no visit carries, for the error picture. It overwrites whatever `g_code` held.
    g_code = QStringLiteral("codigo-que-no-existe");
    co_await deskValidates(env, 0);
}

QCoro::Task<> visitEntered(SceneEnv *env)
{
    co_await deskValidates(env, 0);
    // Enters the validated visit; the same wait-and-pause then lets the success state render.
    callScreen(env, "registerVisit");
    waitUntil([env] { return !env->screen->property("busy").toBool(); });
    pause(200);
}

QCoro::Task<> deskFigures(SceneEnv *env)
{
    // Waits for the desk's figures, so the picture does not show them still empty.
    waitUntil([env] { return env->screen->property("hasStats").toBool(); });
    co_return;
}

QCoro::Task<> withCamera(SceneEnv *env)
{
    // Set during `prepare`, before the view exists, so the scanner page finds a camera when it is
    // created.
    auto *scanner = dynamic_cast<MemoryBarcodeScanner *>(env->context->platform().barcodeScanner.get());
    if (!scanner)
        throw std::runtime_error("the platform's scanner is not the in-memory one");
    scanner->camera = true;
    co_await signIn(env, Desk);
}

QCoro::Task<> adminVisitFilled(SceneEnv *env)
{
    // Only fills the form; nothing is submitted.
    setScreenProperty(env, "visitorName", QStringLiteral("Técnico de Luz del Sur"));
    setScreenProperty(env, "visitorDni", QStringLiteral("41234567"));
    setScreenProperty(env, "purpose", QStringLiteral("Revisión del medidor"));
    setScreenProperty(env, "destinationUnit", QStringLiteral("B-201"));
    co_return;
}

QCoro::Task<> visitRefused(SceneEnv *env)
{
    // Submits with just the purpose filled on a fresh form; the "invalid" picture shows what the
    // screen makes of that.
    setScreenProperty(env, "purpose", QStringLiteral("Cumpleaños"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> visitCreated(SceneEnv *env)
{
    // Waits until the screen holds the created visit's QR, then lets it draw.
    setScreenProperty(env, "visitorName", QStringLiteral("Gabriela Ríos"));
    callScreen(env, "submit");
    waitUntil([env] { return env->screen->property("hasQr").toBool(); });
    pause(200);
    co_return;
}

QCoro::Task<> vehicleFilled(SceneEnv *env)
{
    // The string argument is converted to the type `chooseType` declares.
    callScreen(env, "chooseType", QStringLiteral("MOTORCYCLE"));
    setScreenProperty(env, "plate", QStringLiteral("mt-4521"));
    setScreenProperty(env, "brand", QStringLiteral("Yamaha"));
    setScreenProperty(env, "vehicleModel", QStringLiteral("FZ 2.0"));
    setScreenProperty(env, "color", QStringLiteral("Azul"));
    co_return;
}

QCoro::Task<> vehicleRefused(SceneEnv *env)
{
    setScreenProperty(env, "brand", QStringLiteral("Toyota"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> vehicleRegistered(SceneEnv *env)
{
    setScreenProperty(env, "plate", QStringLiteral("bxk-902"));
    setScreenProperty(env, "brand", QStringLiteral("Suzuki"));
    callScreen(env, "submit");
    waitUntil([env] { return env->screen->property("hasQr").toBool(); });
    pause(200);
    co_return;
}

QCoro::Task<> searchGarcia(SceneEnv *env)
{
    // The pause lets the search take effect before the view settles.
    setScreenProperty(env, "search", QStringLiteral("García"));
    pause(100);
    co_return;
}

// Properties of `VehicleQrSheet`: the API path of the QR to fetch and the plate to show.
QVariantMap qrOf(const char *path, const char *plate)
{
    return {{QStringLiteral("qrPath"), QLatin1String(path)}, {QStringLiteral("plate"), QLatin1String(plate)}};
}

QVariantMap scannerTitle()
{
    return {{QStringLiteral("title"), QStringLiteral("Escanear QR de visita")}};
}

} // namespace

// The "empty" pictures use building `bld-tds-3` or Lucia's account, and the "error" ones use steps
// that queue a 500. Each entry is one picture in light and dark under its role folder.
QList<Scene> accessScenes()
{
    QList<Scene> scenes;
    scenes << viewScene("admin", "AdminVisitasScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminVisitasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminVisitasScreen", "error", buildingProperty("bld-tds-1"), historyFails)
           << viewScene("admin", "CreateVisitScreen", "", buildingProperty("bld-tds-3"), signInAdmin, adminVisitFilled)
           << viewScene("admin", "CreateVisitScreen", "qr", buildingProperty("bld-tds-3"), signInAdmin, visitCreated)
           << viewScene("admin", "AdminVehiculosScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminVehiculosScreen", "search", buildingProperty("bld-tds-1"), signInAdmin, searchGarcia)
           << viewScene("admin", "AdminVehiculosScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminVehiculosScreen", "error", buildingProperty("bld-tds-1"), registerFails)
           << viewScene("admin", "VehicleQrSheet", "", qrOf("/buildings/bld-tds-1/vehicles/veh-tds-4/qr", "CDE-789"),
                    signInAdmin)
           << viewScene("resident", "ResidentVisitasScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentVisitasScreen", "empty", {}, signInLucia)
           << viewScene("resident", "ResidentVisitasScreen", "error", {}, visitsFail)
           << viewScene("resident", "CreateVisitScreen", "invalid", {}, signInLucia, visitRefused)
           << viewScene("resident", "CreateVisitScreen", "qr", {}, signInLucia, visitCreated)
           << viewScene("resident", "ResidentVehiculosScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentVehiculosScreen", "empty", {}, signInLucia)
           << viewScene("resident", "ResidentVehiculosScreen", "error", {}, vehiclesFail)
           << viewScene("resident", "CreateVehicleSheet", "", {}, signInResident, vehicleFilled)
           << viewScene("resident", "CreateVehicleSheet", "invalid", {}, signInResident, vehicleRefused)
           << viewScene("resident", "CreateVehicleSheet", "registered", {}, signInLucia, vehicleRegistered)
           << viewScene("resident", "VehicleQrSheet", "", qrOf("/me/vehicles/veh-tds-1/qr", "abc-123"), signInResident)
           << viewScene("resident", "VehicleQrSheet", "error", qrOf("/me/vehicles/veh-tds-1/qr", "abc-123"),
                    vehicleQrFails)
           << viewScene("reception", "ReceptionHomeScreen", "", {}, signInDesk, deskFigures)
           << viewScene("reception", "ReceptionHomeScreen", "visit", {}, deskWithVisitCode, scanVisit)
           << viewScene("reception", "ReceptionHomeScreen", "vehicle-inside", {}, deskWithVehicleCode, scanVehicle)
           << viewScene("reception", "ReceptionHomeScreen", "error", {}, signInDesk, scanUnknown);
    scenes << viewScene("reception", "ReceptionHomeScreen", "success", {}, deskWithVisitCode, visitEntered);
    // Two scenes, each taken at both sizes, giving "ReceptionHomeScreen-desktop", "-tablet",
    // "-desktop-visit" and "-tablet-visit".
    for (const Scene &desk : {viewScene("reception", "ReceptionHomeScreen", "", {}, signInDesk, deskFigures),
                              viewScene("reception", "ReceptionHomeScreen", "visit", {}, deskWithVisitCode, scanVisit)})
        scenes << onDesktop(desk) << onTablet(desk);
    // The scanner pages do not wait for loading to end before the grab.
    Scene camera = viewScene("reception", "QrScannerScreen", "", scannerTitle(), withCamera);
    camera.waitForLoaded = false;
    Scene noCamera = viewScene("reception", "QrScannerScreen", "no-camera", scannerTitle(), signInDesk);
    noCamera.waitForLoaded = false;
    scenes << camera << noCamera;
    return scenes;
}

} // namespace kavelo::gallery
