// Fees of a building and their payments (administrators of the building):
//   GET/POST /buildings/{b}/fees, POST /buildings/{b}/fees/bulk (one fee per
//   unit), GET/POST /buildings/{b}/fees/{f}/payments,
//   PATCH /buildings/{b}/fees/{f}/payments/{p}/void.
// A fee takes payments until it is paid: one on a PAID fee is refused, and
// what a payment brings beyond the fee's balance becomes the unit's credit,
// which pays its other fees (Ledger.h). Every write settles the stored
// statuses; reads show the status of today.
#include "Routes.h"

#include "AuditLog.h"
#include "BuildingRecords.h"
#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "Fees.h"
#include "FinanceUnits.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "PublicUrl.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WebUrl.h"

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

// Maximum description length passed to requireText; feeInput applies it to single and bulk
// creation alike.
constexpr std::size_t kMaxDescriptionLength = 200;
// Longest trimmed operation number a payment may carry; a longer one answers 400 rather than being
// cut.
constexpr std::size_t kMaxOperationLength = 60;


// Message for the error requireInBuilding raises when the fee id in the path is not a fee of the
// building; the three payment handlers share it.
const char *const kFeeNotFound = "Cuota no encontrada";

using buildingrecords::adminBuilding;

// Builds the stored body of a new fee: the unit appears both as unitId and as an {id, number}
// object, the surcharge starts at 0, there is no receipt and the payment list is empty. The
// initial status comes from fees::statusOf applied to this data and the date from
// clock::limaToday().
json feeData(const FinanceUnit &unit, const std::string &description, double amount, const std::string &dueDate)
{
    json data = {{"unitId", unit.id},
                 {"unit", {{"id", unit.id}, {"number", unit.number}}},
                 {"description", description},
                 {"amount", amount},
                 {"surcharge", 0.0},
                 {"dueDate", dueDate},
                 {"receipt", nullptr},
                 {"payments", json::array()}};
    data["status"] = fees::statusOf(data, clock::limaToday());
    return data;
}

void listFees(Call &call)
{
    const Building building = adminBuilding(call);
    const DocumentScope scope = buildingrecords::scopeOf(building);
    // ledger::compute takes all the building's fees, its unit payments and the day, and writes
    // nothing; books.fee gives each fee's figures, which clientJson merges into the answer.
    const std::vector<Document> all = call.services.documents.list(records::kFees, scope);
    const ledger::Books books =
        ledger::compute(all, call.services.documents.list(records::kUnitPayments, scope), clock::limaToday());
    json list = json::array();
    for (const Document &fee : all)
        list.push_back(fees::clientJson(fee, books.fee(fee), call.services.publicBaseUrl));
    sendJson(call.res, list);
}

// Fields that single and bulk creation share; feeInput validates them together before anything is
// written.
struct FeeInput {
    std::string description;
    double amount = 0;
    std::string dueDate;
};

// Reads description, amount and due date in that order, so the first invalid field ends the
// request with its own message.
FeeInput feeInput(const json &body)
{
    FeeInput in;
    in.description = requireText(body, "description", "La descripción es obligatoria", kMaxDescriptionLength);
    in.amount = fees::requireAmount(body, "amount", true, "Monto inválido");
    in.dueDate = fees::requireDate(body, "dueDate", "Fecha de vencimiento inválida (usa AAAA-MM-DD)");
    return in;
}

