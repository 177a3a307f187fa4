// Visits and vehicles with their QR codes, and the front desk's validation:
//   GET/POST /me/visits (the resident's own, for his home);
//   GET/POST /buildings/{b}/visits, PATCH …/visits/{id}/check-in and
//   …/check-out (administrators; check-in also the desk);
//   POST /buildings/{b}/visits/validate-qr (administrators and the desk);
//   GET/POST /me/vehicles, DELETE /me/vehicles/{id}, GET /me/vehicles/{id}/qr;
//   GET /buildings/{b}/vehicles, GET …/vehicles/{id}/qr (administrators);
//   POST /buildings/{b}/vehicles/validate-qr, PATCH …/vehicles/{id}/entry and
//   …/exit (administrators and the desk).
//
// A visit gets a random single-purpose token that expires "hoursValid"
// hours after its creation; a vehicle keeps its token for good. Both QR
// images hold {"token": …}. A token is only good in its own building.
#include "Routes.h"

#include "Buildings.h"
#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "QrImage.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

// Longest accepted visitor name.
constexpr std::size_t kMaxNameLength = 120;
// Longest accepted short text: DNI, destination unit, brand, model and color.
constexpr std::size_t kMaxShortText = 60;
// Longest accepted visit purpose.
constexpr std::size_t kMaxPurposeLength = 300;
// Longest accepted plate.
constexpr std::size_t kMaxPlateLength = 15;
// 720 hours (30 days), the bound named in the error message of readVisit.
constexpr std::int64_t kMaxHoursValid = 24 * 30;
// Hours a visit stays valid when the body gives none.
constexpr std::int64_t kDefaultHoursValid = 24;

// Accepted vehicle types, compared exactly, so letter case matters.
constexpr std::array<const char *, 5> kVehicleTypes{"CAR", "MOTORCYCLE", "TRUCK", "BICYCLE", "OTHER"};

// Errors of QR validation: an unknown token, and a token from another building of the same
// company.
constexpr const char *kUnknownCode = "Código QR no válido";
constexpr const char *kOtherBuildingCode = "El código QR pertenece a otro edificio";

// ---- shared helpers ----

json orNull(const std::optional<std::string> &value)
{
    return value ? json(*value) : json(nullptr);
}

// Scope of a building's records; the owner is set only when one is given.
DocumentScope scopeOf(const Building &building, const std::optional<std::string> &ownerId = std::nullopt)
{
    DocumentScope scope;
    scope.companyId = building.companyId;
    scope.buildingId = building.id;
    scope.ownerId = ownerId;
    return scope;
}

// The building of the path for an administrator.
Building adminBuilding(Call &call)
{
    // The session, the administrator check and then access to the building named in the path, in
    // that order.
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    return buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
}

// The building of the path for an administrator or the front desk (a desk
// account limited to its assigned buildings).
Building deskBuilding(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // Same as adminBuilding, with RECEPTION added to the allowed roles.
    guards::requireRole(ctx, {roles::SuperAdmin, roles::CompanyAdmin, roles::BuildingAdmin, roles::Reception});
    return buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
}

// The document of `collection` with this id in the building; 404 otherwise
// (also when it belongs to another building or company).
Document requireInBuilding(Call &call, const char *collection, const Building &building, const std::string &id,
                           const char *missing)
{
    auto doc = call.services.documents.get(collection, id);
    // Both building and company are compared, so a record from elsewhere gets the same 404 as one
    // that does not exist.
    if (!doc || doc->scope.buildingId != building.id || doc->scope.companyId != building.companyId)
        throw HttpError(404, missing);
    return std::move(*doc);
}

// The "qrToken" of a body; 400 when it is missing or blank.
std::string bodyToken(const json &body)
{
    // A missing or empty token is refused; the value is not trimmed.
    const auto token = optionalString(body, "qrToken");
    if (!token || token->empty())
        throw HttpError(400, "El código QR es obligatorio");
    return *token;
}

