// The structure of a building (administrators only):
// towers  GET/POST /buildings/{buildingId}/towers, DELETE …/towers/{towerId}
// floors  GET/POST /buildings/{buildingId}/floors, DELETE …/floors/{floorId}
// units   GET (paged)/POST /buildings/{buildingId}/units,
//         PUT/DELETE …/units/{unitId}
// A tower or floor that still has units, and a unit with active residents,
// cannot be deleted (409).
#include "Routes.h"

#include "Buildings.h"
#include "Crypto.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <limits>
#include <map>

namespace kavelo::server {

namespace {

constexpr std::size_t kMaxTowerName = 60;
constexpr std::size_t kMaxUnitNumber = 20;
// The floor number range, checked only in createFloor; its error text repeats -10 and 200
// literally, so changing these bounds means changing that message too.
constexpr std::int64_t kMinFloor = -10;
constexpr std::int64_t kMaxFloor = 200;

// The allowed unit statuses; createUnit's default "AVAILABLE" is a separate literal in its
// checkedChoice call and must stay in this list.
const char *const kUnitStatuses[] = {"AVAILABLE", "OCCUPIED", "FOR_SALE", "FOR_RENT"};
const char *const kUnitTypes[] = {"APARTMENT", "OFFICE", "COMMERCIAL", "PARKING"};

// N is deduced from the array, so kUnitStatuses and kUnitTypes pass in directly. It does a linear
// scan with exact, case-sensitive comparison: "OCCUPIED" matches, "occupied" is rejected.
template <std::size_t N>
bool oneOf(const std::string &value, const char *const (&allowed)[N])
{
    for (const char *a : allowed) {
        if (value == a)
            return true;
    }
    return false;
}

// The building of the path, for an administrator who may work in it.
Building adminBuilding(Call &call)
{
    // Every handler below calls this first, so the session, the administrator role and access to
    // the path's buildingId are all checked before any query runs. A building the caller may not
    // use fails inside requireAccess.
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    return buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
}

json nullableText(const std::optional<std::string> &value)
{
    // An absent value becomes an explicit JSON null, so clients always see the key.
    return value ? json(*value) : json(nullptr);
}

// --- towers ------------------------------------------------------------------

void listTowers(Call &call)
{
    const Building building = adminBuilding(call);
    json towers = json::array();
    // The unit count is a correlated subquery per tower. Sorting by name and then id keeps towers
    // with equal names in a stable order.
    for (const auto &row : call.services.db.query(
             "SELECT t.id, t.name, (SELECT count(*) FROM units u WHERE u.tower_id = t.id) AS unit_count"
             " FROM towers t WHERE t.building_id = ? ORDER BY t.name, t.id",
             {building.id}))
        towers.push_back({{"id", row.text("id")}, {"name", row.text("name")},
                          {"_count", {{"units", row.integer("unit_count")}}}});
    sendJson(call.res, towers);
}

void createTower(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    // The name is trimmed before the checks, so "   " counts as empty. kMaxTowerName is compared
    // with std::string::size, which counts chars of the string, not displayed characters.
    const std::string name = text::trim(requireString(body, "name"));
    if (name.empty())
        throw HttpError(400, "El nombre de la torre es obligatorio");
    if (name.size() > kMaxTowerName)
        throw HttpError(400, "El nombre de la torre es demasiado largo");
    Database &db = call.services.db;
    // The id is made before the transaction and is simply dropped if the duplicate check throws.
    const std::string id = crypto::newId("twr");
    db.transaction([&] {
        // COLLATE NOCASE makes the uniqueness check case-insensitive: with "Torre A" present,
        // "torre a" gets 409. The check and the insert share one transaction.
        if (db.scalar("SELECT count(*) FROM towers WHERE building_id = ? AND name = ? COLLATE NOCASE",
                      {building.id, name}) > 0)
            throw HttpError(409, "Ya existe una torre con ese nombre");
        db.exec("INSERT INTO towers (id, building_id, name) VALUES (?, ?, ?)", {id, building.id, name});
    });
    // A new tower has no units, so the count is a literal 0 rather than a query.
    sendJson(call.res, {{"id", id}, {"name", name}, {"_count", {{"units", 0}}}}, 201);
}

void deleteTower(Call &call)
{
    const Building building = adminBuilding(call);
    const std::string &towerId = call.param("towerId");
    Database &db = call.services.db;
    db.transaction([&] {
        // Requiring building_id means a tower of another building answers 404, the same as a
        // missing one.
        if (db.scalar("SELECT count(*) FROM towers WHERE id = ? AND building_id = ?", {towerId, building.id}) == 0)
            throw HttpError(404, "Torre no encontrada");
        // createUnit always stores the floor's tower on the unit. So, for units made there, no
        // units under this tower also means its floors hold none, and they can be removed without
        // a separate check.
        if (db.scalar("SELECT count(*) FROM units WHERE tower_id = ?", {towerId}) > 0)
            throw HttpError(409, "La torre tiene unidades asignadas");
        // Its empty floors go with it.
        db.exec("DELETE FROM floors WHERE tower_id = ?", {towerId});
        db.exec("DELETE FROM towers WHERE id = ?", {towerId});
    });
    sendJson(call.res, {{"message", "Torre eliminada"}});
}

// --- floors ------------------------------------------------------------------

void listFloors(Call &call)
{
    const Building building = adminBuilding(call);
    json floors = json::array();
    // The LEFT JOIN keeps floors without a tower. "t.name IS NOT NULL" is 0 for them, so they sort
    // first, then come the floors grouped by tower name and ordered by number. For example: floor
    // 1 (no tower), floor 2 (no tower), Torre A floor -1, Torre A floor 1.
    for (const auto &row : call.services.db.query(
             "SELECT f.id, f.number, f.tower_id, (SELECT count(*) FROM units u WHERE u.floor_id = f.id) AS unit_count"
             " FROM floors f LEFT JOIN towers t ON t.id = f.tower_id WHERE f.building_id = ?"
             " ORDER BY t.name IS NOT NULL, t.name, f.number, f.id",
             {building.id}))
        floors.push_back({{"id", row.text("id")}, {"number", row.integer("number")},
                          {"towerId", nullableText(row.optText("tower_id"))},
                          {"_count", {{"units", row.integer("unit_count")}}}});
    sendJson(call.res, floors);
}

void createFloor(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    // optionalInteger returns nothing when the key is absent, which is rejected next. Out-of-range
    // values such as 201 fail inside it with the given message. Zero and negatives down to -10
    // (basements) are accepted.
    const auto number = optionalInteger(body, "number", kMinFloor, kMaxFloor,
                                        "El número de piso debe ser un entero entre -10 y 200");
    if (!number)
        throw HttpError(400, "El número de piso es obligatorio");
    // Without towerId the floor hangs directly off the building and is stored with a NULL tower.
    const auto towerId = optionalString(body, "towerId");
    Database &db = call.services.db;
    const std::string id = crypto::newId("flr");
    db.transaction([&] {
        // The tower comes from the body, not the path, so a foreign or unknown tower is a 400
        // rather than a 404.
        if (towerId
            && db.scalar("SELECT count(*) FROM towers WHERE id = ? AND building_id = ?", {*towerId, building.id}) == 0)
            throw HttpError(400, "La torre no pertenece a este edificio");
        // "tower_id IS ?" matches NULL to NULL, which "=" would not. Two tower-less floors
        // numbered 3 therefore conflict, while floor 3 in tower A and floor 3 in tower B coexist.
        if (db.scalar("SELECT count(*) FROM floors WHERE building_id = ? AND number = ? AND tower_id IS ?",
                      {building.id, *number, towerId ? DbValue(*towerId) : DbValue(nullptr)})
            > 0)
            throw HttpError(409, "Ya existe ese piso");
        db.exec("INSERT INTO floors (id, building_id, tower_id, number) VALUES (?, ?, ?, ?)",
                {id, building.id, towerId ? DbValue(*towerId) : DbValue(nullptr), *number});
    });
    sendJson(call.res, {{"id", id}, {"number", *number}, {"towerId", nullableText(towerId)},
                        {"_count", {{"units", 0}}}},
             201);
}

void deleteFloor(Call &call)
{
    const Building building = adminBuilding(call);
    const std::string &floorId = call.param("floorId");
    Database &db = call.services.db;
    db.transaction([&] {
        if (db.scalar("SELECT count(*) FROM floors WHERE id = ? AND building_id = ?", {floorId, building.id}) == 0)
            throw HttpError(404, "Piso no encontrado");
        // Only floors without units may go; the units must be deleted or moved first.
        if (db.scalar("SELECT count(*) FROM units WHERE floor_id = ?", {floorId}) > 0)
            throw HttpError(409, "El piso tiene unidades asignadas");
        db.exec("DELETE FROM floors WHERE id = ?", {floorId});
    });
    sendJson(call.res, {{"message", "Piso eliminado"}});
}

// --- units -------------------------------------------------------------------

void listUnits(Call &call)
{
    const Building building = adminBuilding(call);
    const PageRequest page = PageRequest::from(call.req, 50, 200);
    Database &db = call.services.db;

    // Vehicles are registered by residents against their unit.
    std::map<std::string, std::int64_t> vehicles;
    // Vehicle counts come from the document store for the whole building, not just this page.
    // Documents without a string "unitId" are skipped. Three vehicle documents with unitId "unt_x"
    // give vehicles["unt_x"] = 3.
    DocumentScope scope;
    scope.buildingId = building.id;
    for (const Document &d : call.services.documents.list(records::kVehicles, scope)) {
        if (d.data.contains("unitId") && d.data["unitId"].is_string())
            ++vehicles[d.data["unitId"].get<std::string>()];
    }

    // The total counts every unit of the building and is passed to pageJson alongside the page of
    // items.
    const std::int64_t total = db.scalar("SELECT count(*) FROM units WHERE building_id = ?", {building.id});
    // This uses the same ordering as listFloors: tower-less units first, then by tower name, floor
    // number, unit number and id. LIMIT and OFFSET come from the page request.
    const auto rows = db.query(
        "SELECT u.id, u.number, u.status, u.type, u.sq_meters, u.participation_coefficient, u.tower_id,"
        " t.name AS tower_name, u.floor_id, f.number AS floor_number"
        " FROM units u JOIN floors f ON f.id = u.floor_id LEFT JOIN towers t ON t.id = u.tower_id"
        " WHERE u.building_id = ? ORDER BY t.name IS NOT NULL, t.name, f.number, u.number, u.id LIMIT ? OFFSET ?",
        {building.id, std::int64_t(page.limit), page.offset()});
    json items = json::array();
    for (const auto &row : rows) {
        const std::string id = row.text("id");
        json residents = json::array();
        // One extra query per unit on the page. Only active residencies are listed, oldest first.
        for (const auto &r : db.query("SELECT r.id, r.type, p.id AS user_id, p.name, p.last_name FROM residencies r"
                                      " JOIN users p ON p.id = r.user_id WHERE r.unit_id = ? AND r.is_active = 1"
                                      " ORDER BY r.created_at, r.id",
                                      {id}))
            residents.push_back({{"id", r.text("id")}, {"type", r.text("type")},
                                 {"user", {{"id", r.text("user_id")}, {"name", r.text("name")},
                                           {"lastName", r.text("last_name")}}}});
        // find is used rather than operator[], so units without vehicles report 0 without being
        // inserted into the map.
        const auto vehicleCount = vehicles.find(id);
        items.push_back({
            {"id", id},
            {"number", row.text("number")},
            {"status", row.text("status")},
            {"type", row.text("type")},
            {"sqMeters", row.isNull("sq_meters") ? json(nullptr) : json(row.real("sq_meters"))},
            {"participationCoefficient",
             row.isNull("participation_coefficient") ? json(nullptr) : json(row.real("participation_coefficient"))},
            {"towerId", nullableText(row.optText("tower_id"))},
            {"tower", row.isNull("tower_id") ? json(nullptr)
                                             : json{{"id", row.text("tower_id")}, {"name", row.text("tower_name")}}},
            {"floorId", row.text("floor_id")},
            {"floor", {{"id", row.text("floor_id")}, {"number", row.integer("floor_number")}}},
            {"residents", std::move(residents)},
            {"_count", {{"vehicles", vehicleCount == vehicles.end() ? 0 : vehicleCount->second}}},
        });
    }
    sendJson(call.res, pageJson(std::move(items), total, page));
}

// "sqMeters" / "participationCoefficient": absent keeps, null clears, else a
// number from 0 to `max`.
std::optional<DbValue> optionalNumber(const json &body, const char *key, double max, const char *message)
{
    // The result has three cases: nullopt when the key is absent (the caller leaves the column
    // alone), a NULL DbValue when the key is null (the column is cleared), or the number. JSON
    // integers pass is_number and are read as double.
    const auto it = body.find(key);
    if (it == body.end())
        return std::nullopt;
    if (it->is_null())
        return DbValue(nullptr);
    // Both bounds are inclusive: for the coefficient 0 and 100 pass, while -1 and 150 get 400.
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= max))
        throw HttpError(400, message);
    return DbValue(it->get<double>());
}

