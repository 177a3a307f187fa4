// A building's collections (administrators of the building):
//   GET/POST /buildings/{b}/collections/reminder-rules and
//   PATCH …/reminder-rules/{r} (isActive);
//   GET /buildings/{b}/collections/commitments, the residents' requests to
//   pay their debt in instalments, and their changes:
//   PATCH …/commitments/{c}/review (APPROVE: PENDING → ACTIVE; REJECT:
//   PENDING → REJECTED with a reason), PATCH …/commitments/{c}/cancel
//   (PENDING or ACTIVE → CANCELLED) and
//   POST …/commitments/installments/{i}/pay, which records an instalment of
//   an ACTIVE commitment as paid and fulfils the commitment once every
//   instalment is paid. The instalment's money is a payment for the unit
//   (records::kUnitPayments): it pays the unit's unpaid fees oldest first,
//   and what they do not need stays as the unit's credit (Ledger.h).
// An instalment reads "OVERDUE" once its due date has passed unpaid; the
// daily run (CollectionRun.h) then marks its commitment BREACHED.
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "Fees.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;

// Limit on messageTemplate, measured in bytes by size().
constexpr std::size_t kMaxTemplateLength = 500;
// Stored when messageTemplate is absent or empty.
const char *const kDefaultTemplate = "Tu cuota de {{amount}} vence el {{dueDate}}.";
const char *const kCommitmentNotFound = "Compromiso no encontrado";

// ---- reminder rules ----

void listReminderRules(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, buildingrecords::toList(call.services.documents.list(records::kReminderRules,
                                                                            buildingrecords::scopeOf(building))));
}

// Requires a non-empty array of "IN_APP" or "EMAIL" and drops repeats while keeping the first
// order. For example, ["EMAIL","IN_APP","EMAIL"] becomes ["EMAIL","IN_APP"].
json channelsOf(const json &body)
{
    const auto it = body.find("channels");
    if (it == body.end() || !it->is_array() || it->empty())
        throw HttpError(400, "El nombre y al menos un canal son obligatorios");
    json channels = json::array();
    for (const json &c : *it) {
        if (!c.is_string() || (c != "IN_APP" && c != "EMAIL"))
            throw HttpError(400, "Canal inválido");
        if (std::find(channels.begin(), channels.end(), c) == channels.end())
            channels.push_back(c);
    }
    return channels;
}

void createReminderRule(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    // A name of at most 100 characters is required. Its missing-field message is shared with
    // channelsOf.
    const std::string name = requireText(body, "name", "El nombre y al menos un canal son obligatorios", 100);
    const std::string trigger = optionalString(body, "trigger").value_or("");
    // "trigger" is effectively required, because an absent value becomes "" and fails this check.
    if (trigger != "BEFORE_DUE" && trigger != "AFTER_DUE")
        throw HttpError(400, "Momento del recordatorio inválido");
    // Must lie between 0 and 365 when given. When absent it is stored as 0.
    const auto offset = optionalInteger(body, "offsetDays", 0, 365, "Días inválidos");
    json channels = channelsOf(body);
    // The length is checked before the default is applied, so an empty template always passes.
    std::string messageTemplate = optionalString(body, "messageTemplate").value_or("");
    if (messageTemplate.size() > kMaxTemplateLength)
        throw HttpError(400, "El mensaje es demasiado largo");
    if (messageTemplate.empty())
        messageTemplate = kDefaultTemplate;
    const Document rule = call.services.documents.create(
        records::kReminderRules, buildingrecords::scopeOf(building),
        {{"name", name}, {"trigger", trigger}, {"offsetDays", offset.value_or(0)}, {"channels", std::move(channels)},
         {"messageTemplate", messageTemplate}, {"isActive", true}},
        "rmr");
    sendJson(call.res, rule.toJson(), 201);
}

