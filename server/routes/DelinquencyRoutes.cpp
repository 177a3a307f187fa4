// What a building's units owe (administrators of the building), computed from
// its fees (Delinquency.h): GET /buildings/{b}/fees/delinquency,
// GET /buildings/{b}/fees/delinquency-dashboard and
// GET /buildings/{b}/fees/account-statement.
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Delinquency.h"
#include "JsonIo.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;

std::vector<Document> feesOf(Call &call, const Building &building)
{
    return call.services.documents.list(records::kFees, buildingrecords::scopeOf(building));
}

void delinquencyReport(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, delinquency::report(call.services.db, feesOf(call, building), clock::limaToday()));
}

void delinquencyDashboard(Call &call)
{
    const Building building = adminBuilding(call);
    const auto commitments = call.services.documents.list(records::kCommitments, buildingrecords::scopeOf(building));
    sendJson(call.res, delinquency::dashboard(feesOf(call, building), commitments, clock::limaToday()));
}

void accountStatement(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res,
             delinquency::accountStatement(call.services.db, building.id, feesOf(call, building), clock::limaToday()));
}

} // namespace

void registerDelinquencyRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/fees/delinquency", delinquencyReport)
        .get("/buildings/{buildingId}/fees/delinquency-dashboard", delinquencyDashboard)
        .get("/buildings/{buildingId}/fees/account-statement", accountStatement);
}

} // namespace kavelo::server
