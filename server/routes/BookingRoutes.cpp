// Common areas and their bookings:
//   GET /buildings/{b}/bookings, PATCH /buildings/{b}/bookings/{id}/status
//   (PENDING to APPROVED or REJECTED), GET/POST /buildings/{b}/bookings/areas,
//   PUT/DELETE /buildings/{b}/bookings/areas/{id} (administrators of the
//   building; an area with bookings is not deleted);
//   GET /me/areas (areas of the caller's buildings), POST /me/bookings (a
//   booking of such an area: inside its opening hours, not overlapping another
//   pending or approved booking of the area that day; PENDING when the area
//   requires approval, APPROVED otherwise). GET /me/bookings is served with
//   the resident's home reads.
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WallClock.h"

#include <regex>
#include <set>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;
using buildingrecords::requireInBuilding;
using buildingrecords::toList;

// Limits applied by areaFields and createBooking: a name of 100 characters, a trimmed description
// of 1000, trimmed notes of 500 and a booking cost from 0 to 100000.
constexpr std::size_t kMaxNameLength = 100;
constexpr std::size_t kMaxDescriptionLength = 1000;
constexpr std::size_t kMaxNotesLength = 500;
constexpr double kMaxBookingCost = 100000.0;
// Hours of an area the App created (it sends none).
constexpr const char *kDefaultOpens = "08:00";
constexpr const char *kDefaultCloses = "22:00";
// Answered with 409 when a new booking overlaps a pending or approved one of the same area on the
// same day.
constexpr const char *kNotAvailable = "El área ya está reservada en ese horario";

// ---- areas ----

// The area fields of a POST or PUT body; a key left out is not kept.
json areaFields(const json &body)
{
    // The name is required; every other field is optional and left out when absent, except
    // requiresApproval, which is always set.
    json data = {{"name", requireText(body, "name", "El nombre es obligatorio", kMaxNameLength)}};
    if (const auto description = optionalString(body, "description")) {
        const std::string trimmed = text::trim(*description);
        if (trimmed.size() > kMaxDescriptionLength)
            throw HttpError(400, "La descripción es demasiado larga");
        if (!trimmed.empty())
            data["description"] = trimmed;
    }
    // Capacity must be an integer from 1 to 10000 when present.
    if (const auto capacity = optionalInteger(body, "capacity", 1, 10000, "Capacidad inválida"))
        data["capacity"] = *capacity;
    // A null or absent cost is skipped; a string, a negative number or one above 100000 gives 400,
    // and the accepted value is stored as a double.
    if (const auto it = body.find("bookingCost"); it != body.end() && !it->is_null()) {
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > kMaxBookingCost)
            throw HttpError(400, "Costo inválido");
        data["bookingCost"] = it->get<double>();
    }
    // requiresApproval defaults to true whenever it is absent or null, so a PUT that leaves it out
    // turns approval back on.
    bool approval = true;
    if (const auto it = body.find("requiresApproval"); it != body.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw HttpError(400, "El campo \"requiresApproval\" debe ser verdadero o falso");
        approval = it->get<bool>();
    }
    data["requiresApproval"] = approval;
    return data;
}

void listAreas(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, toList(call.services.documents.list(records::kAreas, buildingrecords::scopeOf(building))));
}

void createArea(Call &call)
{
    const Building building = adminBuilding(call);
    json data = areaFields(bodyObject(call.req));
    // Opening hours are not read from the body; each new area opens at 08:00 and closes at 22:00.
    data["opensAt"] = kDefaultOpens;
    data["closesAt"] = kDefaultCloses;
    const Document area = call.services.documents.create(records::kAreas, buildingrecords::scopeOf(building),
                                                         std::move(data), "area");
    sendJson(call.res, area.toJson(), 201);
}

// The fields of the body replace the area's; its opening hours stay.
void updateArea(Call &call)
{
    const Building building = adminBuilding(call);
    json data = areaFields(bodyObject(call.req));
    std::optional<Document> updated;
    call.services.db.transaction([&] {
        // The area is read inside the transaction; its stored opening hours are copied into data
        // so the put keeps them, while every other field comes only from the body.
        const Document area = requireInBuilding(call, records::kAreas, building, call.param("areaId"));
        data["opensAt"] = area.data.value("opensAt", std::string(kDefaultOpens));
        data["closesAt"] = area.data.value("closesAt", std::string(kDefaultCloses));
        updated = call.services.documents.put(records::kAreas, area.id, area.scope, data);
    });
    sendJson(call.res, updated->toJson());
}