void switchReminderRule(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const auto active = body.find("isActive");
    // Only a JSON boolean is accepted, so "true" as a string or 1 answers 400.
    if (active == body.end() || !active->is_boolean())
        throw HttpError(400, "El campo \"isActive\" debe ser verdadero o falso");
    // The body is validated first, so a bad body answers 400 even for an unknown rule.
    const Document rule = buildingrecords::requireInBuilding(call, records::kReminderRules, building,
                                                           call.param("ruleId"), "Regla no encontrada");
    sendJson(call.res, call.services.documents.patch(records::kReminderRules, rule.id,
                                                     {{"isActive", active->get<bool>()}})
                           ->toJson());
}

// ---- commitments ----

json clientCommitment(const Document &c, const std::string &limaToday)
{
    // Unpaid instalment statuses are computed when read, not stored. The first 10 characters of
    // dueDate are compared as text with today's Lima date: a due date one day before today reads
    // "OVERDUE", and today itself reads "PENDING". "PAID" is left as stored.
    json out = c.toJson();
    for (json &i : out["installments"]) {
        if (i.value("status", std::string()) != "PAID")
            i["status"] = i.value("dueDate", std::string()).substr(0, 10) < limaToday ? "OVERDUE" : "PENDING";
    }
    return out;
}

void listCommitments(Call &call)
{
    const Building building = adminBuilding(call);
    // Taken once, so every commitment in the list is judged against the same day.
    const std::string today = clock::limaToday();
    json list = json::array();
    for (const Document &c : call.services.documents.list(records::kCommitments, buildingrecords::scopeOf(building)))
        list.push_back(clientCommitment(c, today));
    sendJson(call.res, list);
}

// Moves a commitment from one of `from` to `to` (with the extra fields), in
// one transaction; 409 `refused` from any other status.
void moveCommitment(Call &call, std::initializer_list<const char *> from, const std::string &to, json fields,
                    const std::string &refused)
{
    // The status is read and the patch written inside one transaction. A missing status reads as
    // "" and matches no entry in from.
    const Building building = adminBuilding(call);
    call.services.db.transaction([&] {
        const Document c = buildingrecords::requireInBuilding(call, records::kCommitments, building,
                                                            call.param("commitmentId"), kCommitmentNotFound);
        const std::string status = c.data.value("status", std::string());
        if (std::none_of(from.begin(), from.end(), [&](const char *s) { return status == s; }))
            throw HttpError(409, refused);
        // Overrides any "status" a caller put in fields.
        fields["status"] = to;
        call.services.documents.patch(records::kCommitments, c.id, fields);
    });
    // The reply carries only the new status, not the whole commitment.
    sendJson(call.res, {{"status", to}});
}

void reviewCommitment(Call &call)
{
    const json body = bodyObject(call.req);
    // An absent action becomes "" and ends in the 400 below.
    const std::string action = optionalString(body, "action").value_or("");
    if (action == "APPROVE") {
        moveCommitment(call, {"PENDING"}, "ACTIVE", {{"reviewedAt", clock::nowIso()}},
                       "El compromiso ya fue revisado");
    } else if (action == "REJECT") {
        // The reason, at most 300 characters, is validated before the commitment is read. A
        // missing reason answers 400 even for a commitment that is already reviewed.
        const std::string reason = requireText(body, "rejectionReason", "Indica el motivo del rechazo", 300);
        moveCommitment(call, {"PENDING"}, "REJECTED", {{"reviewedAt", clock::nowIso()}, {"rejectionReason", reason}},
                       "El compromiso ya fue revisado");
    } else {
        throw HttpError(400, "Acción inválida");
    }
}

void cancelCommitment(Call &call)
{
    // The only move that starts from two statuses.
    moveCommitment(call, {"PENDING", "ACTIVE"}, "CANCELLED", {{"cancelledAt", clock::nowIso()}},
                   "Solo se puede cancelar un compromiso pendiente o activo");
}