// The record of `collection` holding this token: in the building, or 404
// for an unknown token and 422 for one of another building of the company
// (a token of another company is unknown here).
Document findByToken(Call &call, const char *collection, const Building &building, const std::string &token)
{
    // The search covers the whole company, so a token from a sibling building is recognised and
    // refused with 422 rather than 404. Each record of the company is scanned in turn.
    DocumentScope company;
    company.companyId = building.companyId;
    for (Document &doc : call.services.documents.list(collection, company)) {
        const auto it = doc.data.find("qrToken");
        // Records without a string qrToken are skipped.
        if (it == doc.data.end() || !it->is_string() || it->get<std::string>() != token)
            continue;
        if (doc.scope.buildingId != building.id)
            throw HttpError(422, kOtherBuildingCode);
        return std::move(doc);
    }
    throw HttpError(404, kUnknownCode);
}

// The token the request carries must be the record's own.
void requireOwnToken(const Document &doc, const std::string &token)
{
    const std::string stored = doc.data.value("qrToken", std::string());
    // An empty stored token never matches.
    if (stored.empty() || stored != token)
        throw HttpError(422, "El código QR no corresponde a este registro");
}

// The resident's building, company and unit, as found by residentHome.
struct Home {
    std::string buildingId;
    std::string companyId;
    std::string unitId;
    std::string unitNumber;
};

// The resident's first active home in the request's company; 403 without one.
Home residentHome(Call &call, const RequestContext &ctx)
{
    guards::requireRole(ctx, {roles::Resident});
    const Company &company = guards::requireCompany(ctx);
    // When a resident has several active residencies, the oldest one wins, with the id breaking
    // ties.
    const auto row = call.services.db.queryOne(
        "SELECT u.id AS unit_id, u.number, b.id AS building_id FROM residencies r JOIN units u ON u.id = r.unit_id"
        " JOIN buildings b ON b.id = u.building_id WHERE r.user_id = ? AND r.is_active = 1 AND b.company_id = ?"
        " ORDER BY r.created_at, r.id LIMIT 1",
        {ctx.user.id, company.id});
    if (!row)
        throw HttpError(403, "No tienes una unidad asignada");
    return {row->text("building_id"), company.id, row->text("unit_id"), row->text("number")};
}

// {"number", "residents": [{"user": {"name", "lastName"}}]} of a unit: its
// active residents, owners first, then tenants and family, oldest first
// within each (the first is shown as the vehicle's owner); null when the
// unit is gone.
json unitJson(Database &db, const std::string &unitId)
{
    const auto unit = db.queryOne("SELECT number FROM units WHERE id = ?", {unitId});
    if (!unit)
        return nullptr;
    json residents = json::array();
    // The CASE puts owners first, tenants second and every other type after them.
    for (const auto &r : db.query("SELECT p.name, p.last_name FROM residencies r JOIN users p ON p.id = r.user_id"
                                  " WHERE r.unit_id = ? AND r.is_active = 1"
                                  " ORDER BY CASE r.type WHEN 'OWNER' THEN 0 WHEN 'TENANT' THEN 1 ELSE 2 END,"
                                  " r.created_at, r.id",
                                  {unitId}))
        residents.push_back({{"user", {{"name", r.text("name")}, {"lastName", r.text("last_name")}}}});
    return {{"number", unit->text("number")}, {"residents", std::move(residents)}};
}

// ---- visits ----

// The stored status, except that a visit not yet inside whose time is up
// is "EXPIRED".
std::string visitStatus(const Document &visit)
{
    const std::string stored = visit.data.value("status", std::string("PENDING"));
    // Only PENDING and APPROVED can expire; INSIDE, COMPLETED and REJECTED are returned as stored.
    if (stored != "PENDING" && stored != "APPROVED")
        return stored;
    // An expiresAt that is missing or cannot be parsed gives nullopt, and the visit does not
    // expire.
    const auto expires = clock::epochFromIsoUtc(visit.data.value("expiresAt", std::string()));
    // `<=` makes the visit expired from its expiry second onward.
    if (expires && *expires <= clock::nowEpoch())
        return "EXPIRED";
    return stored;
}

