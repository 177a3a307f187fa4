// What a building's units owe (administrators of the building), computed from
// its fees and the books of its units (Delinquency.h, Ledger.h): GET /buildings/{b}/fees/delinquency,
// GET /buildings/{b}/fees/delinquency-dashboard and
// GET /buildings/{b}/fees/account-statement.
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Delinquency.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;

// The building's fees with the books of its units.
struct Accounts {
    std::vector<Document> fees;
    ledger::Books books;
};

Accounts accountsOf(Call &call, const Building &building)
{
    const DocumentScope scope = buildingrecords::scopeOf(building);
    Accounts a{call.services.documents.list(records::kFees, scope), {}};
    a.books = ledger::compute(a.fees, call.services.documents.list(records::kUnitPayments, scope), clock::limaToday());
    return a;
}

void delinquencyReport(Call &call)
{
    const Building building = adminBuilding(call);
    const Accounts a = accountsOf(call, building);
    sendJson(call.res, delinquency::report(call.services.db, a.fees, a.books, clock::limaToday()));
}

void delinquencyDashboard(Call &call)
{
    const Building building = adminBuilding(call);
    const Accounts a = accountsOf(call, building);
    const auto commitments = call.services.documents.list(records::kCommitments, buildingrecords::scopeOf(building));
    sendJson(call.res, delinquency::dashboard(a.fees, a.books, commitments, clock::limaToday()));
}

void accountStatement(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, delinquency::accountStatement(call.services.db, building.id, accountsOf(call, building).books));
}

} // namespace

void registerDelinquencyRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/fees/delinquency", delinquencyReport)
        .get("/buildings/{buildingId}/fees/delinquency-dashboard", delinquencyDashboard)
        .get("/buildings/{buildingId}/fees/account-statement", accountStatement);
}

} // namespace kavelo::server
