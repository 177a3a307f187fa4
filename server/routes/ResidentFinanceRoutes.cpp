// What a resident reads of his own finances, in the request's company: GET
// /me/fees (the fees of the units he lives in), PATCH /me/fees/{f}/receipt
// (the photo of his payment receipt), GET /me/payment-methods (the active
// ways to pay of his buildings) and GET /me/meter-readings (of his units).
#include "Routes.h"

#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "PublicUrl.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "WebUrl.h"

#include <set>

namespace kavelo::server {

namespace {

// Holds the request's company and the ids of the caller's units and buildings. They are kept in
// sets for the membership tests made by every handler here; residenceOf fills it.
struct Residence {
    std::string companyId;
    std::set<std::string> unitIds;
    std::set<std::string> buildingIds;
};

Residence residenceOf(Call &call)
{
    // The session and company checks come first, so a call without a company fails before any
    // query. A unit or building reached through several residencies appears only once in its set.
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    Residence r{company.id, {}, {}};
    for (std::string &id : residents::unitIdsOf(call.services.db, ctx.user.id, company.id))
        r.unitIds.insert(std::move(id));
    for (std::string &id : residents::buildingIdsOf(call.services.db, ctx.user.id, company.id))
        r.buildingIds.insert(std::move(id));
    return r;
}

// Documents of the company tied to one of the resident's units.
std::vector<Document> ofMyUnits(Call &call, const Residence &r, const char *collection)
{
    DocumentScope scope;
    scope.companyId = r.companyId;
    std::vector<Document> out;
    for (Document &d : call.services.documents.list(collection, scope)) {
        if (r.unitIds.count(d.data.value("unitId", std::string())))
            out.push_back(std::move(d));
    }
    return out;
}

// The books of the resident's units.
ledger::Books booksOf(Call &call, const Residence &r, const std::vector<Document> &fees)
{
    // The books are built from the given fees and only the caller's own unit payments, dated today
    // by clock::limaToday.
    return ledger::compute(fees, ofMyUnits(call, r, records::kUnitPayments), clock::limaToday());
}

// Each fee is rendered with the status and figures its books give it, using the public base URL
// for its links.
void myFees(Call &call)
{
    const Residence r = residenceOf(call);
    const std::vector<Document> fees = ofMyUnits(call, r, records::kFees);
    const ledger::Books books = booksOf(call, r, fees);
    json list = json::array();
    for (const Document &fee : fees)
        list.push_back(fees::clientJson(fee, books.fee(fee), call.services.publicBaseUrl));
    sendJson(call.res, list);
}

// The receipt URL is validated and required before the transaction opens. Inside it, the fee must
// exist, belong to the company and sit on one of the caller's units. All three failures give the
// same 404. A PAID fee gets 409.
void attachReceipt(Call &call)
{
    const Residence r = residenceOf(call);
    const json body = bodyObject(call.req);
    const auto url = webUrl(body, "receiptUrl", "URL de comprobante inválida");
    if (!url)
        throw HttpError(400, "El comprobante es obligatorio");
    Database &db = call.services.db;
    db.transaction([&] {
        const auto fee = call.services.documents.get(records::kFees, call.param("feeId"));
        if (!fee || fee->scope.companyId != r.companyId || !r.unitIds.count(fee->data.value("unitId", std::string())))
            throw HttpError(404, "Cuota no encontrada");
        // The paid check rebuilds the books over all of the caller's fees inside the transaction,
        // so the status matches the data being patched.
        if (booksOf(call, r, ofMyUnits(call, r, records::kFees)).fee(*fee).status == "PAID")
            throw HttpError(409, "La cuota ya está pagada");
        // receipt and receiptAt are overwritten, so a second upload replaces the first one.
        call.services.documents.patch(records::kFees, fee->id, {{"receipt", *url}, {"receiptAt", clock::nowIso()}});
    });
    sendJson(call.res, {{"message", "Comprobante enviado"}});
}

// Keeps only the company's payment methods that are scoped to a building the caller lives in and
// are active; a missing isActive counts as active. Methods without a building scope are never
// listed. imageUrl is resolved against the public base URL.
void myPaymentMethods(Call &call)
{
    const Residence r = residenceOf(call);
    DocumentScope scope;
    scope.companyId = r.companyId;
    json list = json::array();
    for (const Document &m : call.services.documents.list(records::kPaymentMethods, scope)) {
        if (m.scope.buildingId && r.buildingIds.count(*m.scope.buildingId) && m.data.value("isActive", true))
        {
            json item = m.toJson();
            publicurl::resolve(item, "imageUrl", call.services.publicBaseUrl);
            list.push_back(std::move(item));
        }
    }
    sendJson(call.res, list);
}

void myReadings(Call &call)
{
    const Residence r = residenceOf(call);
    std::map<std::string, std::string> serviceNames;
    DocumentScope scope;
    scope.companyId = r.companyId;
    for (const Document &s : call.services.documents.list(records::kServices, scope))
        serviceNames.emplace(s.id, s.data.value("name", std::string()));
    std::vector<Document> readings = ofMyUnits(call, r, records::kMeterReadings);
    // Newest period first.
    std::stable_sort(readings.begin(), readings.end(), [](const Document &a, const Document &b) {
        // The sort key is year*100+month: 2024/3 gives 202403 and 2023/12 gives 202312, so March
        // 2024 comes first. stable_sort keeps the stored order within one period.
        return a.data.value("year", 0) * 100 + a.data.value("month", 0) > b.data.value("year", 0) * 100 + b.data.value("month", 0);
    });
    json list = json::array();
    for (const Document &d : readings) {
        const std::string serviceId = d.data.value("serviceId", std::string());
        json item = {{"id", d.id},
                        {"month", d.data.value("month", 0)},
                        {"year", d.data.value("year", 0)},
                        {"previousReading", d.data.value("previousReading", 0.0)},
                        {"currentReading", d.data.value("currentReading", 0.0)},
                        {"consumption", d.data.value("consumption", 0.0)},
                        {"photoUrl", d.data.value("photoUrl", json(nullptr))},
                        {"unit", d.data.value("unit", json::object())},
                        {"service", {{"id", serviceId}, {"name", serviceNames[serviceId]}}}};
        publicurl::resolve(item, "photoUrl", call.services.publicBaseUrl);
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

} // namespace

void registerResidentFinanceRoutes(Router &router)
{
    router.get("/me/fees", myFees)
        .patch("/me/fees/{feeId}/receipt", attachReceipt)
        .get("/me/payment-methods", myPaymentMethods)
        .get("/me/meter-readings", myReadings);
}

} // namespace kavelo::server