// A visit as the lists show it; the token only for the building's staff,
// who check visitors in from the history.
json visitJson(const Document &visit, bool withToken)
{
    // status is computed by visitStatus when read; an expired visit is not rewritten in storage.
    json out = {{"id", visit.id},
                {"visitorName", visit.data.value("visitorName", std::string())},
                {"visitorDni", visit.data.value("visitorDni", json(nullptr))},
                {"purpose", visit.data.value("purpose", json(nullptr))},
                {"destinationUnit", visit.data.value("destinationUnit", json(nullptr))},
                {"status", visitStatus(visit)},
                {"hoursValid", visit.data.value("hoursValid", kDefaultHoursValid)},
                {"expiresAt", visit.data.value("expiresAt", json(nullptr))},
                {"createdBy", visit.data.value("createdBy", json(nullptr))},
                {"createdAt", visit.createdAt}};
    if (withToken)
        out["qrToken"] = visit.data.value("qrToken", std::string());
    return out;
}

struct NewVisit {
    std::string visitorName;
    std::optional<std::string> visitorDni;
    std::optional<std::string> purpose;
    std::int64_t hoursValid = kDefaultHoursValid;
};

NewVisit readVisit(const json &body)
{
    NewVisit v;
    // Without a usable visitorName the request is refused with 400.
    const auto name = optionalText(body, "visitorName", kMaxNameLength);
    if (!name)
        throw HttpError(400, "El nombre del visitante es obligatorio");
    v.visitorName = *name;
    v.visitorDni = optionalText(body, "visitorDni", kMaxShortText);
    v.purpose = optionalText(body, "purpose", kMaxPurposeLength);
    // A value outside 1-720 is refused with the message given here; an absent value takes the
    // default of 24.
    v.hoursValid = optionalInteger(body, "hoursValid", 1, kMaxHoursValid,
                                   "Las horas de validez deben ser un entero entre 1 y 720")
                       .value_or(kDefaultHoursValid);
    return v;
}

// Stores the visit with a fresh token and answers its QR image.
void createVisit(Call &call, const DocumentScope &scope, const NewVisit &v, const std::optional<std::string> &unitId,
                 const std::optional<std::string> &destinationUnit, const User &creator)
{
    const std::string token = crypto::newToken();
    // 24 hours gives now + 86400 seconds; the value is stored as ISO UTC text for visitStatus to
    // read.
    const std::int64_t expires = clock::nowEpoch() + v.hoursValid * 3600;
    json data = {{"visitorName", v.visitorName},
                 {"visitorDni", orNull(v.visitorDni)},
                 {"purpose", orNull(v.purpose)},
                 {"hoursValid", v.hoursValid},
                 {"expiresAt", clock::isoUtc(expires)},
                 {"status", "PENDING"},
                 {"qrToken", token},
                 {"unitId", orNull(unitId)},
                 {"destinationUnit", orNull(destinationUnit)},
                 {"userId", creator.id},
                 {"createdBy", {{"name", creator.name}, {"lastName", creator.lastName}}}};
    const Document visit = call.services.documents.create(records::kVisits, scope, std::move(data), "vis");
    // The answer has no qrToken field; the token reaches the client only inside the QR image.
    sendJson(call.res,
             {{"id", visit.id}, {"qrDataUrl", qr::pngDataUrl(qr::tokenPayload(token))},
              {"expiresAt", clock::isoUtc(expires)}},
             201);
}

// Scoped by company and owner only, so the list includes the resident's visits in every building
// of the company.
void myVisits(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireRole(ctx, {roles::Resident});
    DocumentScope scope;
    scope.companyId = guards::requireCompany(ctx).id;
    scope.ownerId = ctx.user.id;
    json list = json::array();
    for (const Document &visit : call.services.documents.list(records::kVisits, scope))
        list.push_back(visitJson(visit, false));
    sendJson(call.res, list);
}

// A resident's visit is tied to the unit of their home, and its number becomes destinationUnit.
void createMyVisit(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Home home = residentHome(call, ctx);
    const NewVisit v = readVisit(bodyObject(call.req));
    DocumentScope scope;
    scope.companyId = home.companyId;
    scope.buildingId = home.buildingId;
    scope.ownerId = ctx.user.id;
    createVisit(call, scope, v, home.unitId, home.unitNumber, ctx.user);
}

void buildingVisits(Call &call)
{
    const Building building = adminBuilding(call);
    const PageRequest page = PageRequest::from(call.req, 20, 100);
    const DocumentPage found = call.services.documents.page(records::kVisits, scopeOf(building), page);
    json items = json::array();
    for (const Document &visit : found.items)
        items.push_back(visitJson(visit, true));
    sendJson(call.res, pageJson(std::move(items), found.total, page));
}

