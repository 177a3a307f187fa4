// Parcels received at the front desk and handed over to the residents:
//   GET /buildings/{b}/parcels?status&page&limit (the desk and administrators;
//   status WAITING, DELIVERED or ALL, newest arrival first);
//   GET /buildings/{b}/parcels/units (the units a parcel can be for, for the
//   desk, which does not list the building's structure);
//   POST /buildings/{b}/parcels (the desk and administrators; notifies the
//   unit's residents);
//   POST /buildings/{b}/parcels/pickup {"pickupCode"} (hand-over with the
//   resident's code);
//   PATCH /buildings/{b}/parcels/{id}/hand-over {"receivedBy"} (hand-over to a
//   named receiver, for a resident without his phone);
//   GET /me/parcels (the resident's units: waiting ones with their code and
//   QR, and those handed over in the last 30 days).
//
// Each waiting parcel has a six-digit pickup code, unique among the waiting
// parcels of its building and good only there. A parcel is handed over once:
// a second hand-over answers 409. Staff never see the codes.
#include "Routes.h"

#include "Buildings.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "PickupCodes.h"
#include "PublicUrl.h"
#include "QrImage.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "WebUrl.h"

#include <httplib.h>

#include <algorithm>
#include <set>

namespace kavelo::server {

namespace {

// Maximum lengths passed to the text readers for the carrier, the optional description and the
// receiver's name.
constexpr std::size_t kMaxCarrierLength = 60;
constexpr std::size_t kMaxDescriptionLength = 160;
constexpr std::size_t kMaxReceiverLength = 120;
// 30 × 24 × 3600 = 2,592,000 seconds; myParcels subtracts it from the current epoch to get the
// oldest delivery it still lists.
constexpr std::int64_t kHistorySeconds = 30 * 24 * 3600;

// The two stored statuses; statusOf reads a parcel without a status field as WAITING.
constexpr const char *kWaiting = "WAITING";
constexpr const char *kDelivered = "DELIVERED";
constexpr const char *kNotificationTitle = "Tienes un paquete en recepción";

constexpr const char *kNotFound = "Paquete no encontrado";
constexpr const char *kAlreadyDelivered = "Este paquete ya fue entregado";
constexpr const char *kUnknownCode = "Código de retiro no válido";
// Sent with 422 when a code matches only parcels of another building of the same company.
constexpr const char *kOtherBuildingCode = "El código de retiro pertenece a otro edificio";

// The building of the path for the desk (limited to its assigned buildings)
// or an administrator.
Building deskBuilding(Call &call, RequestContext *caller = nullptr)
{
    const RequestContext ctx = guards::session(call);
    // Reception is the only non-administrator role allowed here; requireAccess then limits the
    // desk to the buildings it can reach.
    guards::requireRole(ctx, {roles::SuperAdmin, roles::CompanyAdmin, roles::BuildingAdmin, roles::Reception});
    Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    // caller is optional: handlers that record who acted (registeredBy, handedOverBy) pass a
    // context to be filled, and the checks run the same either way.
    if (caller)
        *caller = ctx;
    return building;
}

DocumentScope scopeOf(const Building &building)
{
    // Company and building with no owner; registerParcel adds an owner to this scope to address a
    // resident's notification.
    DocumentScope scope;
    scope.companyId = building.companyId;
    scope.buildingId = building.id;
    return scope;
}

std::string statusOf(const Document &parcel)
{
    return parcel.data.value("status", std::string(kWaiting));
}

std::string arrivedAt(const Document &parcel)
{
    // Falls back to the document's createdAt when arrivedAt is absent; the sort compares these
    // values as strings.
    return parcel.data.value("arrivedAt", parcel.createdAt);
}

// Newest arrival first; the id breaks ties so that pages do not overlap.
void sortNewestFirst(std::vector<Document> &parcels)
{
    std::sort(parcels.begin(), parcels.end(), [](const Document &a, const Document &b) {
        const std::string ta = arrivedAt(a);
        const std::string tb = arrivedAt(b);
        // Example: two parcels with the same arrival and ids prc-a and prc-b sort as prc-b then
        // prc-a, so every request sees one fixed order and offset pages do not overlap.
        return ta != tb ? ta > tb : a.id > b.id;
    });
}

json person(const User &user)
{
    return {{"name", user.name}, {"lastName", user.lastName}};
}

// A parcel as the lists show it, without its pickup code.
json parcelJson(const Document &parcel, const std::string &publicBase)
{
    json out = {{"id", parcel.id},
                {"unit", {{"id", parcel.data.value("unitId", std::string())},
                          {"number", parcel.data.value("unitNumber", std::string())}}},
                {"carrier", parcel.data.value("carrier", std::string())},
                {"description", parcel.data.value("description", json(nullptr))},
                {"photoUrl", parcel.data.value("photoUrl", json(nullptr))},
                {"status", statusOf(parcel)},
                {"arrivedAt", arrivedAt(parcel)},
                {"deliveredAt", parcel.data.value("deliveredAt", json(nullptr))},
                {"receivedBy", parcel.data.value("receivedBy", json(nullptr))},
                {"deliveredWith", parcel.data.value("deliveredWith", json(nullptr))},
                {"registeredBy", parcel.data.value("registeredBy", json(nullptr))},
                {"handedOverBy", parcel.data.value("handedOverBy", json(nullptr))}};
    // Only photoUrl is rewritten against the public base URL; pickupCode is never copied into this
    // object.
    publicurl::resolve(out, "photoUrl", publicBase);
    return out;
}

// ---- the desk and administrators ----

void buildingParcels(Call &call)
{
    const Building building = deskBuilding(call);
    const PageRequest page = PageRequest::from(call.req, 20, 100);
    // Without a status parameter every parcel is listed; any value other than WAITING, DELIVERED
    // or ALL answers 400.
    const std::string status = call.req.has_param("status") ? call.req.get_param_value("status") : "ALL";
    if (status != kWaiting && status != kDelivered && status != "ALL")
        throw HttpError(400, "Estado de paquete inválido");
    std::vector<Document> parcels;
    for (Document &parcel : call.services.documents.list(records::kParcels, scopeOf(building))) {
        if (status == "ALL" || statusOf(parcel) == status)
            parcels.push_back(std::move(parcel));
    }
    sortNewestFirst(parcels);
    json items = json::array();
    // Example: 45 parcels, limit 20, offset 40 gives first 40 and last min(45, 60) = 45, so five
    // items; an offset of 60 clamps first to 45 and yields an empty page while the total still
    // reports 45.
    const std::size_t first = std::size_t(std::min<std::int64_t>(page.offset(), std::int64_t(parcels.size())));
    const std::size_t last = std::min(parcels.size(), first + std::size_t(page.limit));
    for (std::size_t i = first; i < last; ++i)
        items.push_back(parcelJson(parcels[i], call.services.publicBaseUrl));
    sendJson(call.res, pageJson(std::move(items), std::int64_t(parcels.size()), page));
}

void parcelUnits(Call &call)
{
    const Building building = deskBuilding(call);
    json list = json::array();
    // Only id and number are returned, sorted by number and then id, so equal numbers keep a fixed
    // order.
    for (const auto &row : call.services.db.query("SELECT id, number FROM units WHERE building_id = ? ORDER BY number, id",
                                                  {building.id}))
        list.push_back({{"id", row.text("id")}, {"number", row.text("number")}});
    sendJson(call.res, list);
}

void registerParcel(Call &call)
{
    RequestContext ctx;
    const Building building = deskBuilding(call, &ctx);
    const json body = bodyObject(call.req);
    // unitId is read as optional so that a missing id falls into the same 400 as a unit of another
    // building.
    const auto unitId = optionalString(body, "unitId");
    const std::string carrier = requireText(body, "carrier", "La empresa de envío es obligatoria", kMaxCarrierLength);
    const auto description = optionalText(body, "description", kMaxDescriptionLength);
    const auto photo = webUrl(body, "photoUrl", "URL de foto inválida");

    Database &db = call.services.db;
    DocumentStore &docs = call.services.documents;
    std::optional<Document> created;
    std::size_t notified = 0;
    // Unit lookup, code choice, parcel creation and notifications share one transaction, so the
    // codes read as taken are those of the same moment as the write.
    db.transaction([&] {
        const auto unit = unitId ? db.queryOne("SELECT id, number FROM units WHERE id = ? AND building_id = ?",
                                               {*unitId, building.id})
                                 : std::nullopt;
        if (!unit)
            throw HttpError(400, "Selecciona una unidad del edificio");
        // Unique among the building's waiting parcels, so a code names one.
        std::set<std::string> taken;
        // Codes of delivered parcels are left out of the set, so they can be given again; only
        // waiting parcels block a code.
        for (const Document &other : docs.list(records::kParcels, scopeOf(building))) {
            if (statusOf(other) == kWaiting)
                taken.insert(other.data.value("pickupCode", std::string()));
        }
        // pickup::newCode receives a predicate telling whether a candidate is already taken.
        const std::string code = pickup::newCode([&](const std::string &c) { return taken.count(c) > 0; });
        const std::string number = unit->text("number");
        json data = {{"unitId", unit->text("id")},
                     {"unitNumber", number},
                     {"carrier", carrier},
                     {"description", description ? json(*description) : json(nullptr)},
                     {"photoUrl", photo ? json(*photo) : json(nullptr)},
                     {"status", kWaiting},
                     {"pickupCode", code},
                     {"arrivedAt", clock::nowIso()},
                     {"registeredBy", person(ctx.user)}};
        created = docs.create(records::kParcels, scopeOf(building), std::move(data), "prc");

        // Example: carrier "Courier", description "Box", unit "301" gives "Courier · Box · Unidad
        // 301"; without a description the middle part is skipped.
        std::string message = carrier;
        if (description)
            message += " · " + *description;
        message += " · Unidad " + number;
        // Each resident user of the unit gets one notification in the building scope with ownerId
        // set to that user; notifiedCount is zero when the unit has no residents.
        for (const std::string &userId : residents::unitUserIds(db, unit->text("id"))) {
            DocumentScope inbox = scopeOf(building);
            inbox.ownerId = userId;
            docs.create(records::kNotifications, inbox,
                        {{"title", kNotificationTitle}, {"message", message}, {"isRead", false},
                         {"type", "PARCEL"}, {"parcelId", created->id}},
                        "ntf");
            ++notified;
        }
    });
    json answer = parcelJson(*created, call.services.publicBaseUrl);
    answer["notifiedCount"] = notified;
    sendJson(call.res, answer, 201);
}

// Marks the waiting parcel handed over; 409 when it was already.
// With the code, the receiver is whoever showed it: no name is kept.
Document handOver(Call &call, const Document &parcel, const RequestContext &ctx,
                  const std::optional<std::string> &receivedBy, const char *with)
{
    // The status is checked on the document the caller read; both callers read it inside their own
    // transaction before calling here.
    if (statusOf(parcel) != kWaiting)
        throw HttpError(409, kAlreadyDelivered);
    return *call.services.documents.patch(records::kParcels, parcel.id,
                                          {{"status", kDelivered},
                                           {"deliveredAt", clock::nowIso()},
                                           {"receivedBy", receivedBy ? json(*receivedBy) : json(nullptr)},
                                           {"deliveredWith", with},
                                           {"handedOverBy", person(ctx.user)}});
}

void pickupWithCode(Call &call)
{
    RequestContext ctx;
    const Building building = deskBuilding(call, &ctx);
    const json body = bodyObject(call.req);
    // A missing pickupCode becomes an empty string and fails the six-digit check with 400.
    const std::string code = optionalString(body, "pickupCode").value_or("");
    if (!pickup::isWellFormed(code))
        throw HttpError(400, "El código de retiro tiene 6 dígitos");

    std::optional<Document> delivered;
    call.services.db.transaction([&] {
        // The search spans the whole company rather than the building, so a code from another
        // building can be answered with 422 instead of 404.
        DocumentScope company;
        company.companyId = building.companyId;
        std::optional<Document> waitingHere;
        bool usedHere = false;
        bool elsewhere = false;
        // Every parcel of the company is compared, so the time taken does not
        // tell where a code matched.
        for (Document &parcel : call.services.documents.list(records::kParcels, company)) {
            if (!pickup::sameCode(parcel.data.value("pickupCode", std::string()), code))
                continue;
            if (parcel.scope.buildingId != building.id)
                elsewhere = true;
            else if (statusOf(parcel) == kWaiting)
                waitingHere = std::move(parcel);
            else
                usedHere = true;
        }
        // Since codes are unique only among waiting parcels, a code can match several parcels; a
        // waiting match here wins, then a used match here gives 409, then a match elsewhere gives
        // 422, and no match gives 404.
        if (waitingHere) {
            delivered = handOver(call, *waitingHere, ctx, std::nullopt, "CODE");
            return;
        }
        if (usedHere)
            throw HttpError(409, kAlreadyDelivered);
        if (elsewhere)
            throw HttpError(422, kOtherBuildingCode);
        throw HttpError(404, kUnknownCode);
    });
    sendJson(call.res, parcelJson(*delivered, call.services.publicBaseUrl));
}

void handOverToName(Call &call)
{
    RequestContext ctx;
    const Building building = deskBuilding(call, &ctx);
    const json body = bodyObject(call.req);
    const std::string receiver =
        requireText(body, "receivedBy", "El nombre de quien recibe es obligatorio", kMaxReceiverLength);
    std::optional<Document> delivered;
    call.services.db.transaction([&] {
        // The parcel is fetched by id alone, then its building and company are compared, so an id
        // from another building answers 404 just as a missing one does.
        auto parcel = call.services.documents.get(records::kParcels, call.param("parcelId"));
        if (!parcel || parcel->scope.buildingId != building.id || parcel->scope.companyId != building.companyId)
            throw HttpError(404, kNotFound);
        delivered = handOver(call, *parcel, ctx, receiver, "NAME");
    });
    sendJson(call.res, parcelJson(*delivered, call.services.publicBaseUrl));
}

// ---- the resident ----

void myParcels(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireRole(ctx, {roles::Resident});
    const Company &company = guards::requireCompany(ctx);
    // Only the resident's units within the session's company count; a parcel is shown when its
    // unitId is one of them.
    const auto units = residents::unitIdsOf(call.services.db, ctx.user.id, company.id);
    const std::set<std::string> mine(units.begin(), units.end());
    const std::int64_t since = clock::nowEpoch() - kHistorySeconds;

    std::vector<Document> waiting;
    std::vector<Document> delivered;
    DocumentScope scope;
    scope.companyId = company.id;
    for (Document &parcel : call.services.documents.list(records::kParcels, scope)) {
        if (!mine.count(parcel.data.value("unitId", std::string())))
            continue;
        if (statusOf(parcel) == kWaiting) {
            waiting.push_back(std::move(parcel));
            continue;
        }
        // A delivered parcel whose deliveredAt is missing or does not parse is left out, as is one
        // delivered more than 30 days ago.
        const auto at = clock::epochFromIsoUtc(parcel.data.value("deliveredAt", std::string()));
        if (at && *at >= since)
            delivered.push_back(std::move(parcel));
    }
    sortNewestFirst(waiting);
    sortNewestFirst(delivered);
    json list = json::array();
    // Waiting parcels come first and then delivered ones, each group newest first; only the
    // waiting ones carry the code.
    for (const Document &parcel : waiting) {
        json item = parcelJson(parcel, call.services.publicBaseUrl);
        const std::string code = parcel.data.value("pickupCode", std::string());
        item["pickupCode"] = code;
        // The QR holds a JSON object with a pickupCode field, the same field pickupWithCode reads
        // from its body.
        item["qrDataUrl"] = qr::pngDataUrl(dumpJson({{"pickupCode", code}}));
        list.push_back(std::move(item));
    }
    for (const Document &parcel : delivered)
        list.push_back(parcelJson(parcel, call.services.publicBaseUrl));
    sendJson(call.res, list);
}

} // namespace

void registerParcelRoutes(Router &router)
{
    // /me/parcels is the only route outside the building paths; the others take buildingId and
    // pass through deskBuilding.
    router.get("/me/parcels", myParcels)
        .get("/buildings/{buildingId}/parcels", buildingParcels)
        .get("/buildings/{buildingId}/parcels/units", parcelUnits)
        .post("/buildings/{buildingId}/parcels/pickup", pickupWithCode)
        .post("/buildings/{buildingId}/parcels", registerParcel)
        .patch("/buildings/{buildingId}/parcels/{parcelId}/hand-over", handOverToName);
}

} // namespace kavelo::server