// A participation coefficient is a percentage.
constexpr double kMaxCoefficient = 100.0;
// With the largest double as the maximum, only the lower bound of 0 effectively applies to areas.
constexpr double kAnyArea = std::numeric_limits<double>::max();

std::string checkedChoice(const json &body, const char *key, const std::string &fallback, bool (*valid)(const std::string &),
                          const char *message)
{
    // An absent key yields the fallback; a present value outside the allowed set gets 400.
    // updateUnit only calls this when the key is present.
    const auto value = optionalString(body, key);
    if (!value)
        return fallback;
    if (!valid(*value))
        throw HttpError(400, message);
    return *value;
}

bool validStatus(const std::string &s) { return oneOf(s, kUnitStatuses); }
bool validType(const std::string &s) { return oneOf(s, kUnitTypes); }

std::string checkedNumber(const std::string &raw)
{
    // The number is trimmed first, so "  101 " is stored as "101"; a blank value fails as empty.
    const std::string number = text::trim(raw);
    if (number.empty())
        throw HttpError(400, "El número de unidad es obligatorio");
    if (number.size() > kMaxUnitNumber)
        throw HttpError(400, "El número de unidad es demasiado largo");
    return number;
}

void createUnit(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string number = checkedNumber(requireString(body, "number"));
    // Unlike the unit number, floorId is used untrimmed; it must match a floor of this building
    // exactly.
    const std::string floorId = requireString(body, "floorId");
    const auto towerId = optionalString(body, "towerId");
    const auto sqMeters = optionalNumber(body, "sqMeters", kAnyArea, "Los metros cuadrados deben ser un número positivo");
    const std::string status = checkedChoice(body, "status", "AVAILABLE", validStatus, "Estado de unidad inválido");
    const std::string type = checkedChoice(body, "type", "APARTMENT", validType, "Tipo de unidad inválido");

    Database &db = call.services.db;
    const std::string id = crypto::newId("unt");
    db.transaction([&] {
        // The floor is looked up by id and building together, so a floor of another building is a
        // 400, just like an unknown one.
        const auto floor = db.queryOne("SELECT tower_id FROM floors WHERE id = ? AND building_id = ?",
                                       {floorId, building.id});
        if (!floor)
            throw HttpError(400, "El piso no pertenece a este edificio");
        // The unit lies in its floor's tower; a different tower is a mistake.
        const auto floorTower = floor->optText("tower_id");
        // The two optionals are compared. A floor in twr_A with body towerId twr_B fails, and so
        // does a towerId given for a tower-less floor. When towerId is omitted, the floor's tower
        // is stored anyway.
        if (towerId && towerId != floorTower)
            throw HttpError(400, "La torre no corresponde al piso elegido");
        // Unit numbers are unique across the whole building, not per tower or floor.
        if (db.scalar("SELECT count(*) FROM units WHERE building_id = ? AND number = ?", {building.id, number}) > 0)
            throw HttpError(409, "Ya existe una unidad con ese número");
        // The participation coefficient is not set here; only updateUnit writes it. An absent
        // sqMeters is stored as NULL.
        db.exec("INSERT INTO units (id, building_id, floor_id, tower_id, number, sq_meters, status, type)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {id, building.id, floorId, floorTower ? DbValue(*floorTower) : DbValue(nullptr), number,
                 sqMeters.value_or(DbValue(nullptr)), status, type});
    });
    sendJson(call.res, {{"id", id}, {"number", number}, {"status", status}, {"type", type}, {"floorId", floorId}},
             201);
}