void createBuildingVisit(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    // Does the same as adminBuilding, but keeps ctx so the creator can be recorded.
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    const json body = bodyObject(call.req);
    const NewVisit v = readVisit(body);
    const auto destination = optionalText(body, "destinationUnit", kMaxShortText);
    std::optional<std::string> unitId;
    if (destination) {
        // The destination is matched by exact unit number; when nothing matches, the text is kept
        // and unitId stays null.
        const auto unit = call.services.db.queryOne("SELECT id FROM units WHERE building_id = ? AND number = ?",
                                                    {building.id, *destination});
        if (unit)
            unitId = unit->text("id");
    }
    // The creating administrator is the visit's owner.
    createVisit(call, scopeOf(building, ctx.user.id), v, unitId, destination, ctx.user);
}

// Refuses only an expired code; a rejected or finished visit is answered with its status, for the
// desk to decide.
void validateVisit(Call &call)
{
    const Building building = deskBuilding(call);
    const std::string token = bodyToken(bodyObject(call.req));
    const Document visit = findByToken(call, records::kVisits, building, token);
    const std::string status = visitStatus(visit);
    if (status == "EXPIRED")
        throw HttpError(410, "El código QR ha expirado");
    sendJson(call.res, {{"id", visit.id},
                        {"visitorName", visit.data.value("visitorName", std::string())},
                        {"destinationUnit", visit.data.value("destinationUnit", json(nullptr))},
                        {"status", status}});
}

void checkIn(Call &call)
{
    const Building building = deskBuilding(call);
    const std::string token = bodyToken(bodyObject(call.req));
    // Reading the status and patching it happen in one transaction.
    call.services.db.transaction([&] {
        const Document visit =
            requireInBuilding(call, records::kVisits, building, call.param("visitId"), "Visita no encontrada");
        // The visit is named in the path, and the body's token must still be that visit's own.
        requireOwnToken(visit, token);
        const std::string status = visitStatus(visit);
        if (status == "EXPIRED")
            throw HttpError(410, "El código QR ha expirado");
        if (status == "REJECTED")
            throw HttpError(409, "La visita fue rechazada");
        // INSIDE and COMPLETED end up here. EXPIRED cannot overlap with REJECTED because
        // visitStatus returns EXPIRED only for PENDING and APPROVED.
        if (status != "PENDING" && status != "APPROVED")
            throw HttpError(409, "La visita ya registró su ingreso");
        call.services.documents.patch(records::kVisits, visit.id,
                                      {{"status", "INSIDE"}, {"checkedInAt", clock::nowIso()}});
    });
    sendJson(call.res, {{"message", "Ingreso registrado"}});
}

void checkOut(Call &call)
{
    // Check-out takes no token and needs an administrator; the desk can check in but not check
    // out.
    const Building building = adminBuilding(call);
    call.services.db.transaction([&] {
        const Document visit =
            requireInBuilding(call, records::kVisits, building, call.param("visitId"), "Visita no encontrada");
        if (visitStatus(visit) != "INSIDE")
            throw HttpError(409, "La visita no ha registrado su ingreso");
        call.services.documents.patch(records::kVisits, visit.id,
                                      {{"status", "COMPLETED"}, {"checkedOutAt", clock::nowIso()}});
    });
    sendJson(call.res, {{"message", "Salida registrada"}});
}

// ---- vehicles ----

json vehicleFields(const Document &vehicle)
{
    // Fields missing from the stored data fall back to defaults: the type to CAR and isInside to
    // false.
    return {{"id", vehicle.id},
            {"plate", vehicle.data.value("plate", std::string())},
            {"brand", vehicle.data.value("brand", json(nullptr))},
            {"vehicleModel", vehicle.data.value("vehicleModel", json(nullptr))},
            {"color", vehicle.data.value("color", json(nullptr))},
            {"type", vehicle.data.value("type", std::string("CAR"))},
            {"isInside", vehicle.data.value("isInside", false)},
            {"createdAt", vehicle.createdAt}};
}

