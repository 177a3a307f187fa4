// What a resident's home reads about himself, in the request's company:
// GET /me/profile (account and active residencies), GET /me/debt-summary,
// GET /me/claims, GET /me/bookings, GET /me/alerts (bare lists, newest first).
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

#include <set>

namespace kavelo::server {

namespace {

// Holds the ids taken from one query row, plus shape, the JSON that the profile returns for it.
struct Residency {
    std::string id;
    std::string type;
    std::string unitId;
    std::string buildingId;
    nlohmann::json shape;
};

// The caller's active residencies in buildings of the request's company.
std::vector<Residency> residencies(Database &db, const RequestContext &ctx)
{
    // The company check runs before the query. Only active residencies whose unit's building
    // belongs to that company are returned, ordered by creation time and then id, so repeated
    // calls list them in the same order.
    const Company &company = guards::requireCompany(ctx);
    std::vector<Residency> out;
    // Floors and buildings are inner joins, so a residency whose unit lacks either one is left
    // out. The tower is a left join and becomes null when the unit has none.
    for (const auto &row : db.query(
             "SELECT r.id, r.type, r.created_at, u.id AS unit_id, u.number, f.number AS floor_number,"
             " t.name AS tower_name, b.id AS building_id, b.name AS building_name, b.address"
             " FROM residencies r JOIN units u ON u.id = r.unit_id JOIN floors f ON f.id = u.floor_id"
             " LEFT JOIN towers t ON t.id = u.tower_id JOIN buildings b ON b.id = u.building_id"
             " WHERE r.user_id = ? AND r.is_active = 1 AND b.company_id = ? ORDER BY r.created_at, r.id",
             {ctx.user.id, company.id})) {
        Residency r{row.text("id"), row.text("type"), row.text("unit_id"), row.text("building_id"), {}};
        // isActive is fixed to true, because the query selects active residencies only.
        r.shape = {
            {"id", r.id},
            {"type", r.type},
            {"isActive", true},
            {"unit",
             {{"id", r.unitId},
              {"number", row.text("number")},
              {"floor", {{"number", row.integer("floor_number")}}},
              {"tower", row.isNull("tower_name") ? nlohmann::json(nullptr)
                                                 : nlohmann::json{{"name", row.text("tower_name")}}},
              {"building", {{"id", r.buildingId}, {"name", row.text("building_name")}, {"address", row.text("address")}}}}},
        };
        out.push_back(std::move(r));
    }
    return out;
}

void profile(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // The residencies array is added to the user's profile JSON and is empty when the caller has
    // none.
    json out = ctx.user.profileJson();
    json list = json::array();
    for (const Residency &r : residencies(call.services.db, ctx))
        list.push_back(r.shape);
    out["residencies"] = std::move(list);
    sendJson(call.res, out);
}

// Collects the distinct units of the caller's residencies, so a unit held twice is counted once.
// It loads each unit's books for today and adds overdue and balance in cents, converting to
// amounts only at the end. A unit without an account is skipped.
void debtSummary(Call &call)
{
    const RequestContext ctx = guards::session(call);
    std::set<std::string> units;
    for (const Residency &r : residencies(call.services.db, ctx))
        units.insert(r.unitId);
    DocumentScope scope;
    scope.companyId = ctx.tenant->id;
    const std::string today = clock::limaToday();
    std::int64_t overdue = 0, pending = 0;
    int overdueCount = 0, pendingCount = 0;
    for (const std::string &unitId : units) {
        const ledger::Books books = ledger::load(call.services.documents, scope, today, unitId);
        const ledger::UnitAccount *account = books.unit(unitId);
        if (!account)
            continue;
        overdue += account->overdue;
        pending += account->balance;
        for (const auto &[id, fee] : account->fees) {
            // The booleans add 0 or 1. An OVERDUE fee counts in both tallies, since pending covers
            // every status except PAID and CANCELLED.
            overdueCount += fee.status == "OVERDUE";
            pendingCount += fee.status != "PAID" && fee.status != "CANCELLED";
        }
    }
    sendJson(call.res, {{"totalOverdue", fees::fromCents(overdue)}, {"overdueCount", overdueCount},
                        {"totalPending", fees::fromCents(pending)}, {"pendingCount", pendingCount}});
}

// Records the caller filed himself (claims, bookings).
void ownRecords(Call &call, const char *collection)
{
    const RequestContext ctx = guards::session(call);
    DocumentScope scope;
    scope.companyId = guards::requireCompany(ctx).id;
    scope.ownerId = ctx.user.id;
    sendJson(call.res, buildingrecords::toList(call.services.documents.list(collection, scope)));
}

// The building set comes from active residencies only. An alert with no building scope is never
// included.
void alerts(Call &call)
{
    const RequestContext ctx = guards::session(call);
    std::set<std::string> buildings;
    for (const Residency &r : residencies(call.services.db, ctx))
        buildings.insert(r.buildingId);
    DocumentScope scope;
    scope.companyId = ctx.tenant->id;
    std::vector<Document> mine;
    for (Document &alert : call.services.documents.list(records::kAlerts, scope)) {
        if (alert.scope.buildingId && buildings.count(*alert.scope.buildingId))
            mine.push_back(std::move(alert));
    }
    sendJson(call.res, buildingrecords::toList(mine));
}

} // namespace

void registerResidentHomeRoutes(Router &router)
{
    // Claims and bookings share ownRecords and differ only in the collection each lambda passes.
    router.get("/me/profile", profile)
        .get("/me/debt-summary", debtSummary)
        .get("/me/claims", [](Call &call) { ownRecords(call, records::kClaims); })
        .get("/me/bookings", [](Call &call) { ownRecords(call, records::kBookings); })
        .get("/me/alerts", alerts);
}

} // namespace kavelo::server