void updateUnit(Call &call)
{
    const Building building = adminBuilding(call);
    const std::string &unitId = call.param("unitId");
    const json body = bodyObject(call.req);
    Database &db = call.services.db;
    // Fields are handled in a fixed order: coefficient, area, status, type, number. Absent keys
    // leave their columns unchanged, and floor and tower cannot be changed here.
    db.transaction([&] {
        if (db.scalar("SELECT count(*) FROM units WHERE id = ? AND building_id = ?", {unitId, building.id}) == 0)
            throw HttpError(404, "Unidad no encontrada");
        if (const auto c = optionalNumber(body, "participationCoefficient", kMaxCoefficient,
                                          "El coeficiente de participación debe ser un porcentaje entre 0 y 100"))
            db.exec("UPDATE units SET participation_coefficient = ? WHERE id = ?", {*c, unitId});
        if (const auto m = optionalNumber(body, "sqMeters", kAnyArea, "Los metros cuadrados deben ser un número positivo"))
            db.exec("UPDATE units SET sq_meters = ? WHERE id = ?", {*m, unitId});
        if (body.contains("status"))
            db.exec("UPDATE units SET status = ? WHERE id = ?",
                    {checkedChoice(body, "status", "AVAILABLE", validStatus, "Estado de unidad inválido"), unitId});
        if (body.contains("type"))
            db.exec("UPDATE units SET type = ? WHERE id = ?",
                    {checkedChoice(body, "type", "APARTMENT", validType, "Tipo de unidad inválido"), unitId});
        if (body.contains("number")) {
            const std::string number = checkedNumber(requireString(body, "number"));
            // "id <> ?" excludes the unit itself, so sending its current number is not a conflict.
            if (db.scalar("SELECT count(*) FROM units WHERE building_id = ? AND number = ? AND id <> ?",
                          {building.id, number, unitId}) > 0)
                throw HttpError(409, "Ya existe una unidad con ese número");
            db.exec("UPDATE units SET number = ? WHERE id = ?", {number, unitId});
        }
    });
    sendJson(call.res, {{"message", "Unidad actualizada"}});
}