// A vehicle with its unit, its number and residents (the first is shown
// as the owner).
json vehicleWithUnit(Database &db, const Document &vehicle)
{
    json out = vehicleFields(vehicle);
    // A missing unitId becomes "", which finds no unit, so "unit" is null.
    out["unit"] = unitJson(db, vehicle.data.value("unitId", std::string()));
    return out;
}

// The image is rebuilt from the stored token on each call; the vehicle's token does not change.
json qrAnswer(const Document &vehicle)
{
    return {{"qrDataUrl", qr::pngDataUrl(qr::tokenPayload(vehicle.data.value("qrToken", std::string())))},
            {"plate", vehicle.data.value("plate", std::string())},
            {"brand", vehicle.data.value("brand", json(nullptr))},
            {"vehicleModel", vehicle.data.value("vehicleModel", json(nullptr))},
            {"color", vehicle.data.value("color", json(nullptr))}};
}

// The resident role is checked before the scope is built, so other roles are refused here.
DocumentScope ownVehicles(const RequestContext &ctx)
{
    guards::requireRole(ctx, {roles::Resident});
    DocumentScope scope;
    scope.companyId = guards::requireCompany(ctx).id;
    scope.ownerId = ctx.user.id;
    return scope;
}

// The caller's own vehicle in the request's company; 404 otherwise.
Document requireOwnVehicle(Call &call, const RequestContext &ctx)
{
    const DocumentScope scope = ownVehicles(ctx);
    auto doc = call.services.documents.get(records::kVehicles, call.param("vehicleId"));
    // The building is not compared, so a resident can still reach their vehicle in any building of
    // the company.
    if (!doc || doc->scope.ownerId != scope.ownerId || doc->scope.companyId != scope.companyId)
        throw HttpError(404, "Vehículo no encontrado");
    return std::move(*doc);
}

void myVehicles(Call &call)
{
    const RequestContext ctx = guards::session(call);
    json list = json::array();
    for (const Document &vehicle : call.services.documents.list(records::kVehicles, ownVehicles(ctx)))
        list.push_back(vehicleFields(vehicle));
    sendJson(call.res, list);
}

void registerVehicle(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // residentHome runs before the body is read, so a resident with no active unit gets 403
    // whatever they send.
    const Home home = residentHome(call, ctx);
    const json body = bodyObject(call.req);
    const auto plate = optionalText(body, "plate", kMaxPlateLength);
    if (!plate)
        throw HttpError(400, "La placa es obligatoria");
    const std::string type = optionalString(body, "type").value_or("CAR");
    if (std::find(kVehicleTypes.begin(), kVehicleTypes.end(), type) == kVehicleTypes.end())
        throw HttpError(400, "Tipo de vehículo inválido");
    json data = {{"plate", *plate},
                 {"type", type},
                 {"brand", orNull(optionalText(body, "brand", kMaxShortText))},
                 {"vehicleModel", orNull(optionalText(body, "vehicleModel", kMaxShortText))},
                 {"color", orNull(optionalText(body, "color", kMaxShortText))},
                 {"unitId", home.unitId},
                 {"isInside", false},
                 {"qrToken", crypto::newToken()}};
    DocumentScope scope;
    scope.companyId = home.companyId;
    scope.buildingId = home.buildingId;
    scope.ownerId = ctx.user.id;

    std::optional<Document> created;
    // The duplicate search and the insert run in one transaction.
    call.services.db.transaction([&] {
        DocumentScope building = scope;
        // Clearing the owner widens the search to every vehicle in the building, whoever
        // registered it.
        building.ownerId.reset();
        // Plates are compared in lower case, so "abc123" clashes with "ABC123".
        const std::string wanted = text::lower(*plate);
        for (const Document &other : call.services.documents.list(records::kVehicles, building)) {
            if (text::lower(other.data.value("plate", std::string())) == wanted)
                throw HttpError(409, "La placa ya está registrada en el edificio");
        }
        created = call.services.documents.create(records::kVehicles, scope, std::move(data), "veh");
    });
    // `created` is set once the transaction returns; a 409 inside the transaction propagates and
    // this line is not reached.
    json answer = qrAnswer(*created);
    answer["id"] = created->id;
    sendJson(call.res, answer, 201);
}

