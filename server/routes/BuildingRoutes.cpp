// GET /buildings (administrators and the front desk),
// GET /buildings/{buildingId}/towers (administrators)
#include "Routes.h"

#include "Buildings.h"
#include "Database.h"
#include "JsonIo.h"
#include "Paging.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

namespace kavelo::server {

namespace {

void listBuildings(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // The desk picks the building it serves from this list too.
    guards::requireRole(ctx, {roles::SuperAdmin, roles::CompanyAdmin, roles::BuildingAdmin, roles::Reception});
    sendJson(call.res, buildings::listJson(call.services.db, ctx, PageRequest::from(call.req, 100, 200)));
}

void listTowers(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    json towers = json::array();
    for (const auto &row : call.services.db.query(
             "SELECT t.id, t.name, (SELECT count(*) FROM units u WHERE u.tower_id = t.id) AS unit_count"
             " FROM towers t WHERE t.building_id = ? ORDER BY t.name, t.id",
             {building.id}))
        towers.push_back({{"id", row.text("id")}, {"name", row.text("name")},
                          {"_count", {{"units", row.integer("unit_count")}}}});
    sendJson(call.res, towers);
}

} // namespace

void registerBuildingRoutes(Router &router)
{
    router.get("/buildings", listBuildings).get("/buildings/{buildingId}/towers", listTowers);
}

} // namespace kavelo::server
