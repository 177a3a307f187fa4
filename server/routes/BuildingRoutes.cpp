// GET /buildings (administrators)
#include "Routes.h"

#include "Buildings.h"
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
    guards::requireAdministrator(ctx);
    sendJson(call.res, buildings::listJson(call.services.db, ctx, PageRequest::from(call.req, 100, 200)));
}

} // namespace

void registerBuildingRoutes(Router &router)
{
    router.get("/buildings", listBuildings);
}

} // namespace kavelo::server
