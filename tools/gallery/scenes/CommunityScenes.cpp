// Common areas, bookings and claims: the administrator's bookings (both
// tabs, empty, failed), the area form (new, editing, refused), the
// resident's bookings and booking sheet (with its pickers), the claim lists
// of the administrator, the resident and the provider (with data, filtered
// or empty, failed) and their sheets. The provider's evidence is a real
// image uploaded to the gallery's server, so the thumbnails show it.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "models/community/Claim.h"
#include "models/community/CommonArea.h"
#include "models/community/ProviderOption.h"
#include "models/community/ResidentClaim.h"
#include "platform/MemoryImagePicker.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "scenes/SceneGroups.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// Parses a JSON literal into an object. Text that fails to parse gives an empty object rather than
// an error, so a typo in one of the literals below shows up as blank fields, not as an exception.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Three common areas in the server's shape, each a different variant: the pool has no bookingCost,
// the grill has no description, and only the hall has a non-zero cost and asks for approval.
const char *kPool = R"({"id":"area-tds-piscina","name":"Piscina","description":"Piscina temperada del último piso.",)"
                    R"("capacity":20,"requiresApproval":false})";
const char *kGrill = R"({"id":"area-tds-parrilla","name":"Zona de parrillas","capacity":12,"bookingCost":0,)"
                     R"("requiresApproval":false})";
const char *kHall = R"({"id":"area-tds-salon","name":"Salón de eventos","description":"Salón con cocina, mesas y sillas.",)"
                    R"("capacity":50,"bookingCost":150,"requiresApproval":true})";

// Properties for the booking sheet: an "areas" list of CommonArea values wrapped in QVariant, in
// the order hall, pool, grill.
QVariantMap bookingAreas()
{
    return {{QStringLiteral("areas"),
             QVariantList{QVariant::fromValue(CommonArea::fromJson(obj(kHall))),
                          QVariant::fromValue(CommonArea::fromJson(obj(kPool))),
                          QVariant::fromValue(CommonArea::fromJson(obj(kGrill)))}}};
}

// The area form in edit mode: the building property plus the hall as "area".
QVariantMap editedArea()
{
    QVariantMap p = buildingProperty("bld-tds-1");
    p.insert(QStringLiteral("area"), QVariant::fromValue(CommonArea::fromJson(obj(kHall))));
    return p;
}

// The area form in creation mode. "area" is present but holds an invalid QVariant, so no area is
// preloaded.
QVariantMap newArea()
{
    QVariantMap p = buildingProperty("bld-tds-1");
    p.insert(QStringLiteral("area"), QVariant());
    return p;
}

// A photo of finished work: a tiled wall with a new chrome tap.
QByteArray evidencePng()
{
    // Draws a 240 by 240 picture: a light background, a grid of grout lines, then a grey tap and a
    // blue drop. The loop runs i = 0, 40, ..., 240, which gives seven vertical and seven
    // horizontal lines, one every 40 pixels.
    QImage image(240, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0xe9, 0xee, 0xf1));
    p.setPen(QPen(QColor(0xb8, 0xc4, 0xcc), 3));
    for (int i = 0; i <= 240; i += 40) {
        p.drawLine(i, 0, i, 240);
        p.drawLine(0, i, 240, i);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa5, 0xad));
    // The tap is a horizontal bar from x 70 to 170 and a spout at x 150 to 172 that reaches down
    // to y 160. The drop is centred at (161, 178) with a vertical radius of 14, so its top at y
    // 164 sits just under the spout.
    p.drawRect(70, 90, 100, 26);
    p.drawRect(150, 90, 22, 70);
    p.setBrush(QColor(0x4f, 0x9f, 0xd9));
    p.drawEllipse(QPoint(161, 178), 8, 14);
    // The painter is ended before save reads the image, so every drawing call has been applied to
    // it.
    p.end();
    // Encodes the image as PNG into an in-memory byte array through a QBuffer. These bytes are
    // what the picker later hands to the upload.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the platform's picker as the in-memory implementation, by reference, so callers can load
// its next field before a screen asks for a picture. Any other picker type throws, which stops the
// scene instead of opening a real picker.
MemoryImagePicker &imagePicker(SceneEnv *env)
{
    auto *picker = dynamic_cast<MemoryImagePicker *>(env->context->platform().imagePicker.get());
    if (!picker)
        throw std::runtime_error("the platform's image picker is not the in-memory one");
    return *picker;
}

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

// Lives in "Torres del Sol - Miraflores": no bookings, no claims.
QCoro::Task<> signInSofia(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("sofia.torres@correo.pe"));
}

