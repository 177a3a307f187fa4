// Demo finance records of "Torres del Sol - San Isidro" (bld-tds-1), beside
// the fees of DemoActivity: more fees (one waiting with a receipt, one paid in
// several payments with one voided), the building's payment methods, its
// services with participation coefficients on every unit, and this month's
// and last month's water readings, in which B-402 has no reading this month.
// Dates are relative to the day the database is made.
#include "Seed.h"

#include "Clock.h"
#include "Database.h"
#include "DemoImages.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "Records.h"
#include "SeedHelpers.h"

#include <cmath>

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

constexpr const char *kCompany = "cmp-tds";
constexpr const char *kBuilding = "bld-tds-1";

// A calendar month, 1 to 12, and its year.
struct Period {
    int month;
    int year;
};

// This month (offset 0) or an earlier one, in Lima.
Period period(int monthsBack)
{
    // Year is read from characters 0 to 3 and month from 5 and 6 of the Lima date, so the date
    // string must be laid out that way.
    const std::string today = clock::limaToday();
    int year = std::stoi(today.substr(0, 4));
    int month = std::stoi(today.substr(5, 2)) - monthsBack;
    // Wraps across years: month 2 with monthsBack 3 gives -1, which becomes 11 of the previous
    // year; the loop also copes with offsets beyond 12.
    while (month < 1) {
        month += 12;
        --year;
    }
    return {month, year};
}

// Builds one fee payment; every payment is registered by the same usr-tds-empresa user and stamped
// with the current time as createdAt.
json payment(const std::string &id, double amount, int daysAgo, const std::string &method, const char *operation,
             bool voided, const std::string &evidence = {})
{
    json p = {{"id", id},
              {"amount", amount},
              {"paymentDate", limaDay(-daysAgo)},
              {"method", method},
              {"registeredBy", {{"id", "usr-tds-empresa"}, {"name", "Carmen"}, {"lastName", "Rojas Huamán"}}},
              {"voided", voided},
              {"createdAt", clock::nowIso()}};
    // A null operation or an empty evidence string leaves that field out entirely instead of
    // storing null.
    if (operation)
        p["operationNumber"] = operation;
    if (!evidence.empty())
        p["evidenceUrl"] = evidence;
    return p;
}

// Surcharge is always 0.0 here. Status is computed by fees::statusOf after payments and receipt
// are already in data, using today's Lima date.
void fee(DocumentStore &docs, const std::string &id, const std::string &unitId, const std::string &unitNumber,
         const std::string &description, double amount, int dueInDays, json payments, const json &receipt)
{
    json data = {{"unitId", unitId}, {"unit", {{"id", unitId}, {"number", unitNumber}}},
                 {"description", description}, {"amount", amount}, {"surcharge", 0.0},
                 {"dueDate", limaDay(dueInDays)}, {"receipt", receipt}, {"payments", std::move(payments)}};
    data["status"] = fees::statusOf(data, clock::limaToday());
    docs.create(records::kFees, documentScope(kCompany, kBuilding), std::move(data), "fee", id);
}

// The owning company follows from the building: kBuilding maps to cmp-tds and any other building
// to cmp-mir. A null account omits accountInfo.
void method(DocumentStore &docs, const std::string &id, const std::string &buildingId, const std::string &type,
            const std::string &name, const char *account, const std::string &image, bool active)
{
    json data = {{"type", type}, {"name", name}, {"imageUrl", image}, {"isActive", active}};
    if (account)
        data["accountInfo"] = account;
    docs.create(records::kPaymentMethods, documentScope(buildingId == kBuilding ? kCompany : "cmp-mir", buildingId),
                std::move(data), "pm", id);
}

} // namespace

