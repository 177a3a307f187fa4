// The audit history of "Torres del Sol - San Isidro" (bld-tds-1) for the
// records the demo data made there: each fee, payment, service and last
// month's water readings as created, the voided payment, a corrected reading,
// and the surcharges of overdue fees (applied without an author).
// Written oldest first over the last weeks, so the log has more than one page.
#include "Seed.h"

#include "AuditLog.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Records.h"
#include "SeedHelpers.h"

#include <algorithm>

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

constexpr const char *kCompany = "cmp-tds";
constexpr const char *kBuilding = "bld-tds-1";
constexpr const char *kCompanyAdmin = "usr-tds-empresa";
constexpr const char *kBuildingAdmin = "usr-tds-edificio";

class History {
public:
    explicit History(Database &db)
        : m_db(db)
        , m_at(clock::nowEpoch() - 21 * 24 * 3600)
    {
    }

    void add(const char *type, const std::string &id, const char *action, json changes,
             std::optional<std::string> user = std::string(kCompanyAdmin))
    {
        m_at += 37 * 60; // a little later each time
        audit::write(m_db, {kBuilding, type, id, action, std::move(changes), std::move(user), clock::isoUtc(m_at)});
    }

private:
    Database &m_db;
    std::int64_t m_at;
};

} // namespace

void demoAudit(Database &db)
{
    DocumentStore docs(db);
    History history(db);
    const DocumentScope building = documentScope(kCompany, kBuilding);

    for (const Document &service : docs.list(records::kServices, building))
        history.add(audit::kService, service.id, audit::kCreate,
                    audit::created(service.data, {"name", "distributionMethod", "participantScope"}));

    for (const Document &rule : docs.list(records::kPenaltyRules, building))
        history.add(audit::kPenaltyRule, rule.id, audit::kCreate,
                    audit::created(rule.data, {"name", "calculationType", "amount", "graceDays", "frequency"}),
                    std::string(kBuildingAdmin));

    // Oldest first: the store lists newest first.
    std::vector<Document> fees = docs.list(records::kFees, building);
    std::reverse(fees.begin(), fees.end());
    for (const Document &fee : fees)
        history.add(audit::kFee, fee.id, audit::kCreate, audit::created(fee.data, audit::kFeeFields));

    std::vector<Document> readings = docs.list(records::kMeterReadings, building);
    std::reverse(readings.begin(), readings.end());
    for (const Document &reading : readings)
        history.add(audit::kMeterReading, reading.id, audit::kCreate,
                    audit::created(reading.data, audit::kReadingFields),
                    std::string(kBuildingAdmin));

    for (const Document &fee : fees) {
        for (const json &payment : fee.data.value("payments", json::array())) {
            const std::string id = payment.value("id", std::string());
            history.add(audit::kPayment, id, audit::kCreate,
                        audit::created(payment, {"amount", "method", "paymentDate", "operationNumber"}));
            if (payment.value("voided", false))
                history.add(audit::kPayment, id, audit::kVoid, {{"voided", {{"old", false}, {"new", true}}}});
        }
        if (fee.data.value("surcharge", 0.0) > 0.0)
            history.add(audit::kFee, fee.id, audit::kUpdate,
                        {{"surcharge", {{"old", nullptr}, {"new", fee.data["surcharge"]}}}}, std::nullopt);
    }
    // A reading typed wrong and corrected the same day.
    if (!readings.empty())
        history.add(audit::kMeterReading, readings.back().id, audit::kUpdate,
                    {{"currentReading", {{"old", 1999.0}, {"new", readings.back().data.value("currentReading", 0.0)}}},
                     {"meterReset", {{"old", nullptr}, {"new", false}}}},
                    std::string(kBuildingAdmin));
}

} // namespace kavelo::server::seed