QCoro::Task<> signInProvider(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("proveedor@torres-del-sol.pe"));
}

// Signs in, then queues a 500 reply for GET requests matching the pattern, where * takes the
// building id. The fault is queued only after sign-in has finished, so requests made while signing
// in cannot meet it. The email is taken by value, so it lives in the coroutine frame across the
// co_await. The patterns are string literals and outlive the frame.
QCoro::Task<> failing(SceneEnv *env, QString email, const char *pattern)
{
    co_await signIn(env, email);
    env->server->queueFault(QStringLiteral("GET"), QLatin1String(pattern), 500);
}

QCoro::Task<> bookingsFail(SceneEnv *env)
{
    co_await failing(env, QStringLiteral("empresa@torres-del-sol.pe"), "/buildings/*/bookings");
}

QCoro::Task<> claimsFail(SceneEnv *env)
{
    co_await failing(env, QStringLiteral("empresa@torres-del-sol.pe"), "/buildings/*/claims");
}

QCoro::Task<> myBookingsFail(SceneEnv *env)
{
    co_await failing(env, QStringLiteral("residente@torres-del-sol.pe"), "/me/areas");
}

QCoro::Task<> myClaimsFail(SceneEnv *env)
{
    co_await failing(env, QStringLiteral("residente@torres-del-sol.pe"), "/me/claims");
}

QCoro::Task<> assignedFail(SceneEnv *env)
{
    co_await failing(env, QStringLiteral("proveedor@torres-del-sol.pe"), "/me/provider/claims");
}

// A provider with nothing assigned.
QCoro::Task<> nothingAssigned(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("servicios@torres-del-sol.pe"));
    // Uses the same fault queue to return a successful 200 with an empty JSON array, so the
    // provider's list loads as empty instead of failing.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/provider/claims"), 200, "[]");
}

QCoro::Task<> areasTab(SceneEnv *env)
{
    // Switches the bookings screen to tab index 1, then pauses 300 ms before the step ends.
    callScreen(env, "selectTab", 1);
    pause(300);
    co_return;
}

