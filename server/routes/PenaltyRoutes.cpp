// A building's penalty rules and their application (administrators of the
// building): GET/POST /buildings/{b}/fees/penalty-rules,
// PATCH /buildings/{b}/fees/penalty-rules/{r} (isActive), and
// POST /buildings/{b}/fees/apply-surcharges, which sets the surcharge of every
// overdue fee to what the active rules add up to today (Penalties.h),
// replacing the previous one, and settles the statuses (Ledger.h).
#include "Routes.h"

#include "AuditLog.h"
#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "Fees.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "Penalties.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;

// Lists every penalty rule in the building's scope as stored, active or not. adminBuilding
// resolves the building from the path before anything is read.
void listRules(Call &call)
{
    const Building building = adminBuilding(call);
    json list = json::array();
    for (const Document &r : call.services.documents.list(records::kPenaltyRules, buildingrecords::scopeOf(building)))
        list.push_back(r.toJson());
    sendJson(call.res, list);
}

// Fields are checked in this order: name (required, at most 100 characters), calculationType,
// frequency, amount, graceDays. The first bad field decides the 400 message. A missing type or
// frequency becomes "" and fails its known-value check. A new rule always starts active.
void createRule(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string name = requireText(body, "name", "El nombre y el monto son obligatorios", 100);
    const std::string type = optionalString(body, "calculationType").value_or("");
    if (!penalties::isKnownType(type))
        throw HttpError(400, "Tipo de cálculo inválido");
    const std::string frequency = optionalString(body, "frequency").value_or("");
    if (!penalties::isKnownFrequency(frequency))
        throw HttpError(400, "Frecuencia inválida");
    const double amount = fees::requireAmount(body, "amount", false, "El nombre y el monto son obligatorios");
    // Only percentage rules are capped: a PERCENTAGE amount of 100 passes and 100.5 is refused.
    // Other types take any amount requireAmount accepts.
    if (type == "PERCENTAGE" && amount > 100.0)
        throw HttpError(400, "El porcentaje no puede pasar de 100");
    // When graceDays is given it must lie in 0..3650; when it is absent, 0 is stored.
    const auto grace = optionalInteger(body, "graceDays", 0, 3650, "Días de gracia inválidos");
    const Document rule = call.services.documents.create(
        records::kPenaltyRules, buildingrecords::scopeOf(building),
        {{"name", name}, {"calculationType", type}, {"amount", amount}, {"graceDays", grace.value_or(0)},
         {"frequency", frequency}, {"isActive", true}},
        "pnr");
    // The audit entry covers the five submitted fields; isActive, which is always true on
    // creation, is not among them.
    audit::record(call, {building.id, audit::kPenaltyRule, rule.id, audit::kCreate,
                         audit::created(rule.data, {"name", "calculationType", "amount", "graceDays", "frequency"})});
    sendJson(call.res, rule.toJson(), 201);
}

// Only isActive can change. The body is checked before the rule is looked up, so a malformed body
// gets 400 even for an unknown rule id. A rule outside this building gets 404 from
// requireInBuilding.
void switchRule(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const auto active = body.find("isActive");
    if (active == body.end() || !active->is_boolean())
        throw HttpError(400, "El campo \"isActive\" debe ser verdadero o falso");
    const Document rule = buildingrecords::requireInBuilding(call, records::kPenaltyRules, building,
                                                           call.param("ruleId"), "Regla no encontrada");
    const Document updated =
        *call.services.documents.patch(records::kPenaltyRules, rule.id, {{"isActive", active->get<bool>()}});
    // The diff is taken between the rule as read before the patch and the patched copy, limited to
    // isActive.
    audit::record(call, {building.id, audit::kPenaltyRule, rule.id, audit::kUpdate,
                         audit::changes(rule.data, updated.data, {"isActive"})});
    sendJson(call.res, updated.toJson());
}

// Runs in one transaction. It collects the active rules (a rule with no isActive counts as
// active), computes every fee's status for today from the fees and unit payments, and recomputes
// the surcharge of each OVERDUE fee from its amount, due date and those rules. Fees in any other
// status keep whatever surcharge they already had.
void applySurcharges(Call &call)
{
    const Building building = adminBuilding(call);
    Database &db = call.services.db;
    std::size_t changed = 0;
    db.transaction([&] {
        std::vector<json> rules;
        for (const Document &r : call.services.documents.list(records::kPenaltyRules, buildingrecords::scopeOf(building))) {
            if (r.data.value("isActive", true))
                rules.push_back(r.data);
        }
        // Today is read once, so statuses, surcharges and the settlement below all use the same
        // day.
        const std::string today = clock::limaToday();
        const DocumentScope scope = buildingrecords::scopeOf(building);
        const std::vector<Document> fees = call.services.documents.list(records::kFees, scope);
        const ledger::Books books =
            ledger::compute(fees, call.services.documents.list(records::kUnitPayments, scope), today);
        for (const Document &fee : fees) {
            if (books.fee(fee).status != "OVERDUE")
                continue;
            json updated = fee.data;
            // A fee with no amount is treated as 0.0, and one with no dueDate passes an empty
            // string to surchargeFor.
            updated["surcharge"] = penalties::surchargeFor(fee.data.value("amount", 0.0),
                                                           fee.data.value("dueDate", std::string()), rules, today);
            // When the new surcharge equals the stored one (an absent surcharge counts as 0.0),
            // the fee is not patched, audited or counted. "updated" therefore reports only fees
            // whose surcharge actually changed.
            if (updated["surcharge"] == fee.data.value("surcharge", json(0.0)))
                continue;
            call.services.documents.patch(records::kFees, fee.id, {{"surcharge", updated["surcharge"]}});
            audit::record(call, {building.id, audit::kFee, fee.id, audit::kUpdate,
                                 audit::changes(fee.data, updated, {"surcharge"})});
            ++changed;
        }
        // A higher bill may take more of the units' credit.
        ledger::settle(call.services.documents, scope, today);
    });
    // The count covers patched fees only, not every overdue fee.
    sendJson(call.res, {{"updated", changed}});
}

} // namespace

// All four routes sit under the building path, so {buildingId} is available to adminBuilding in
// each handler.
void registerPenaltyRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/fees/penalty-rules", listRules)
        .post("/buildings/{buildingId}/fees/penalty-rules", createRule)
        .patch("/buildings/{buildingId}/fees/penalty-rules/{ruleId}", switchRule)
        .post("/buildings/{buildingId}/fees/apply-surcharges", applySurcharges);
}

} // namespace kavelo::server