void demoFinance(Database &db)
{
    DocumentStore docs(db);

    // The demo resident's overdue fee came with a photo of his transfer.
    const std::string luisReceipt = storeDemoImage(db, "receipts", "receipt-fee-tds-2", DemoImage::Receipt);
    // Sets only the receipt field of fee-tds-2, located by id, to the stored image's path.
    docs.patch(records::kFees, "fee-tds-2", {{"receipt", luisReceipt}});

    // Due in 15 days, with no payments but a receipt image.
    fee(docs, "fee-tds-6", "unt-tds-1-b-201", "B-201", "Mantenimiento - mes en curso", 300.0, 15, json::array(),
        storeDemoImage(db, "receipts", "receipt-fee-tds-6", DemoImage::Receipt));
    const std::string evidence = storeDemoImage(db, "receipts", "evidence-pay-tds-2", DemoImage::Receipt);
    // Payments total 400.0 with the voided 50.0 of pay-tds-3 and 350.0 without it; pay-tds-2 alone
    // carries evidence.
    fee(docs, "fee-tds-7", "unt-tds-1-b-102", "B-102", "Mantenimiento - mes en curso", 400.0, 5,
        json::array({payment("pay-tds-1", 100.0, 12, "YAPE", "102938", false),
                     payment("pay-tds-2", 150.0, 8, "TRANSFER", "00458812", false, evidence),
                     payment("pay-tds-3", 50.0, 7, "CASH", nullptr, true),
                     payment("pay-tds-4", 100.0, 2, "PLIN", nullptr, false)}),
        nullptr);
    // Due in 30 days, with neither payments nor receipt.
    fee(docs, "fee-tds-8", "unt-tds-1-a-202", "A-202", "Cuota extraordinaria - pintura de fachada", 180.0, 30,
        json::array(), nullptr);

    method(docs, "pm-tds-1", kBuilding, "YAPE", "Yape administración", "987 654 321",
           storeDemoImage(db, "payment-methods", "qr-pm-tds-1", DemoImage::Qr), true);
    method(docs, "pm-tds-2", kBuilding, "PLIN", "Plin Torres del Sol", "912 345 678",
           storeDemoImage(db, "payment-methods", "qr-pm-tds-2", DemoImage::Qr), true);
    // The transfer method is the only inactive one; pm-mir-1 belongs to bld-mir-1 and has no
    // accountInfo.
    method(docs, "pm-tds-3", kBuilding, "TRANSFER", "BCP cuenta corriente", "193-2233445-0-12",
           storeDemoImage(db, "payment-methods", "qr-pm-tds-3", DemoImage::Qr), false);
    method(docs, "pm-mir-1", "bld-mir-1", "YAPE", "Yape Mirador", nullptr,
           storeDemoImage(db, "payment-methods", "qr-pm-mir-1", DemoImage::Qr), true);

    // Participation coefficients: 6 % for each of Torre A's ten units, 5 % for
    // each of Torre B's eight (100 % in all).
    db.exec("UPDATE units SET participation_coefficient = CASE WHEN tower_id = 'twr-tds-1-a' THEN 6.0 ELSE 5.0 END"
            " WHERE building_id = ?",
            {std::string(kBuilding)});

    // One service per distribution method (BY_CONSUMPTION, PERCENTAGE and EQUAL), all with
    // participantScope ALL.
    docs.create(records::kServices, documentScope(kCompany, kBuilding),
                {{"name", "Agua"}, {"distributionMethod", "BY_CONSUMPTION"}, {"participantScope", "ALL"},
                 {"isActive", true}},
                "srv", "srv-tds-agua");
    docs.create(records::kServices, documentScope(kCompany, kBuilding),
                {{"name", "Luz de áreas comunes"}, {"distributionMethod", "PERCENTAGE"}, {"participantScope", "ALL"},
                 {"isActive", true}},
                "srv", "srv-tds-luz");
    docs.create(records::kServices, documentScope(kCompany, kBuilding),
                {{"name", "Vigilancia"}, {"distributionMethod", "EQUAL"}, {"participantScope", "ALL"},
                 {"isActive", true}},
                "srv", "srv-tds-vigilancia");

    // Water readings: last month for every unit, this month for all but B-402.
    const std::vector<std::pair<std::string, std::string>> units = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        // Ordered by number so each unit's index i, which drives its meter values, stays stable
        // for the same set of units.
        for (const auto &row : db.query("SELECT id, number FROM units WHERE building_id = ? ORDER BY number",
                                        {std::string(kBuilding)}))
            out.emplace_back(row.text("id"), row.text("number"));
        return out;
    }();
    const Period last = period(1);
    const Period current = period(0);
    // Sum of this month's consumption over the units that get a current reading.
    double currentSum = 0.0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto &[unitId, number] = units[i];
        // For i = 2 the meter starts at 1200; last month uses 9 + 2 × 1.5 = 12 and this month 8.5
        // + 2 × 2.25 = 13. That gives readings 1200 to 1212, then 1212 to 1225.
        const double start = 1000.0 + 100.0 * double(i);
        const double lastUse = 9.0 + double(i % 5) * 1.5;
        const double currentUse = 8.5 + double(i % 4) * 2.25;
        // The reading date is one day ago for the current month and 31 days ago otherwise; only
        // the month is compared, not the year.
        auto reading = [&](const Period &p, double previous, double use, bool photo) {
            json data = {{"serviceId", "srv-tds-agua"}, {"unitId", unitId},
                         {"unit", {{"id", unitId}, {"number", number}}}, {"month", p.month}, {"year", p.year},
                         {"previousReading", previous}, {"currentReading", previous + use}, {"consumption", use},
                         {"readingDate", limaDay(p.month == current.month ? -1 : -31)},
                         {"photoUrl", photo ? json(storeDemoImage(db, "meter-readings", "meter-" + unitId + "-"
                                                                      + std::to_string(p.month), DemoImage::Meter))
                                            : json(nullptr)}};
            // Created without an explicit id, unlike the other records of this file.
            docs.create(records::kMeterReadings, documentScope(kCompany, kBuilding), std::move(data), "mrd");
        };
        reading(last, start, lastUse, false);
        // B-402 gets last month's reading only, and its use is left out of currentSum.
        if (number == "B-402")
            continue;
        // This month's reading starts where last month's ended; only A-301's current reading gets
        // a meter photo.
        reading(current, start + lastUse, currentUse, unitId == "unt-tds-1-a-301");
        currentSum += currentUse;
    }
    // totalConsumption is the current sum plus 12.0, rounded to cents, so it exceeds what the
    // units' readings add up to by 12.
    docs.create(records::kUtilityReceipts, documentScope(kCompany, kBuilding),
                {{"serviceId", "srv-tds-agua"}, {"month", current.month}, {"year", current.year},
                 {"totalAmount", 350.5}, {"totalConsumption", std::round((currentSum + 12.0) * 100.0) / 100.0}},
                "urc", "urc-tds-agua-1");
}

} // namespace kavelo::server::seed