void deleteArea(Call &call)
{
    const Building building = adminBuilding(call);
    call.services.db.transaction([&] {
        const Document area = requireInBuilding(call, records::kAreas, building, call.param("areaId"));
        // Every booking of the building is scanned for this area whatever its status, so even a
        // rejected booking blocks the delete.
        for (const Document &booking :
             call.services.documents.list(records::kBookings, buildingrecords::scopeOf(building))) {
            if (booking.data.value("areaId", std::string()) == area.id)
                throw HttpError(409, "El área tiene reservas asociadas");
        }
        call.services.documents.remove(records::kAreas, area.id);
    });
    sendJson(call.res, {{"message", "Área eliminada"}});
}

// ---- bookings ----

void listBookings(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, toList(call.services.documents.list(records::kBookings, buildingrecords::scopeOf(building))));
}

void setBookingStatus(Call &call)
{
    const Building building = adminBuilding(call);
    const std::string status = requireString(bodyObject(call.req), "status");
    if (status != "APPROVED" && status != "REJECTED")
        throw HttpError(400, "Estado inválido: usa APPROVED o REJECTED");
    std::optional<Document> updated;
    call.services.db.transaction([&] {
        const Document booking = requireInBuilding(call, records::kBookings, building, call.param("bookingId"));
        // Only a PENDING booking changes; an approved or rejected one gives 409, so a decision is
        // final through this route.
        if (booking.data.value("status", std::string()) != "PENDING")
            throw HttpError(409, "Solo se puede aprobar o rechazar una reserva pendiente");
        updated = call.services.documents.patch(records::kBookings, booking.id, {{"status", status}});
    });
    sendJson(call.res, updated->toJson());
}

// Minutes since midnight of "HH:mm"; nullopt for anything else.
std::optional<int> minutesOf(const std::string &time)
{
    // Two-digit hours 00 to 23 and minutes 00 to 59, matched against the whole string: "24:00",
    // "9:00" and "09:00:00" all fail.
    static const std::regex pattern("([01][0-9]|2[0-3]):([0-5][0-9])");
    std::smatch m;
    if (!std::regex_match(time, m, pattern))
        return std::nullopt;
    // E.g. "07:30" gives 7 * 60 + 30 = 450.
    return std::stoi(m[1]) * 60 + std::stoi(m[2]);
}

// The Lima day of a booking's "date": a local ISO date-time without a zone
// (as the App sends it) is a Lima one; with a zone it is converted.
std::string bookingDay(const std::string &date)
{
    const auto t = wallclock::parse(date);
    if (!t)
        throw HttpError(400, "Fecha inválida");
    // Without a zone the text's own calendar day is kept; with one, the instant is converted and
    // its Lima date taken, which can differ from the text's day near midnight.
    if (!t->offsetSeconds)
        return wallclock::dayText(wallclock::dayOf(*t));
    return clock::limaDate(wallclock::epochOf(*t, 0));
}

// Bookings in any other status, such as REJECTED, do not block the slot.
bool holdsTheArea(const Document &booking)
{
    const std::string status = booking.data.value("status", std::string());
    return status == "PENDING" || status == "APPROVED";
}

void myAreas(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    // Areas of the whole company are read and only those in the caller's buildings are kept; an
    // area without a building is skipped.
    const auto ids = residents::buildingIdsOf(call.services.db, ctx.user.id, company.id);
    const std::set<std::string> mine(ids.begin(), ids.end());
    DocumentScope scope;
    scope.companyId = company.id;
    std::vector<Document> areas;
    for (Document &area : call.services.documents.list(records::kAreas, scope)) {
        if (area.scope.buildingId && mine.count(*area.scope.buildingId))
            areas.push_back(std::move(area));
    }
    sendJson(call.res, toList(areas));
}