void payInstallment(Call &call)
{
    // The same checks as adminBuilding, written out so that ctx stays available for
    // "registeredBy".
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    const DocumentScope scope = buildingrecords::scopeOf(building);
    const json body = bodyObject(call.req);
    // Both the date and the payment method are validated before any commitment is touched.
    const std::string date = fees::requireDate(body, "paymentDate", "Fecha de pago inválida (usa AAAA-MM-DD)");
    const std::string method = optionalString(body, "method").value_or("");
    if (!fees::isPaymentMethod(method))
        throw HttpError(400, "Medio de pago inválido");
    const std::string installmentId = call.param("installmentId");
    call.services.db.transaction([&] {
        // Scans every commitment of the building for the instalment id, and the first match is
        // used.
        for (const Document &c : call.services.documents.list(records::kCommitments, scope)) {
            json installments = c.data.value("installments", json::array());
            const auto it = std::find_if(installments.begin(), installments.end(), [&](const json &i) {
                return i.value("id", std::string()) == installmentId;
            });
            if (it == installments.end())
                continue;
            // Checked before the commitment's status, so a paid instalment of a cancelled
            // commitment reports "already paid".
            if (it->value("status", std::string()) == "PAID")
                throw HttpError(409, "Esta cuota del compromiso ya fue pagada");
            if (c.data.value("status", std::string()) != "ACTIVE")
                throw HttpError(409, "El compromiso no está activo");
            // The payment amount is the instalment's amount rounded to cents, or 0 when it is
            // absent. The payment links back to both the commitment and the instalment.
            const Document paid = call.services.documents.create(
                records::kUnitPayments, scope,
                {{"unitId", c.data.value("unitId", std::string())},
                 {"unit", c.data.value("unit", json::object())},
                 {"amount", fees::roundCents(it->value("amount", 0.0))},
                 {"paymentDate", date},
                 {"method", method},
                 {"commitmentId", c.id},
                 {"installmentId", installmentId},
                 {"registeredBy", {{"id", ctx.user.id}, {"name", ctx.user.name}, {"lastName", ctx.user.lastName}}},
                 {"voided", false}},
                "upy");
            (*it)["status"] = "PAID";
            (*it)["paymentDate"] = date;
            (*it)["method"] = method;
            (*it)["paymentId"] = paid.id;
            // Counted over the updated array, which includes this instalment. With three
            // instalments, two paid earlier, paying the third sets "FULFILLED".
            const bool allPaid = std::all_of(installments.begin(), installments.end(), [](const json &i) {
                return i.value("status", std::string()) == "PAID";
            });
            json fields = {{"installments", installments}};
            if (allPaid)
                fields["status"] = "FULFILLED";
            call.services.documents.patch(records::kCommitments, c.id, fields);
            // Runs after the payment is created and inside the same transaction, so the settlement
            // sees the new payment.
            ledger::settle(call.services.documents, scope, clock::limaToday());
            return;
        }
        // Reached when no commitment of the building holds the id. Nothing has been created by
        // this point.
        throw HttpError(404, "Cuota del compromiso no encontrada");
    });
    // The reply echoes the instalment id, not the payment id.
    sendJson(call.res, {{"id", installmentId}, {"status", "PAID"}});
}

} // namespace

void registerCollectionRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/collections/reminder-rules", listReminderRules)
        .post("/buildings/{buildingId}/collections/reminder-rules", createReminderRule)
        .patch("/buildings/{buildingId}/collections/reminder-rules/{ruleId}", switchReminderRule)
        .get("/buildings/{buildingId}/collections/commitments", listCommitments)
        .patch("/buildings/{buildingId}/collections/commitments/{commitmentId}/review", reviewCommitment)
        .patch("/buildings/{buildingId}/collections/commitments/{commitmentId}/cancel", cancelCommitment)
        .post("/buildings/{buildingId}/collections/commitments/installments/{installmentId}/pay", payInstallment);
}

} // namespace kavelo::server