QCoro::Task<> areaRefused(SceneEnv *env)
{
    // Name and capacity get usable values, but cost gets a word, so submit meets a non-numeric
    // cost.
    setScreenProperty(env, "name", QStringLiteral("Terraza"));
    setScreenProperty(env, "capacity", QStringLiteral("30"));
    setScreenProperty(env, "cost", QStringLiteral("veinte"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> bookingFilled(SceneEnv *env)
{
    // Only the notes field is filled. The rest of the sheet stays as it opens, and nothing is
    // submitted.
    setScreenProperty(env, "notes", QStringLiteral("Cumpleaños de mi hija"));
    co_return;
}

QCoro::Task<> bookingRefused(SceneEnv *env)
{
    // The 409 is queued before submit, so the booking POST that submit sends receives it. The step
    // then waits until the screen's loading flag drops, after the refused reply has come back.
    env->server->queueFault(QStringLiteral("POST"), QStringLiteral("/me/bookings"), 409);
    callScreen(env, "submit");
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    co_return;
}

QCoro::Task<> filteredEmpty(SceneEnv *env)
{
    // Waits for the first load to finish so the filters act on a loaded list. The scene then shows
    // the list with HIGH priority and CLOSED status both applied.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    callScreen(env, "setPriorityFilter", QStringLiteral("HIGH"));
    callScreen(env, "setStatusFilter", QStringLiteral("CLOSED"));
    co_return;
}

QCoro::Task<> claimFilled(SceneEnv *env)
{
    // Fills every field the scene shows, with WATER as the claim type. Nothing is submitted, so no
    // claim is created on the server.
    setScreenProperty(env, "type", QStringLiteral("WATER"));
    setScreenProperty(env, "title", QStringLiteral("Sin agua caliente"));
    setScreenProperty(env, "description", QStringLiteral("Desde ayer en la noche la terma no calienta."));
    co_return;
}

QCoro::Task<> claimRefused(SceneEnv *env)
{
    // Only the title is filled before submit; the type and description stay as the sheet opens.
    setScreenProperty(env, "title", QStringLiteral("Sin agua caliente"));
    callScreen(env, "submit");
    co_return;
}

// The evidence photo, uploaded by the provider to the gallery's server.
QString &evidenceUrl()
{
    // A function-local static keeps the URL for the life of the process, so one upload serves
    // every later evidence scene on the same server.
    static QString url;
    return url;
}

// Uploads the evidence photo as the provider (once per gallery server),
// then signs in as the administrator.
QCoro::Task<> adminWithEvidence(SceneEnv *env)
{
    // The stored URL is reused only when it begins with this server's base URL. If none is stored
    // yet, or it belongs to another server run, the photo is uploaded again.
    if (!evidenceUrl().startsWith(env->server->baseUrl())) {
        co_await signIn(env, QStringLiteral("proveedor@torres-del-sol.pe"));
        // The picker is loaded before the upload asks for a picture, so pickAndUploadImage
        // receives the PNG bytes as grifo.png without waiting on a user. The upload runs under the
        // provider's session, into the claim evidence folder, as a camera picture.
        imagePicker(env).next = PickedImage{evidencePng(), QStringLiteral("grifo.png"), QStringLiteral("image/png")};
        const std::optional<QString> uploaded = co_await pickAndUploadImage(
            env->context->session().apiClient(), imagePicker(env), uploadfolders::claimEvidence, ImageSource::Camera);
        // A nullopt result means no image came back from the pick, and the scene stops with an
        // exception.
        if (!uploaded)
            throw std::runtime_error("the evidence upload was cancelled");
        evidenceUrl() = *uploaded;
    }
    // The administrator signs in last, so the claim sheet opens under the administrator's session
    // whichever branch ran.
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

// The resolved claim with the provider's evidence (its URL is known only
// once `prepare` has uploaded it, so the claim is handed to the screen here).
QCoro::Task<> showEvidence(SceneEnv *env)
{
    // The same evidence URL is listed twice, so the sheet has two thumbnails to lay out. The claim
    // is RESOLVED, LOW priority and assigned to the provider id that claimDetail also offers.
    const Claim claim = Claim::fromJson(QJsonObject{
        {"id", "clm-tds-3"},
        {"title", "Puerta del ascensor"},
        {"description", "La puerta del ascensor se cerraba muy rápido."},
        {"status", "RESOLVED"},
        {"priority", "LOW"},
        {"unit", QJsonObject{{"number", "A-301"}}},
        {"assignee", QJsonObject{{"id", "usr-tds-proveedor"}}},
        {"evidencePhotoUrls", QJsonArray{evidenceUrl(), evidenceUrl()}}});
    setScreenProperty(env, "claim", QVariant::fromValue(claim));
    // Pauses 800 ms after handing the claim to the screen, before the step ends.
    pause(800);
    co_return;
}

QCoro::Task<> photoAdded(SceneEnv *env)
{
    // Sets a resolved status and a note, loads the picker with the PNG and calls addPhoto. The
    // wait on loading covers the photo's handling, and the pause follows it.
    setScreenProperty(env, "status", QStringLiteral("RESOLVED"));
    setScreenProperty(env, "note", QStringLiteral("Se cambió la válvula, quedó operativo."));
    imagePicker(env).next = PickedImage{evidencePng(), QStringLiteral("grifo.png"), QStringLiteral("image/png")};
    callScreen(env, "addPhoto");
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    pause(800);
    co_return;
}

QCoro::Task<> providerRefused(SceneEnv *env)
{
    // A short note with RESOLVED, then submit; this drives the sheet's "invalid" state.
    setScreenProperty(env, "status", QStringLiteral("RESOLVED"));
    setScreenProperty(env, "note", QStringLiteral("Listo"));
    callScreen(env, "submit");
    co_return;
}

// Properties for the administrator's claim sheet: an OPEN, HIGH priority claim already assigned to
// usr-tds-proveedor, and two provider options. The first option's id matches that assignee, so the
// assignee is among the offered choices.
QVariantMap claimDetail()
{
    QVariantMap p = buildingProperty("bld-tds-1");
    p.insert(QStringLiteral("claim"),
             QVariant::fromValue(Claim::fromJson(obj(R"({"id":"clm-tds-1","title":"Fuga de agua en el baño",)"
                                                     R"("description":"Gotea el tubo debajo del lavatorio.","status":"OPEN",)"
                                                     R"("priority":"HIGH","unit":{"number":"A-301"},)"
                                                     R"("assignee":{"id":"usr-tds-proveedor"}})"))));
    p.insert(QStringLiteral("providers"),
             QVariantList{QVariant::fromValue(ProviderOption::fromJson(
                              obj(R"({"id":"usr-tds-proveedor","name":"Miguel","lastName":"Chávez Ramos"})"))),
                          QVariant::fromValue(ProviderOption::fromJson(
                              obj(R"({"id":"usr-tds-servicios","name":"Raúl","lastName":"Paredes Lima"})")))});
    return p;
}

// A resident's claim with two updates, OPEN and then IN_PROGRESS. The second matches the claim's
// own status.
QVariantMap residentClaim()
{
    return {{QStringLiteral("claim"),
             QVariant::fromValue(ResidentClaim::fromJson(obj(
                 R"({"title":"Luz del pasillo quemada","description":"El foco del pasillo del piso 3 no enciende.",)"
                 R"("type":"ELECTRICITY","status":"IN_PROGRESS","updates":[{"message":"Reclamo recibido","status":"OPEN"},)"
                 R"({"message":"El técnico pasará mañana","status":"IN_PROGRESS"}]})")))}};
}

// Builds the provider's claim with the status chosen by the caller. The list below uses OPEN for
// the default state, IN_PROGRESS for invalid and CLOSED for readonly.
QVariantMap providerClaim(const char *status)
{
    QJsonObject o = obj(R"({"id":"clm-tds-1","title":"Fuga de agua en el baño","description":"Gotea el tubo debajo del lavatorio.",)"
                        R"("unit":{"number":"A-301"}})");
    o.insert(QStringLiteral("status"), QLatin1String(status));
    return {{QStringLiteral("claim"), QVariant::fromValue(Claim::fromJson(o))}};
}

} // namespace

// The two scenes built first (areas and detail) add a drive step after sign-in. The empty states
// use building bld-tds-3 or the resident whose building has no bookings or claims, and the error
// states use the failing helpers.
QList<Scene> communityScenes()
{
    QList<Scene> scenes;
    Scene areas = viewScene("admin", "AdminReservasScreen", "areas", buildingProperty("bld-tds-1"), signInAdmin, areasTab);
    Scene detail = viewScene("admin", "ClaimDetailSheet", "evidence", claimDetail(), adminWithEvidence, showEvidence);
    scenes << viewScene("admin", "AdminReservasScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << areas
           << viewScene("admin", "AdminReservasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminReservasScreen", "error", buildingProperty("bld-tds-1"), bookingsFail)
           << viewScene("admin", "AreaFormSheet", "", newArea(), signInAdmin)
           << viewScene("admin", "AreaFormSheet", "edit", editedArea(), signInAdmin)
           << viewScene("admin", "AreaFormSheet", "invalid", newArea(), signInAdmin, areaRefused)
           << viewScene("admin", "AdminReclamosScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminReclamosScreen", "filtered", buildingProperty("bld-tds-1"), signInAdmin, filteredEmpty)
           << viewScene("admin", "AdminReclamosScreen", "error", buildingProperty("bld-tds-1"), claimsFail)
           << viewScene("admin", "ClaimDetailSheet", "", claimDetail(), signInAdmin)
           << detail
           << viewScene("resident", "ResidentReservasScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentReservasScreen", "empty", {}, signInSofia)
           << viewScene("resident", "ResidentReservasScreen", "error", {}, myBookingsFail)
           << viewScene("resident", "CreateBookingSheet", "", bookingAreas(), signInResident, bookingFilled)
           << viewScene("resident", "CreateBookingSheet", "refused", bookingAreas(), signInResident, bookingRefused)
           << viewScene("resident", "ResidentReclamosScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentReclamosScreen", "empty", {}, signInSofia)
           << viewScene("resident", "ResidentReclamosScreen", "error", {}, myClaimsFail)
           << viewScene("resident", "CreateClaimSheet", "", {}, signInResident, claimFilled)
           << viewScene("resident", "CreateClaimSheet", "invalid", {}, signInResident, claimRefused)
           << viewScene("provider", "ProviderReclamosScreen", "", {}, signInProvider)
           << viewScene("provider", "ProviderReclamosScreen", "empty", {}, nothingAssigned)
           << viewScene("provider", "ProviderReclamosScreen", "error", {}, assignedFail)
           << viewScene("provider", "ProviderClaimSheet", "", providerClaim("OPEN"), signInProvider, photoAdded)
           << viewScene("provider", "ProviderClaimSheet", "invalid", providerClaim("IN_PROGRESS"), signInProvider,
                    providerRefused)
           << viewScene("provider", "ProviderClaimSheet", "readonly", providerClaim("CLOSED"), signInProvider);
    // The resident's claim sheet is added on its own because its screenClass is overridden to "-",
    // the same value viewOnly sets in the console scenes.
    Scene readOnlyDetail = viewScene("resident", "ResidentClaimSheet", "", residentClaim(), signInResident);
    readOnlyDetail.screenClass = QStringLiteral("-");
    scenes << readOnlyDetail;
    return scenes;
}

} // namespace kavelo::gallery