void deleteVehicle(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Document vehicle = requireOwnVehicle(call, ctx);
    // The vehicle is removed whether or not it is marked inside.
    call.services.documents.remove(records::kVehicles, vehicle.id);
    sendJson(call.res, {{"message", "Vehículo eliminado"}});
}

void myVehicleQr(Call &call)
{
    const RequestContext ctx = guards::session(call);
    sendJson(call.res, qrAnswer(requireOwnVehicle(call, ctx)));
}

void buildingVehicles(Call &call)
{
    const Building building = adminBuilding(call);
    json list = json::array();
    // Each vehicle runs the unit and residents queries of unitJson.
    for (const Document &vehicle : call.services.documents.list(records::kVehicles, scopeOf(building)))
        list.push_back(vehicleWithUnit(call.services.db, vehicle));
    sendJson(call.res, list);
}

void buildingVehicleQr(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, qrAnswer(requireInBuilding(call, records::kVehicles, building, call.param("vehicleId"),
                                                  "Vehículo no encontrado")));
}

void validateVehicle(Call &call)
{
    const Building building = deskBuilding(call);
    const std::string token = bodyToken(bodyObject(call.req));
    const Document vehicle = findByToken(call, records::kVehicles, building, token);
    json out = vehicleWithUnit(call.services.db, vehicle);
    // The desk's answer keeps id, plate, brand, model, isInside and the unit with its residents.
    out.erase("color");
    out.erase("type");
    out.erase("createdAt");
    sendJson(call.res, out);
}

void vehicleEntry(Call &call)
{
    const Building building = deskBuilding(call);
    const std::string token = bodyToken(bodyObject(call.req));
    call.services.db.transaction([&] {
        const Document vehicle = requireInBuilding(call, records::kVehicles, building, call.param("vehicleId"),
                                                   "Vehículo no encontrado");
        requireOwnToken(vehicle, token);
        // The token is checked before the inside flag, so a wrong code is reported first.
        if (vehicle.data.value("isInside", false))
            throw HttpError(409, "El vehículo ya está dentro del edificio");
        call.services.documents.patch(records::kVehicles, vehicle.id,
                                      {{"isInside", true}, {"lastEntryAt", clock::nowIso()}});
    });
    sendJson(call.res, {{"message", "Ingreso registrado"}});
}

void vehicleExit(Call &call)
{
    // Exit needs no token, and the desk may record it.
    const Building building = deskBuilding(call);
    call.services.db.transaction([&] {
        const Document vehicle = requireInBuilding(call, records::kVehicles, building, call.param("vehicleId"),
                                                   "Vehículo no encontrado");
        if (!vehicle.data.value("isInside", false))
            throw HttpError(409, "El vehículo no está dentro del edificio");
        call.services.documents.patch(records::kVehicles, vehicle.id,
                                      {{"isInside", false}, {"lastExitAt", clock::nowIso()}});
    });
    sendJson(call.res, {{"message", "Salida registrada"}});
}

} // namespace

void registerAccessRoutes(Router &router)
{
    // Each registration returns the router, so the routes chain; every handler does its own role
    // checks.
    router.get("/me/visits", myVisits)
        .post("/me/visits", createMyVisit)
        .get("/buildings/{buildingId}/visits", buildingVisits)
        .post("/buildings/{buildingId}/visits/validate-qr", validateVisit)
        .post("/buildings/{buildingId}/visits", createBuildingVisit)
        .patch("/buildings/{buildingId}/visits/{visitId}/check-in", checkIn)
        .patch("/buildings/{buildingId}/visits/{visitId}/check-out", checkOut)
        .get("/me/vehicles", myVehicles)
        .post("/me/vehicles", registerVehicle)
        .get("/me/vehicles/{vehicleId}/qr", myVehicleQr)
        .del("/me/vehicles/{vehicleId}", deleteVehicle)
        .get("/buildings/{buildingId}/vehicles", buildingVehicles)
        .post("/buildings/{buildingId}/vehicles/validate-qr", validateVehicle)
        .get("/buildings/{buildingId}/vehicles/{vehicleId}/qr", buildingVehicleQr)
        .patch("/buildings/{buildingId}/vehicles/{vehicleId}/entry", vehicleEntry)
        .patch("/buildings/{buildingId}/vehicles/{vehicleId}/exit", vehicleExit);
}

} // namespace kavelo::server
