// A building's services as the fee sheet needs them (administrators of the
// building): GET/POST /buildings/{b}/services, and for one service and period
// (month, year) GET …/services/{s}/consumption-summary, GET
// …/services/{s}/utility-receipts (the bill, or null), POST …/preview (the
// split of a total, see Distribution.h) and POST …/generate (one fee per
// line of that split).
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
#include "Records.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kavelo::server {

namespace {

constexpr std::size_t kMaxDescriptionLength = 200;
const char *const kServiceNotFound = "Servicio no encontrado";

using buildingrecords::adminBuilding;

struct Period {
    int month = 0;
    int year = 0;
};

bool inPeriod(const json &data, const Period &p)
{
    return data.value("month", 0) == p.month && data.value("year", 0) == p.year;
}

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
    return {int(*optionalInteger(query, "month", 1, 12, "Mes inválido")),
            int(*optionalInteger(query, "year", 2000, 2100, "Año inválido"))};
}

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

std::optional<Document> billOf(Call &call, const Building &building, const std::string &serviceId, const Period &period)
{
    for (Document &bill : call.services.documents.list(records::kUtilityReceipts, buildingrecords::scopeOf(building))) {
        if (bill.data.value("serviceId", std::string()) == serviceId && inPeriod(bill.data, period))
            return std::move(bill);
    }
    return std::nullopt;
}

Document requireService(Call &call, const Building &building)
{
    return buildingrecords::requireInBuilding(call, records::kServices, building, call.param("serviceId"),
                                            kServiceNotFound);
}

void listServices(Call &call)
{
    const Building building = adminBuilding(call);
    const std::vector<Document> fees = call.services.documents.list(records::kFees, buildingrecords::scopeOf(building));
    // In the order they were defined, oldest first.
    std::vector<Document> services = call.services.documents.list(records::kServices, buildingrecords::scopeOf(building));
    std::reverse(services.begin(), services.end());
    json list = json::array();
    for (const Document &service : services) {
        json item = service.toJson();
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
        data["unitIds"] = chosen;
    }
    const Document service = call.services.documents.create(records::kServices, buildingrecords::scopeOf(building),
                                                            std::move(data), "srv");
    audit::record(call, {building.id, audit::kService, service.id, audit::kCreate,
                         audit::created(service.data, {"name", "distributionMethod", "participantScope"})});
    sendJson(call.res, service.toJson(), 201);
}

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
    sendJson(call.res, bill ? bill->toJson() : json(nullptr));
}

struct Split {
    Document service;
    Period period;
    std::int64_t totalCents = 0;
    std::vector<distribution::Participant> participants;
    distribution::Result result;
};

// Participants are kept in the Split, since the result points at them.
void computeSplit(Call &call, const Building &building, const json &body, Split &split)
{
    split.totalCents = distribution::toCents(fees::requireAmount(body, "totalAmount", true, "Importe total inválido"));
    split.period = periodOfBody(body);
    const std::string method = split.service.data.value("distributionMethod", std::string());
    const auto readings = method == distribution::kByConsumption
                              ? consumptions(call, building, split.service.id, split.period)
                              : std::map<std::string, double>();
    for (const FinanceUnit &u : participantsOf(call.services.db, building, split.service)) {
        distribution::Participant p{u.id, u.number, u.coefficient, std::nullopt};
        if (const auto it = readings.find(u.id); it != readings.end())
            p.consumption = it->second;
        split.participants.push_back(std::move(p));
    }
    split.result = distribution::split(method, split.totalCents, split.participants);
}

void preview(Call &call)
{
    const Building building = adminBuilding(call);
    Split split{requireService(call, building)};
    computeSplit(call, building, bodyObject(call.req), split);
    sendJson(call.res, split.result.toJson());
}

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
        for (const Document &fee : call.services.documents.list(records::kFees, buildingrecords::scopeOf(building))) {
            if (fee.data.value("serviceId", std::string()) == split.service.id && inPeriod(fee.data, split.period))
                throw HttpError(409, "Ya se generaron las cuotas de este servicio para el período");
        }
        if (description.empty())
            description = split.service.data.value("name", std::string("Servicio"));
        for (const distribution::Line &line : r.lines) {
            json data = {{"unitId", line.unitId},
                         {"unit", {{"id", line.unitId}, {"number", line.unitNumber}}},
                         {"description", description},
                         {"amount", distribution::fromCents(line.cents)},
                         {"surcharge", 0.0},
                         {"dueDate", dueDate},
                         {"receipt", nullptr},
                         {"payments", json::array()},
                         {"serviceId", split.service.id},
                         {"month", split.period.month},
                         {"year", split.period.year}};
            data["status"] = fees::statusOf(data, clock::limaToday());
            const Document fee = call.services.documents.create(records::kFees, buildingrecords::scopeOf(building),
                                                                std::move(data), "fee");
            audit::record(call, {building.id, audit::kFee, fee.id, audit::kCreate,
                                 audit::created(fee.data, audit::kFeeFields)});
        }
        created = r.lines.size();
    });
    sendJson(call.res, {{"created", created}}, 201);
}

} // namespace

void registerServiceRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/services", listServices)
        .post("/buildings/{buildingId}/services", createService)
        .get("/buildings/{buildingId}/services/{serviceId}/consumption-summary", consumptionSummary)
        .get("/buildings/{buildingId}/services/{serviceId}/utility-receipts", utilityReceipt)
        .post("/buildings/{buildingId}/services/{serviceId}/preview", preview)
        .post("/buildings/{buildingId}/services/{serviceId}/generate", generate);
}

} // namespace kavelo::server