void createFee(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string unitId = requireText(body, "unitId", "Selecciona una unidad", 100);
    const FeeInput in = feeInput(body);
    // The unit must belong to the building; otherwise the answer is 400, and nothing is written.
    const auto unit = financeunits::inBuilding(call.services.db, building.id, unitId);
    if (!unit)
        throw HttpError(400, "La unidad no pertenece al edificio");
    const DocumentScope scope = buildingrecords::scopeOf(building);
    json answer;
    // Creation, audit entry, settling and the re-read all run inside one db.transaction, so the
    // answer is built from the same writes that settle made.
    call.services.db.transaction([&] {
        Document fee = call.services.documents.create(records::kFees, scope,
                                                      feeData(*unit, in.description, in.amount, in.dueDate), "fee");
        audit::record(call,
                      {building.id, audit::kFee, fee.id, audit::kCreate, audit::created(fee.data, audit::kFeeFields)});
        // The unit's credit may pay it at once.
        const std::string today = clock::limaToday();
        ledger::settle(call.services.documents, scope, today);
        // The fee is read again after settle because settling may change its stored fields; the
        // document returned by create would show them as they were before.
        fee = *call.services.documents.get(records::kFees, fee.id);
        // The books are loaded for this unit only (unit->id) to give the new fee's figures.
        answer = fees::clientJson(fee, ledger::load(call.services.documents, scope, today, unit->id).fee(fee),
                                  call.services.publicBaseUrl);
    });
    sendJson(call.res, answer, 201);
}

void createBulk(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const FeeInput in = feeInput(body);
    // Month and year are read as optional integers so their ranges (1..12, 2000..2100) are
    // checked, but the next test makes both required: a missing one answers 400.
    const auto month = optionalInteger(body, "month", 1, 12, "Mes inválido");
    const auto year = optionalInteger(body, "year", 2000, 2100, "Año inválido");
    if (!month || !year)
        throw HttpError(400, "Mes y año son obligatorios");
    Database &db = call.services.db;
    std::size_t created = 0;
    db.transaction([&] {
        // The unit list is read inside the transaction, so the units that get a fee are those
        // present when the writes happen; a building with no units answers 400 before any fee is
        // created.
        const std::vector<FinanceUnit> units = financeunits::ofBuilding(db, building.id);
        if (units.empty())
            throw HttpError(400, "El edificio no tiene unidades");
        for (const FinanceUnit &unit : units) {
            json data = feeData(unit, in.description, in.amount, in.dueDate);
            // Each bulk fee is tagged with month and year, which single creation does not store.
            data["month"] = *month;
            data["year"] = *year;
            const Document fee = call.services.documents.create(records::kFees, buildingrecords::scopeOf(building),
                                                                std::move(data), "fee");
            audit::record(call,
                          {building.id, audit::kFee, fee.id, audit::kCreate, audit::created(fee.data, audit::kFeeFields)});
        }
        // Counts units, since the loop creates one fee for each; settle runs once after all of
        // them, so the whole batch is settled together.
        created = units.size();
        ledger::settle(call.services.documents, buildingrecords::scopeOf(building), clock::limaToday());
    });
    sendJson(call.res, {{"created", created}}, 201);
}

void listPayments(Call &call)
{
    const Building building = adminBuilding(call);
    const Document fee = buildingrecords::requireInBuilding(call, records::kFees, building, call.param("feeId"), kFeeNotFound);
    // Payments are returned as stored in the fee, voided ones included, with no ledger figures;
    // only evidenceUrl is rewritten against the public base URL.
    json payments = fee.data.value("payments", json::array());
    for (json &p : payments)
        publicurl::resolve(p, "evidenceUrl", call.services.publicBaseUrl);
    sendJson(call.res, payments);
}