void createBooking(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const json body = bodyObject(call.req);
    const std::string areaId = requireString(body, "areaId");
    // The date is checked first, so a bad date is reported before bad times.
    const std::string day = bookingDay(requireString(body, "date"));
    const std::string startTime = requireString(body, "startTime");
    const std::string endTime = requireString(body, "endTime");
    const auto start = minutesOf(startTime), end = minutesOf(endTime);
    if (!start || !end)
        throw HttpError(400, "Hora inválida: usa HH:mm");
    if (*end <= *start)
        throw HttpError(400, "La hora de fin debe ser posterior a la de inicio");
    // Compared as text, which follows date order for same-width year-month-day strings; only the
    // day is checked, so a slot earlier today is still accepted.
    if (day < clock::limaToday())
        throw HttpError(400, "La fecha ya pasó");
    std::optional<std::string> notes;
    // Blank notes become null; the length limit applies to the trimmed text.
    if (const auto n = optionalString(body, "notes"); n && !text::trim(*n).empty()) {
        notes = text::trim(*n);
        if (notes->size() > kMaxNotesLength)
            throw HttpError(400, "Las notas son demasiado largas");
    }

    DocumentStore &docs = call.services.documents;
    std::optional<Document> created;
    call.services.db.transaction([&] {
        // An area of another company, one without a building, and one in a building where the
        // caller has no home all give the same 404 as a missing area.
        const auto area = docs.get(records::kAreas, areaId);
        if (!area || area->scope.companyId != company.id || !area->scope.buildingId)
            throw HttpError(404, "Área no encontrada");
        const std::string buildingId = *area->scope.buildingId;
        // home supplies the unit id and number copied into the booking.
        const auto home = residents::homeIn(call.services.db, ctx.user.id, buildingId);
        if (!home)
            throw HttpError(404, "Área no encontrada");
        const std::string opens = area->data.value("opensAt", std::string(kDefaultOpens));
        const std::string closes = area->data.value("closesAt", std::string(kDefaultCloses));
        // Unparsable stored hours fall back to the whole day, 0 to 1440 minutes. With 08:00 to
        // 22:00, 07:30–09:00 fails (450 < 480) while 21:00–22:00 passes, as the end may equal the
        // closing time.
        if (*start < minutesOf(opens).value_or(0) || *end > minutesOf(closes).value_or(24 * 60))
            throw HttpError(409, "Fuera del horario del área (" + opens + "–" + closes + ")");
        DocumentScope scope;
        scope.companyId = company.id;
        scope.buildingId = buildingId;
        // Only bookings of the same building are listed; each is compared only if it is for this
        // area, holds it and falls on the same day.
        for (const Document &other : docs.list(records::kBookings, scope)) {
            if (other.data.value("areaId", std::string()) != areaId || !holdsTheArea(other)
                || other.data.value("date", std::string()).substr(0, 10) != day)
                continue;
            const auto otherStart = minutesOf(other.data.value("startTime", std::string()));
            const auto otherEnd = minutesOf(other.data.value("endTime", std::string()));
            // Intervals are half-open: 10:00–11:00 and 11:00–12:00 do not clash (660 < 660 fails),
            // while 10:30–11:30 against 10:00–11:00 does. A stored booking with unparsable times
            // never blocks.
            if (otherStart && otherEnd && *start < *otherEnd && *otherStart < *end)
                throw HttpError(409, kNotAvailable);
        }
        // ownerId is set only after the overlap scan, so the scan sees everyone's bookings while
        // the new one is owned by the caller.
        scope.ownerId = ctx.user.id;
        // An area without requiresApproval is treated as needing approval.
        const bool approval = area->data.value("requiresApproval", true);
        // The area name, unit number and user name are copied in as they are at booking time.
        json data = {{"areaId", areaId},
                     {"area", {{"id", areaId}, {"name", area->data.value("name", std::string())}}},
                     // The day at its start, as local (Lima) time without a
                     // zone, the form the App sends.
                     {"date", day + "T" + startTime + ":00"},
                     {"startTime", startTime},
                     {"endTime", endTime},
                     {"status", approval ? "PENDING" : "APPROVED"},
                     {"notes", notes ? json(*notes) : json(nullptr)},
                     {"unitId", home->unitId},
                     {"unit", {{"id", home->unitId}, {"number", home->unitNumber}}},
                     {"userId", ctx.user.id},
                     {"user", {{"id", ctx.user.id}, {"name", ctx.user.name}, {"lastName", ctx.user.lastName}}}};
        // Created in the same transaction as the overlap scan, so the check and the insert are
        // applied together.
        created = docs.create(records::kBookings, scope, std::move(data), "bkg");
    });
    sendJson(call.res, created->toJson(), 201);
}

} // namespace

void registerBookingRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/bookings/areas", listAreas)
        .post("/buildings/{buildingId}/bookings/areas", createArea)
        .put("/buildings/{buildingId}/bookings/areas/{areaId}", updateArea)
        .del("/buildings/{buildingId}/bookings/areas/{areaId}", deleteArea)
        .get("/buildings/{buildingId}/bookings", listBookings)
        .patch("/buildings/{buildingId}/bookings/{bookingId}/status", setBookingStatus)
        .get("/me/areas", myAreas)
        .post("/me/bookings", createBooking);
}

} // namespace kavelo::server
