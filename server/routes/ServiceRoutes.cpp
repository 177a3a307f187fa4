// A building's services (administrators of the building): GET/POST
// /buildings/{b}/services, PATCH …/services/{s} (isActive), and for one
// service and period (month, year) GET/POST …/services/{s}/readings (a unit's
// meter reading; the previous reading is the unit's latest of an earlier
// period, and a reading below it is refused unless marked "meterReset"; a
// second reading of the same unit and period replaces the first, keeping its
// previous reading when there is no earlier period; the unit's next reading
// then starts from it, and a reading above that next one is refused unless
// the next one is a meter reset), GET
// …/consumption-summary, GET/POST …/utility-receipts (the bill, or null; a
// second bill of the period replaces the first), POST …/preview (the split
// of a total, see Distribution.h) and POST …/generate (one fee per line of
// that split).
#include "Routes.h"

#include "AuditLog.h"
#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "Distribution.h"
#include "Fees.h"
#include "FinanceUnits.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "PublicUrl.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WebUrl.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kavelo::server {

namespace {

// The limit applies to the trimmed description that generate receives.
constexpr std::size_t kMaxDescriptionLength = 200;
const char *const kServiceNotFound = "Servicio no encontrado";

using buildingrecords::adminBuilding;

// A period as month and year. Zero means unset, and periodOfQuery and periodOfBody only return
// values within 1..12 and 2000..2100.
struct Period {
    int month = 0;
    int year = 0;
};

// A document without month or year reads as 0 and so never matches a validated period.
bool inPeriod(const json &data, const Period &p)
{
    return data.value("month", 0) == p.month && data.value("year", 0) == p.year;
}

// Both month and year must be in the query as whole integers. stoll throws invalid_argument or
// out_of_range, both subclasses of logic_error, and these become 400. A value such as "3x" fails
// because not every character was used. The range checks then run on the parsed numbers.
Period periodOfQuery(const Call &call)
{
    json query = json::object();
    for (const char *key : {"month", "year"}) {
        if (!call.req.has_param(key))
            throw HttpError(400, "Mes y año son obligatorios");
        try {
            std::size_t used = 0;
            const std::string value = call.req.get_param_value(key);
            const long long n = std::stoll(value, &used);
            if (used != value.size())
                throw HttpError(400, "Mes o año inválido");
            query[key] = n;
        } catch (const std::logic_error &) {
            throw HttpError(400, "Mes o año inválido");
        }
    }
    // Both keys were filled above, so optionalInteger has a value to range-check, and an
    // out-of-range value throws with its own message.
    return {int(*optionalInteger(query, "month", 1, 12, "Mes inválido")),
            int(*optionalInteger(query, "year", 2000, 2100, "Año inválido"))};
}

// Each field is range-checked when present before both are required. A body with month 13
// therefore gets "Mes inválido" even when the year is missing.
Period periodOfBody(const json &body)
{
    const auto month = optionalInteger(body, "month", 1, 12, "Mes inválido");
    const auto year = optionalInteger(body, "year", 2000, 2100, "Año inválido");
    if (!month || !year)
        throw HttpError(400, "Mes y año son obligatorios");
    return {int(*month), int(*year)};
}

// The service's units: every unit of the building, or the chosen ones.
std::vector<FinanceUnit> participantsOf(Database &db, const Building &building, const Document &service)
{
    std::vector<FinanceUnit> units = financeunits::ofBuilding(db, building.id);
    if (service.data.value("participantScope", std::string("ALL")) != "CUSTOM")
        return units;
    std::set<std::string> chosen;
    for (const json &id : service.data.value("unitIds", json::array())) {
        if (id.is_string())
            chosen.insert(id.get<std::string>());
    }
    std::erase_if(units, [&](const FinanceUnit &u) { return !chosen.count(u.id); });
    return units;
}

// Each unit's consumption of the period, by unit id.
std::map<std::string, double> consumptions(Call &call, const Building &building, const std::string &serviceId,
                                           const Period &period)
{
    std::map<std::string, double> out;
    for (const Document &r : call.services.documents.list(records::kMeterReadings, buildingrecords::scopeOf(building))) {
        if (r.data.value("serviceId", std::string()) == serviceId && inPeriod(r.data, period))
            out.emplace(r.data.value("unitId", std::string()), r.data.value("consumption", 0.0));
    }
    return out;
}

// Returns the first matching bill in list order, or nullopt when the service has no bill for that
// period.
std::optional<Document> billOf(Call &call, const Building &building, const std::string &serviceId, const Period &period)
{
    for (Document &bill : call.services.documents.list(records::kUtilityReceipts, buildingrecords::scopeOf(building))) {
        if (bill.data.value("serviceId", std::string()) == serviceId && inPeriod(bill.data, period))
            return std::move(bill);
    }
    return std::nullopt;
}

// Reads the service id from the path; a service outside this building gets 404 with the shared
// message.
Document requireService(Call &call, const Building &building)
{
    return buildingrecords::requireInBuilding(call, records::kServices, building, call.param("serviceId"),
                                            kServiceNotFound);
}

// The building's fees are listed once and counted per service. _count.fees therefore covers every
// period generated for a service.
void listServices(Call &call)
{
    const Building building = adminBuilding(call);
    const std::vector<Document> fees = call.services.documents.list(records::kFees, buildingrecords::scopeOf(building));
    // In the order they were defined, oldest first.
    std::vector<Document> services = call.services.documents.list(records::kServices, buildingrecords::scopeOf(building));
    // The list is reversed to show the oldest service first.
    std::reverse(services.begin(), services.end());
    json list = json::array();
    for (const Document &service : services) {
        json item = service.toJson();
        // The raw unitIds are replaced by participants, the resolved units with their numbers. For
        // an ALL service, that is every unit of the building.
        item.erase("unitIds");
        json participants = json::array();
        for (const FinanceUnit &u : participantsOf(call.services.db, building, service))
            participants.push_back({{"unitId", u.id}, {"unitNumber", u.number}});
        item["participants"] = std::move(participants);
        const auto generated = std::count_if(fees.begin(), fees.end(), [&](const Document &f) {
            return f.data.value("serviceId", std::string()) == service.id;
        });
        item["_count"] = {{"fees", generated}};
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

// name is required (at most 100 characters) and distributionMethod must be known. participantScope
// defaults to ALL. Only CUSTOM stores unitIds, and these must be a non-empty array of strings that
// are all units of the building.
void createService(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string name = requireText(body, "name", "El nombre es obligatorio", 100);
    const std::string method = optionalString(body, "distributionMethod").value_or("");
    if (!distribution::isKnownMethod(method))
        throw HttpError(400, "Método de distribución inválido");
    const std::string scope = optionalString(body, "participantScope").value_or("ALL");
    if (scope != "ALL" && scope != "CUSTOM")
        throw HttpError(400, "Alcance de participantes inválido");
    json data = {{"name", name}, {"distributionMethod", method}, {"participantScope", scope}, {"isActive", true}};
    if (scope == "CUSTOM") {
        const auto ids = body.find("unitIds");
        if (ids == body.end() || !ids->is_array() || ids->empty())
            throw HttpError(400, "Elige las unidades participantes");
        std::set<std::string> chosen;
        for (const json &id : *ids) {
            if (!id.is_string() || !financeunits::inBuilding(call.services.db, building.id, id.get<std::string>()))
                throw HttpError(400, "Una de las unidades no pertenece al edificio");
            chosen.insert(id.get<std::string>());
        }
        // The set removes duplicates, so the ids are stored as a sorted array with each unit once.
        data["unitIds"] = chosen;
    }
    const Document service = call.services.documents.create(records::kServices, buildingrecords::scopeOf(building),
                                                            std::move(data), "srv");
    audit::record(call, {building.id, audit::kService, service.id, audit::kCreate,
                         audit::created(service.data, {"name", "distributionMethod", "participantScope"})});
    sendJson(call.res, service.toJson(), 201);
}

// Adds up the period's consumption of participants only, so a reading of a unit outside the
// service is ignored. Participants without a reading are listed instead. The sum is rounded to
// three decimals.
void consumptionSummary(Call &call)
{
    const Building building = adminBuilding(call);
    const Document service = requireService(call, building);
    const Period period = periodOfQuery(call);
    const auto readings = consumptions(call, building, service.id, period);
    double sum = 0.0;
    json without = json::array();
    for (const FinanceUnit &u : participantsOf(call.services.db, building, service)) {
        const auto it = readings.find(u.id);
        if (it == readings.end())
            without.push_back({{"unitId", u.id}, {"unitNumber", u.number}});
        else
            sum += it->second;
    }
    sum = std::round(sum * 1000.0) / 1000.0;
    json out = {{"month", period.month}, {"year", period.year}, {"receipt", nullptr},
                {"sumIndividualConsumption", sum}, {"difference", nullptr}, {"unitsWithoutReading", without}};
    if (const auto bill = billOf(call, building, service.id, period)) {
        out["receipt"] = bill->toJson();
        // difference is the bill's totalConsumption minus the sum, also rounded. A total of 120.5
        // against a sum of 118.25 gives 2.25. It stays null when there is no bill or the bill's
        // total is not a number.
        if (const auto total = bill->data.find("totalConsumption"); total != bill->data.end() && total->is_number())
            out["difference"] = std::round((total->get<double>() - sum) * 1000.0) / 1000.0;
    }
    sendJson(call.res, out);
}

void utilityReceipt(Call &call)
{
    const Building building = adminBuilding(call);
    const Document service = requireService(call, building);
    const auto bill = billOf(call, building, service.id, periodOfQuery(call));
    // Answers JSON null rather than 404 when the period has no bill.
    sendJson(call.res, bill ? bill->toJson() : json(nullptr));
}

// Only isActive can change. The body is checked before the service is looked up, so a bad body
// gets 400 even for an unknown service.
void switchService(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const auto active = body.find("isActive");
    if (active == body.end() || !active->is_boolean())
        throw HttpError(400, "El campo \"isActive\" debe ser verdadero o falso");
    const Document service = requireService(call, building);
    const Document updated =
        *call.services.documents.patch(records::kServices, service.id, {{"isActive", active->get<bool>()}});
    audit::record(call, {building.id, audit::kService, service.id, audit::kUpdate,
                         audit::changes(service.data, updated.data, {"isActive"})});
    sendJson(call.res, updated.toJson());
}

// Turns a period into one ordered number, year*12+month. March 2024 gives 24291 and December 2023
// gives 24288, so later periods always compare greater.
int periodIndex(const json &data)
{
    return data.value("year", 0) * 12 + data.value("month", 0);
}

// The service's readings of a unit (all periods).
std::vector<Document> readingsOf(Call &call, const Building &building, const std::string &serviceId,
                                 const std::string &unitId)
{
    std::vector<Document> out;
    for (Document &r : call.services.documents.list(records::kMeterReadings, buildingrecords::scopeOf(building))) {
        if (r.data.value("serviceId", std::string()) == serviceId && r.data.value("unitId", std::string()) == unitId)
            out.push_back(std::move(r));
    }
    return out;
}

// The collection is reversed before filtering so the period's readings appear oldest first. Each
// photoUrl is resolved against the public base URL.
void listReadings(Call &call)
{
    const Building building = adminBuilding(call);
    const Document service = requireService(call, building);
    const Period period = periodOfQuery(call);
    std::vector<Document> readings = call.services.documents.list(records::kMeterReadings, buildingrecords::scopeOf(building));
    // Oldest first, as they were taken.
    std::reverse(readings.begin(), readings.end());
    json list = json::array();
    for (const Document &r : readings) {
        if (r.data.value("serviceId", std::string()) != service.id || !inPeriod(r.data, period))
            continue;
        json item = r.toJson();
        publicurl::resolve(item, "photoUrl", call.services.publicBaseUrl);
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

// The value must be a finite JSON number from 0 to 1e9. It is rounded to three decimals, so
// 12.34567 is stored as 12.346.
double requireReading(const json &body)
{
    const auto it = body.find("currentReading");
    if (it == body.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0
        || it->get<double>() > 1e9)
        throw HttpError(400, "La lectura actual debe ser un número mayor o igual a cero");
    return std::round(it->get<double>() * 1000.0) / 1000.0;
}

// Rounds the difference to three decimals to drop floating-point noise: 150.2 - 100.1 gives 50.1,
// not 50.099999….
double consumption(double previous, double current)
{
    return std::round((current - previous) * 1000.0) / 1000.0;
}

std::string readingText(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The body is fully validated before the transaction. Inside it, the service must be split by
// consumption and the unit must belong to the building. meterReset counts only when it is the
// boolean true.
void recordReading(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const Period period = periodOfBody(body);
    const std::string unitId = requireText(body, "unitId", "Selecciona una unidad", 100);
    const double current = requireReading(body);
    const std::string readingDate = fees::requireDate(body, "readingDate", "Fecha de lectura inválida (usa AAAA-MM-DD)");
    const auto photo = webUrl(body, "photoUrl", "URL de foto inválida");
    const auto reset = body.find("meterReset");
    const bool meterReset = reset != body.end() && reset->is_boolean() && reset->get<bool>();
    json saved;
    call.services.db.transaction([&] {
        const Document service = requireService(call, building);
        if (service.data.value("distributionMethod", std::string()) != distribution::kByConsumption)
            throw HttpError(409, "El servicio no se reparte por consumo");
        const auto unit = financeunits::inBuilding(call.services.db, building.id, unitId);
        if (!unit)
            throw HttpError(400, "La unidad no pertenece al edificio");
        // Uses the same year*12+month index as periodIndex, so the loop can compare the new period
        // with the stored ones.
        const int index = period.year * 12 + period.month;
        std::optional<Document> sameMonth;
        std::optional<Document> before;   // the latest of an earlier period
        std::optional<Document> after;    // the first of a later period
        // Sorts the unit's readings into this period, the closest earlier one and the closest
        // later one. If the period holds several readings, the last one listed is the one
        // replaced.
        for (Document &r : readingsOf(call, building, service.id, unitId)) {
            const int at = periodIndex(r.data);
            if (at == index)
                sameMonth = r;
            else if (at < index && (!before || at > periodIndex(before->data)))
                before = r;
            else if (at > index && (!after || at < periodIndex(after->data)))
                after = r;
        }
        // Without an earlier reading, a correction keeps the previous reading
        // the period had (the first reading of a meter starts from 0).
        const double previous = meterReset ? 0.0
                                : before   ? before->data.value("currentReading", 0.0)
                                : sameMonth ? sameMonth->data.value("previousReading", 0.0)
                                            : 0.0;
        // Example: the earlier period ended at 100, so 95 without meterReset is refused, while 95
        // with it is stored with consumption 95.
        if (current < previous)
            throw HttpError(400, "La lectura actual (" + readingText(current) + ") es menor que la anterior ("
                                     + readingText(previous)
                                     + "). Si el medidor se cambió o se reinició, regístrala como reinicio.");
        // The next period starts where this one ends, unless its meter was reset.
        const bool nextFollows = after && !after->data.value("meterReset", false);
        const double nextReading = nextFollows ? after->data.value("currentReading", 0.0) : 0.0;
        // Example: the next period reads 130, so 140 here is refused unless that next reading was
        // marked as a meter reset.
        if (nextFollows && nextReading < current)
            throw HttpError(400, "La lectura (" + readingText(current) + ") es mayor que la del período siguiente ("
                                     + readingText(nextReading) + ", " + std::to_string(after->data.value("month", 0))
                                     + "/" + std::to_string(after->data.value("year", 0))
                                     + "). Corrige primero esa lectura o regístrala como reinicio del medidor.");
        json data = {{"serviceId", service.id},
                     {"unitId", unit->id},
                     {"unit", {{"id", unit->id}, {"number", unit->number}}},
                     {"month", period.month},
                     {"year", period.year},
                     {"previousReading", previous},
                     {"currentReading", current},
                     {"consumption", consumption(previous, current)},
                     {"readingDate", readingDate},
                     {"meterReset", meterReset},
                     {"photoUrl", photo ? json(*photo) : json(nullptr)}};
        // A reading already in this period is overwritten in place and audited as an update;
        // otherwise a new one is created.
        if (sameMonth) {
            const Document updated = *call.services.documents.patch(records::kMeterReadings, sameMonth->id, data);
            audit::record(call, {building.id, audit::kMeterReading, updated.id, audit::kUpdate,
                                 audit::changes(sameMonth->data, updated.data, audit::kReadingFields)});
            saved = updated.toJson();
        } else {
            const Document created = call.services.documents.create(
                records::kMeterReadings, buildingrecords::scopeOf(building), std::move(data), "mrd");
            audit::record(call, {building.id, audit::kMeterReading, created.id, audit::kCreate,
                                 audit::created(created.data, audit::kReadingFields)});
            saved = created.toJson();
        }
        // Moves the next period's starting point to this reading and recomputes its consumption.
        // If the next reading is 130 and this one is 120, it becomes previous 120, consumption 10.
        // The patch is skipped when the starting point already matches.
        if (nextFollows && after->data.value("previousReading", 0.0) != current) {
            const Document updated = *call.services.documents.patch(
                records::kMeterReadings, after->id,
                {{"previousReading", current}, {"consumption", consumption(current, nextReading)}});
            audit::record(call, {building.id, audit::kMeterReading, updated.id, audit::kUpdate,
                                 audit::changes(after->data, updated.data, audit::kReadingFields)});
        }
    });
    // Answers 201 for both creation and replacement.
    sendJson(call.res, saved, 201);
}

// totalAmount is required. totalConsumption is optional: it is stored as null when absent or null,
// and otherwise must be finite and non-negative and is rounded to three decimals. receiptUrl is
// added only when given.
void recordUtilityReceipt(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const Period period = periodOfBody(body);
    const double total = fees::requireAmount(body, "totalAmount", false, "El importe es obligatorio");
    json data = {{"month", period.month}, {"year", period.year}, {"totalAmount", total}, {"totalConsumption", nullptr}};
    if (const auto c = body.find("totalConsumption"); c != body.end() && !c->is_null()) {
        if (!c->is_number() || !std::isfinite(c->get<double>()) || c->get<double>() < 0)
            throw HttpError(400, "Consumo total inválido");
        data["totalConsumption"] = std::round(c->get<double>() * 1000.0) / 1000.0;
    }
    if (const auto url = webUrl(body, "receiptUrl", "URL de recibo inválida"))
        data["receiptUrl"] = *url;
    json saved;
    call.services.db.transaction([&] {
        const Document service = requireService(call, building);
        data["serviceId"] = service.id;
        // The service is looked up inside the transaction, and a period that already has a bill is
        // patched instead of getting a second one.
        if (const auto bill = billOf(call, building, service.id, period))
            saved = call.services.documents.patch(records::kUtilityReceipts, bill->id, data)->toJson();
        else
            saved = call.services.documents
                        .create(records::kUtilityReceipts, buildingrecords::scopeOf(building), std::move(data), "urc")
                        .toJson();
    });
    sendJson(call.res, saved, 201);
}

// Keeps a service, its period, the total in cents, the participants and the split's result
// together for preview and generate.
struct Split {
    Document service;
    Period period;
    std::int64_t totalCents = 0;
    std::vector<distribution::Participant> participants;
    // The result refers to the participants vector, so that vector must not change once
    // computeSplit has run.
    distribution::Result result;
};

// Participants are kept in the Split, since the result points at them.
void computeSplit(Call &call, const Building &building, const json &body, Split &split)
{
    // totalAmount is converted to cents before splitting, so the lines are whole cents.
    split.totalCents = fees::toCents(fees::requireAmount(body, "totalAmount", true, "Importe total inválido"));
    split.period = periodOfBody(body);
    const std::string method = split.service.data.value("distributionMethod", std::string());
    // Readings are loaded only for by-consumption services. Under other methods every
    // participant's consumption stays nullopt.
    const auto readings = method == distribution::kByConsumption
                              ? consumptions(call, building, split.service.id, split.period)
                              : std::map<std::string, double>();
    for (const FinanceUnit &u : participantsOf(call.services.db, building, split.service)) {
        distribution::Participant p{u.id, u.number, u.coefficient, std::nullopt};
        if (const auto it = readings.find(u.id); it != readings.end())
            p.consumption = it->second;
        split.participants.push_back(std::move(p));
    }
    // The method string is passed as stored, so distribution::split is what handles an unknown
    // method.
    split.result = distribution::split(method, split.totalCents, split.participants);
}

// Writes nothing; it returns the computed result as it stands, with any missing coefficients or
// readings.
void preview(Call &call)
{
    const Building building = adminBuilding(call);
    Split split{requireService(call, building)};
    computeSplit(call, building, bodyObject(call.req), split);
    sendJson(call.res, split.result.toJson());
}

// dueDate and description are checked before the transaction. Inside it, the split is recomputed
// from the current data and refused, in this order, for missing coefficients, missing readings,
// coefficients that block a non-empty split, no lines, or fees already generated for this service
// and period.
void generate(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string dueDate = fees::requireDate(body, "dueDate", "Fecha de vencimiento inválida (usa AAAA-MM-DD)");
    std::string description = text::trim(optionalString(body, "description").value_or(""));
    if (description.size() > kMaxDescriptionLength)
        throw HttpError(400, "El campo \"description\" es demasiado largo");
    Database &db = call.services.db;
    std::size_t created = 0;
    db.transaction([&] {
        Split split{requireService(call, building)};
        computeSplit(call, building, body, split);
        const distribution::Result &r = split.result;
        if (!r.missingCoefficient.empty())
            throw HttpError(409, "Hay unidades sin coeficiente de participación configurado");
        if (!r.missingConsumption.empty())
            throw HttpError(409, "Hay unidades sin lectura de consumo del período");
        if (r.blocked() && !r.lines.empty())
            throw HttpError(409, "Los coeficientes de participación no suman 100%");
        if (r.lines.empty())
            throw HttpError(409, "El servicio no tiene unidades participantes");
        // Any existing fee with this serviceId and period blocks generation, so a period can be
        // generated only once.
        for (const Document &fee : call.services.documents.list(records::kFees, buildingrecords::scopeOf(building))) {
            if (fee.data.value("serviceId", std::string()) == split.service.id && inPeriod(fee.data, split.period))
                throw HttpError(409, "Ya se generaron las cuotas de este servicio para el período");
        }
        // An empty description falls back to the service's name, or to "Servicio" when the service
        // has none.
        if (description.empty())
            description = split.service.data.value("name", std::string("Servicio"));
        for (const distribution::Line &line : r.lines) {
            json data = {{"unitId", line.unitId},
                         {"unit", {{"id", line.unitId}, {"number", line.unitNumber}}},
                         {"description", description},
                         {"amount", fees::fromCents(line.cents)},
                         {"surcharge", 0.0},
                         {"dueDate", dueDate},
                         {"receipt", nullptr},
                         {"payments", json::array()},
                         {"serviceId", split.service.id},
                         {"month", split.period.month},
                         {"year", split.period.year}};
            // Every new fee starts with surcharge 0, no receipt and no payments, and takes the
            // status fees::statusOf gives it for today.
            data["status"] = fees::statusOf(data, clock::limaToday());
            const Document fee = call.services.documents.create(records::kFees, buildingrecords::scopeOf(building),
                                                                std::move(data), "fee");
            audit::record(call, {building.id, audit::kFee, fee.id, audit::kCreate,
                                 audit::created(fee.data, audit::kFeeFields)});
        }
        // The count equals the number of lines, since each line created exactly one fee.
        created = r.lines.size();
        // The units' credit may pay the new fees at once.
        ledger::settle(call.services.documents, buildingrecords::scopeOf(building), clock::limaToday());
    });
    sendJson(call.res, {{"created", created}}, 201);
}

} // namespace

void registerServiceRoutes(Router &router)
{
    // Ten routes, all under the building path, so adminBuilding can read {buildingId} in each
    // handler.
    router.get("/buildings/{buildingId}/services", listServices)
        .post("/buildings/{buildingId}/services", createService)
        .patch("/buildings/{buildingId}/services/{serviceId}", switchService)
        .get("/buildings/{buildingId}/services/{serviceId}/readings", listReadings)
        .post("/buildings/{buildingId}/services/{serviceId}/readings", recordReading)
        .post("/buildings/{buildingId}/services/{serviceId}/utility-receipts", recordUtilityReceipt)
        .get("/buildings/{buildingId}/services/{serviceId}/consumption-summary", consumptionSummary)
        .get("/buildings/{buildingId}/services/{serviceId}/utility-receipts", utilityReceipt)
        .post("/buildings/{buildingId}/services/{serviceId}/preview", preview)
        .post("/buildings/{buildingId}/services/{serviceId}/generate", generate);
}

} // namespace kavelo::server
