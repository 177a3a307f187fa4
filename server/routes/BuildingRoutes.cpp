// GET /buildings (administrators and the front desk), POST /buildings,
// GET /buildings/{buildingId}/dashboard
#include "Routes.h"

#include "BuildingFigures.h"
#include "Buildings.h"
#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

namespace kavelo::server {

namespace {

// Cap on name, address, district and city, measured after trimming.
constexpr std::size_t kMaxTextLength = 150;
constexpr std::int64_t kMaxFloors = 200;

void listBuildings(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // The desk picks the building it serves from this list too.
    guards::requireRole(ctx, {roles::SuperAdmin, roles::CompanyAdmin, roles::BuildingAdmin, roles::Reception});
    // Which buildings this caller sees is decided by listJson from its context.
    sendJson(call.res, buildings::listJson(call.services.db, ctx, PageRequest::from(call.req, 100, 200)));
}

// An optional trimmed text field: absent, null or blank gives nothing.
std::optional<std::string> optionalText(const json &body, const char *key)
{
    auto value = optionalString(body, key);
    if (value)
        *value = text::trim(*value);
    // Blank after trimming counts as absent, and the length limit applies to the trimmed text: 160
    // characters of which 20 are padding pass.
    if (value && value->empty())
        value.reset();
    if (value && value->size() > kMaxTextLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return value;
}

void createBuilding(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Company &company = guards::requireCompany(ctx);
    const json body = bodyObject(call.req);
    const auto name = optionalText(body, "name");
    const auto address = optionalText(body, "address");
    // Name and address are required; a blank one counts as missing.
    if (!name || !address)
        throw HttpError(400, "Nombre y dirección son obligatorios");
    const auto district = optionalText(body, "district");
    const auto city = optionalText(body, "city");
    // Stays SQL null unless the body gives an integer from 1 to 200.
    DbValue totalFloors = nullptr;
    if (const auto floors = optionalInteger(body, "totalFloors", 1, kMaxFloors,
                                            "El número de pisos debe ser un entero entre 1 y 200"))
        totalFloors = *floors;
    // Turns an absent optional text into a null column.
    const auto optional = [](const std::optional<std::string> &v) { return v ? DbValue(*v) : DbValue(nullptr); };

    Database &db = call.services.db;
    // The id is made before the transaction so the response can use it without reading the row
    // back.
    const std::string id = crypto::newId("bld");
    db.transaction([&] {
        // The row and, when needed, the staff assignment are written in one transaction, so a
        // restricted administrator's building is not left without its link.
        db.exec("INSERT INTO buildings (id, company_id, name, address, district, city, total_floors, created_at)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {id, company.id, *name, *address, optional(district), optional(city), totalFloors, clock::nowIso()});
        // A building administrator limited to his buildings keeps seeing the one he made.
        if (buildings::restrictedToAssignments(db, ctx))
            db.exec("INSERT INTO building_staff (user_id, building_id) VALUES (?, ?)", {ctx.user.id, id});
    });
    // Answered from the values just written; a new building has no units, towers or floors, so the
    // counts are zero. Index 1 of totalFloors is the integer alternative that std::get reads.
    sendJson(call.res,
             {{"id", id}, {"name", *name}, {"address", *address},
              {"district", district ? json(*district) : json(nullptr)}, {"city", city ? json(*city) : json(nullptr)},
              {"totalFloors", totalFloors.index() == 1 ? json(std::get<std::int64_t>(totalFloors)) : json(nullptr)},
              {"_count", {{"units", 0}, {"towers", 0}, {"floors", 0}}}},
             201);
}

void dashboard(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireRole(ctx, {roles::SuperAdmin, roles::CompanyAdmin, roles::BuildingAdmin, roles::Reception});
    // Same roles as the list; requireAccess then checks that the caller may see this building
    // before its figures are built.
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    sendJson(call.res, buildings::dashboardJson(call.services.db, call.services.documents, building.id));
}

} // namespace

void registerBuildingRoutes(Router &router)
{
    router.get("/buildings", listBuildings)
        .post("/buildings", createBuilding)
        .get("/buildings/{buildingId}/dashboard", dashboard);
}

} // namespace kavelo::server
