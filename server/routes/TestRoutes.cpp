// /__test endpoints, served only with --test-controls: fault injection and
// direct changes that tests need (company status, token expiry, the clock, a
// payment commitment for a unit).
#include "Routes.h"

#include "Clock.h"
#include "Companies.h"
#include "Crypto.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "FaultQueue.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"
#include "TokenService.h"

namespace kavelo::server {

namespace {

// Returns the shared fault queue. When the services hold none, the fault endpoints answer 404, as
// an unknown route would.
FaultQueue &faults(Call &call)
{
    if (!call.services.faults)
        throw HttpError(404, "Recurso no encontrado");
    return *call.services.faults;
}

void queueFault(Call &call)
{
    Fault fault = Fault::fromJson(bodyObject(call.req));
    // The echo is taken before the move, because the local Fault is handed over to the queue on
    // the next line.
    json echo = fault.toJson();
    faults(call).push(std::move(fault));
    sendJson(call.res, echo, 201);
}

void listFaults(Call &call)
{
    sendJson(call.res, {{"faults", faults(call).toJson()}});
}

void clearFaults(Call &call)
{
    faults(call).clear();
    sendJson(call.res, {{"message", "Cola de fallos vacía"}});
}

// Patches a company found by its subdomain: status and block note together, then features merged
// key by key. It then answers with the re-read tenant info.
void updateCompany(Call &call)
{
    Database &db = call.services.db;
    // Unlike the public lookup, the subdomain is used exactly as given, without trimming or
    // lowercasing.
    auto company = companies::bySubdomain(db, call.param("subdomain"));
    if (!company)
        throw HttpError(404, "Empresa no encontrada");
    const json body = bodyObject(call.req);
    // Either field alone is enough: the missing one keeps the company's current value, so sending
    // only blockNote keeps the status.
    if (body.contains("status") || body.contains("blockNote")) {
        const std::string status = body.contains("status") ? requireString(body, "status") : company->status;
        if (status.empty())
            throw HttpError(400, "\"status\" inválido");
        const std::optional<std::string> note = body.contains("blockNote") ? optionalString(body, "blockNote")
                                                                           : company->blockNote;
        companies::updateStatus(db, company->id, status, note);
    }
    if (body.contains("features")) {
        const json &features = body["features"];
        if (!features.is_object())
            throw HttpError(400, "\"features\" debe ser un objeto");
        // This is a shallow merge: keys sent replace or add top-level entries and keys not sent
        // stay, so {a:1,b:2} patched with {b:3} gives {a:1,b:3}.
        json merged = company->features;
        for (const auto &[key, value] : features.items())
            merged[key] = value;
        companies::updateFeatures(db, company->id, merged);
    }
    // Re-reads the company by id so the response shows both updates, not the stale copy loaded
    // above.
    sendJson(call.res, companies::byId(db, company->id)->tenantInfoJson());
}

void expireAccessTokens(Call &call)
{
    call.services.tokens.expireAllAccessTokens();
    sendJson(call.res, {{"message", "Tokens de acceso vencidos"}});
}

// {"shiftSeconds": n}: the server's clock runs n seconds ahead of the real one
// (0 puts it back).
void shiftClock(Call &call)
{
    // The bounds passed are ten 365-day years either way, 10·365·86400 = 315,360,000 seconds.
    const auto shift = optionalInteger(bodyObject(call.req), "shiftSeconds", -(10LL * 365 * 86400),
                                       10LL * 365 * 86400, "\"shiftSeconds\" inválido");
    // An empty result is rejected, so the field is required even though it is parsed as optional.
    if (!shift)
        throw HttpError(400, "\"shiftSeconds\" es obligatorio");
    clock::shiftForTests(*shift);
    sendJson(call.res, {{"shiftSeconds", *shift}});
}

// {"unitId", "status" (default ACTIVE), "installments": [{"amount", "dueDate"}]}:
// a payment commitment of the unit, as if its resident had asked for it.
void createCommitment(Call &call)
{
    const json body = bodyObject(call.req);
    Database &db = call.services.db;
    // The building and company come from the join, so the commitment's scope follows where the
    // unit really is. An unknown unitId gives 404.
    const auto unit = db.queryOne("SELECT u.id, u.number, u.building_id, b.company_id FROM units u"
                                  " JOIN buildings b ON b.id = u.building_id WHERE u.id = ?",
                                  {requireString(body, "unitId")});
    if (!unit)
        throw HttpError(404, "Unidad no encontrada");
    const auto list = body.find("installments");
    // A missing key, a non-array or an empty array all fail, so a commitment needs at least one
    // installment.
    if (list == body.end() || !list->is_array() || list->empty())
        throw HttpError(400, "\"installments\" debe ser una lista");
    json installments = json::array();
    double total = 0;
    for (const json &i : *list) {
        if (!i.is_object())
            throw HttpError(400, "Cuota inválida");
        const double amount = fees::requireAmount(i, "amount", false, "Monto de cuota inválido");
        // Installments are numbered from 1 in request order: size() is read before the push, so
        // the first gets 1 and the second 2.
        installments.push_back({{"id", crypto::newId("ins")},
                                {"installmentNo", installments.size() + 1},
                                {"amount", amount},
                                {"dueDate", fees::requireDate(i, "dueDate", "Fecha de cuota inválida")},
                                {"status", "PENDING"}});
        // The total sums the parsed amounts, so 100.10 + 200.25 gives 300.35, which is rounded to
        // cents when stored.
        total += amount;
    }
    DocumentScope scope;
    scope.companyId = unit->text("company_id");
    scope.buildingId = unit->text("building_id");
    // The document gets a company and building scope but no owner. requestedBy carries a null id
    // because no real user asked.
    const Document c = call.services.documents.create(
        records::kCommitments, scope,
        {{"unitId", unit->text("id")},
         {"unit", {{"id", unit->text("id")}, {"number", unit->text("number")}}},
         {"requestedBy", {{"id", nullptr}, {"name", "Residente"}, {"lastName", "de prueba"}}},
         {"status", optionalString(body, "status").value_or("ACTIVE")},
         {"totalAmount", fees::roundCents(total)},
         {"rejectionReason", nullptr},
         {"installments", std::move(installments)}},
        "cmt");
    sendJson(call.res, c.toJson(), 201);
}

void listDocuments(Call &call)
{
    json items = json::array();
    // Lists the raw documents of whatever collection the path names, mapping each absent scope
    // part to JSON null.
    for (const Document &d : call.services.documents.list(call.param("collection"))) {
        items.push_back({{"id", d.id}, {"companyId", d.scope.companyId ? json(*d.scope.companyId) : json(nullptr)},
                         {"buildingId", d.scope.buildingId ? json(*d.scope.buildingId) : json(nullptr)},
                         {"ownerId", d.scope.ownerId ? json(*d.scope.ownerId) : json(nullptr)}, {"data", d.data}});
    }
    sendJson(call.res, {{"data", std::move(items)}});
}

} // namespace

void registerTestRoutes(Router &router)
{
    router.post("/__test/faults", queueFault)
        .get("/__test/faults", listFaults)
        .del("/__test/faults", clearFaults)
        .patch("/__test/companies/{subdomain}", updateCompany)
        .post("/__test/expire-access-tokens", expireAccessTokens)
        .post("/__test/clock", shiftClock)
        .post("/__test/commitments", createCommitment)
        .get("/__test/documents/{collection}", listDocuments);
}

} // namespace kavelo::server
