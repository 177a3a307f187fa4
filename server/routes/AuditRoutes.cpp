// The audit log of a building (its administrators): GET
// /buildings/{b}/audit-log with "page", "limit" (30 by default) and an
// optional "entityType", newest first.
#include "Routes.h"

#include "AuditLog.h"
#include "BuildingRecords.h"
#include "JsonIo.h"
#include "Paging.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

void listAudit(Call &call)
{
    const Building building = buildingrecords::adminBuilding(call);
    const PageRequest page = PageRequest::from(call.req, 30, 100);
    const std::string kind = call.req.has_param("entityType") ? text::trim(call.req.get_param_value("entityType")) : "";
    sendJson(call.res, audit::page(call.services.db, building.id, kind, page));
}

} // namespace

void registerAuditRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/audit-log", listAudit);
}

} // namespace kavelo::server