void deleteUnit(Call &call)
{
    const Building building = adminBuilding(call);
    const std::string &unitId = call.param("unitId");
    Database &db = call.services.db;
    db.transaction([&] {
        if (db.scalar("SELECT count(*) FROM units WHERE id = ? AND building_id = ?", {unitId, building.id}) == 0)
            throw HttpError(404, "Unidad no encontrada");
        // Only active residencies block deletion; past residencies do not.
        if (db.scalar("SELECT count(*) FROM residencies WHERE unit_id = ? AND is_active = 1", {unitId}) > 0)
            throw HttpError(409, "La unidad tiene residentes activos");
        db.exec("DELETE FROM units WHERE id = ?", {unitId});
    });
    sendJson(call.res, {{"message", "Unidad eliminada"}});
}

} // namespace

void registerStructureRoutes(Router &router)
{
    // Every path carries {buildingId}, which adminBuilding reads through call.param; the other
    // placeholders are read by name in their handlers.
    router.get("/buildings/{buildingId}/towers", listTowers)
        .post("/buildings/{buildingId}/towers", createTower)
        .del("/buildings/{buildingId}/towers/{towerId}", deleteTower)
        .get("/buildings/{buildingId}/floors", listFloors)
        .post("/buildings/{buildingId}/floors", createFloor)
        .del("/buildings/{buildingId}/floors/{floorId}", deleteFloor)
        .get("/buildings/{buildingId}/units", listUnits)
        .post("/buildings/{buildingId}/units", createUnit)
        .put("/buildings/{buildingId}/units/{unitId}", updateUnit)
        .del("/buildings/{buildingId}/units/{unitId}", deleteUnit);
}

} // namespace kavelo::server