void registerPayment(Call &call)
{
    // The session is opened here rather than through adminBuilding because the user is needed for
    // registeredBy.
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    const json body = bodyObject(call.req);
    // The payment is fully built and validated before the transaction, so a bad field answers 400
    // without touching the fee.
    json payment = {{"id", crypto::newId("pay")},
                    {"amount", fees::requireAmount(body, "amount", false, "El monto debe ser mayor que cero")},
                    {"paymentDate", fees::requireDate(body, "paymentDate", "Fecha de pago inválida (usa AAAA-MM-DD)")}};
    // A missing method becomes an empty string, which then goes through the same isPaymentMethod
    // check.
    const std::string method = optionalString(body, "method").value_or("");
    if (!fees::isPaymentMethod(method))
        throw HttpError(400, "Medio de pago inválido");
    payment["method"] = method;
    // A blank or whitespace-only operation number is dropped rather than stored; the stored value
    // is the trimmed text.
    if (const auto op = optionalString(body, "operationNumber"); op && !text::trim(*op).empty()) {
        if (text::trim(*op).size() > kMaxOperationLength)
            throw HttpError(400, "Número de operación demasiado largo");
        payment["operationNumber"] = text::trim(*op);
    }
    if (const auto url = webUrl(body, "evidenceUrl", "URL de evidencia inválida"))
        payment["evidenceUrl"] = *url;
    payment["registeredBy"] = {{"id", ctx.user.id}, {"name", ctx.user.name}, {"lastName", ctx.user.lastName}};
    payment["voided"] = false;
    payment["createdAt"] = clock::nowIso();

    Database &db = call.services.db;
    const DocumentScope scope = buildingrecords::scopeOf(building);
    db.transaction([&] {
        // The fee is fetched inside the transaction, and its status is computed for today from the
        // unit's books rather than read from the stored field.
        const Document fee = buildingrecords::requireInBuilding(call, records::kFees, building, call.param("feeId"),
                                                              kFeeNotFound);
        const std::string today = clock::limaToday();
        const std::string status =
            ledger::load(call.services.documents, scope, today, fees::unitIdOf(fee.data)).fee(fee).status;
        if (status == "PAID")
            throw HttpError(409, "La cuota ya está pagada");
        if (status == "CANCELLED")
            throw HttpError(409, "La cuota está anulada");
        // The payment is appended to a copy of the fee's array, and the whole array is written
        // back with patch.
        json payments = fee.data.value("payments", json::array());
        payments.push_back(payment);
        call.services.documents.patch(records::kFees, fee.id, {{"payments", payments}});
        audit::record(call, {building.id, audit::kPayment, payment["id"].get<std::string>(), audit::kCreate,
                             audit::created(payment, {"amount", "method", "paymentDate", "operationNumber"})});
        ledger::settle(call.services.documents, scope, today);
    });
    sendJson(call.res, payment, 201);
}

void voidPayment(Call &call)
{
    const Building building = adminBuilding(call);
    Database &db = call.services.db;
    json voided;
    db.transaction([&] {
        const Document fee = buildingrecords::requireInBuilding(call, records::kFees, building, call.param("feeId"),
                                                              kFeeNotFound);
        json payments = fee.data.value("payments", json::array());
        // target points into the local copy payments, which is patched back afterwards; the
        // pointer stays valid because nothing is added to the array after the loop.
        json *target = nullptr;
        for (json &p : payments) {
            if (p.is_object() && p.value("id", std::string()) == call.param("paymentId"))
                target = &p;
        }
        if (!target)
            throw HttpError(404, "Pago no encontrado");
        // Voiding only sets voided and voidedAt and keeps the payment in the array; voiding the
        // same payment twice answers 409.
        if (target->value("voided", false))
            throw HttpError(409, "El pago ya está anulado");
        // The payment is copied before the edit so audit::changes can compare the voided flag
        // before and after.
        const json before = *target;
        (*target)["voided"] = true;
        (*target)["voidedAt"] = clock::nowIso();
        audit::record(call, {building.id, audit::kPayment, call.param("paymentId"), audit::kVoid,
                             audit::changes(before, *target, {"voided"})});
        voided = *target;
        call.services.documents.patch(records::kFees, fee.id, {{"payments", payments}});
        ledger::settle(call.services.documents, buildingrecords::scopeOf(building), clock::limaToday());
    });
    sendJson(call.res, voided);
}

} // namespace

void registerFeeRoutes(Router &router)
{
    // Every path starts with buildingId, which the handlers resolve through adminBuilding or
    // buildings::requireAccess before any other lookup.
    router.get("/buildings/{buildingId}/fees", listFees)
        .post("/buildings/{buildingId}/fees", createFee)
        .post("/buildings/{buildingId}/fees/bulk", createBulk)
        .get("/buildings/{buildingId}/fees/{feeId}/payments", listPayments)
        .post("/buildings/{buildingId}/fees/{feeId}/payments", registerPayment)
        .patch("/buildings/{buildingId}/fees/{feeId}/payments/{paymentId}/void", voidPayment);
}

} // namespace kavelo::server
