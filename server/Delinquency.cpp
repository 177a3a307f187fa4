/*
 * Builds three JSON reports for a building from its fee documents and the ledger's books. The
 * delinquency report groups OVERDUE fee accounts by unit and brackets each unit by the age of its
 * oldest such fee. The dashboard sums the books' overdue and upcoming balances and the money
 * recovered this month. The account statement lists each finance unit's ledger figures. Ledger
 * amounts stay integer cents until fees::fromCents writes them out, while surcharges and recovered
 * sums are read from the documents as doubles and rounded with fees::roundCents.
 */
#include "Delinquency.h"

#include "Database.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "FinanceUnits.h"
#include "Ledger.h"
#include "Penalties.h"

#include <algorithm>
#include <map>

namespace kavelo::server::delinquency {

namespace {

using nlohmann::json;

// Totals one unit's overdue fees as the fees are scanned; oldestDue stays empty until its first
// fee is seen.
struct UnitDebt {
    std::string unitId;
    int feeCount = 0;
    std::int64_t owed = 0;   // what its overdue fees still owe, in cents
    // The fees' own "surcharge" values summed as doubles in currency units, not cents.
    double surcharge = 0;
    std::string oldestDue;
};

// The unit's number, floor and residents as the report shows them (owners,
// then tenants, then the others; each in the order they moved in).
json unitJson(Database &db, const std::string &unitId)
{
    const auto row = db.queryOne("SELECT u.number, f.number AS floor FROM units u JOIN floors f ON f.id = u.floor_id"
                                 " WHERE u.id = ?",
                                 {unitId});
    json residents = json::array();
    // Only active residencies count, and rowid breaks ties of created_at so the order is fixed.
    for (const DbRow &r : db.query("SELECT us.name, us.last_name, us.email FROM residencies rs"
                                   " JOIN users us ON us.id = rs.user_id"
                                   " WHERE rs.unit_id = ? AND rs.is_active = 1"
                                   " ORDER BY CASE rs.type WHEN 'OWNER' THEN 0 WHEN 'TENANT' THEN 1 ELSE 2 END,"
                                   " rs.created_at, rs.rowid",
                                   {unitId})) {
        // An email stored as NULL stays null in the JSON rather than becoming an empty string.
        residents.push_back({{"user",
                              {{"name", r.text("name")},
                               {"lastName", r.text("last_name")},
                               {"email", r.isNull("email") ? json(nullptr) : json(r.text("email"))}}}});
    }
    // A unit with no matching row still appears, with an empty number and floor 0.
    return {{"id", unitId},
            {"number", row ? row->text("number") : std::string()},
            {"floor", {{"number", row ? row->integer("floor") : 0}}},
            {"residents", std::move(residents)}};
}

bool inMonth(const std::string &date, const std::string &limaToday)
{
    // Compares the first seven characters, the year and month of a YYYY-MM-DD date; a shorter date
    // is never in the month.
    return date.size() >= 7 && date.substr(0, 7) == limaToday.substr(0, 7);
}

} // namespace

std::string bracketFor(long overdueDays)
{
    if (overdueDays <= 0)
        return "AL_DIA";
    if (overdueDays <= 30)
        return "MORA_TEMPRANA";
    if (overdueDays <= 90)
        return "MOROSO";
    return "CRITICO";
}

json report(Database &db, const std::vector<Document> &fees, const ledger::Books &books, const std::string &limaToday)
{
    std::map<std::string, UnitDebt> byUnit;
    for (const Document &fee : fees) {
        const ledger::FeeAccount &account = books.fee(fee);
        if (account.status != "OVERDUE")
            continue;
        // The map creates the unit's entry at its first overdue fee and keeps units ordered by id.
        UnitDebt &debt = byUnit[fees::unitIdOf(fee.data)];
        debt.unitId = fees::unitIdOf(fee.data);
        ++debt.feeCount;
        debt.owed += account.balance();
        debt.surcharge += fee.data.value("surcharge", 0.0);
        // YYYY-MM-DD strings compare in date order, so the smallest string is the oldest due date.
        if (debt.oldestDue.empty() || fees::dueDateOf(fee.data) < debt.oldestDue)
            debt.oldestDue = fees::dueDateOf(fee.data);
    }
    std::vector<UnitDebt> units;
    for (auto &[id, debt] : byUnit)
        units.push_back(debt);
    // Oldest due date first, which is the longest overdue; stable_sort keeps units with equal
    // dates in id order.
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitDebt &a, const UnitDebt &b) { return a.oldestDue < b.oldestDue; });

    json delinquents = json::array();
    int totalFees = 0;
    double totalSurcharge = 0, totalOwed = 0;
    for (const UnitDebt &debt : units) {
        const long days = penalties::daysBetween(debt.oldestDue, limaToday);
        const double owed = fees::fromCents(debt.owed);
        // The surcharge is capped at what is owed: owing 50.00 with surcharges of 80.00 reports a
        // surcharge of 50.00 and a totalDebt of 0.00.
        const double surcharge = fees::roundCents(std::min(debt.surcharge, owed));
        delinquents.push_back({{"unit", unitJson(db, debt.unitId)},
                               {"feeCount", debt.feeCount},
                               {"totalDebt", fees::roundCents(owed - surcharge)},
                               {"totalSurcharge", surcharge},
                               {"totalOwed", owed},
                               {"oldestDueDays", days},
                               {"bracket", bracketFor(days)}});
        // The totals add up the capped per-unit figures, so the summary agrees with the rows.
        totalFees += debt.feeCount;
        totalSurcharge += surcharge;
        totalOwed += owed;
    }
    // The summed doubles are rounded to cents once here, and the summary's totalDebt is derived
    // from these rounded totals the same way each row's is.
    totalSurcharge = fees::roundCents(totalSurcharge);
    totalOwed = fees::roundCents(totalOwed);
    return {{"delinquents", std::move(delinquents)},
            {"summary",
             {{"totalUnits", units.size()},
              {"totalFees", totalFees},
              {"totalDebt", fees::roundCents(totalOwed - totalSurcharge)},
              {"totalSurcharge", totalSurcharge},
              {"totalOwed", totalOwed}}}};
}

json dashboard(const std::vector<Document> &fees, const ledger::Books &books,
               const std::vector<Document> &commitments, const std::string &limaToday)
{
    double recovered = 0;
    std::int64_t overdueCents = 0, upcomingCents = 0;
    // Overdue and upcoming money comes from the ledger's unit accounts, not from the fee
    // documents.
    for (const auto &[unitId, account] : books.units) {
        overdueCents += account.overdue;
        upcomingCents += account.upcoming;
    }
    for (const Document &fee : fees) {
        // Cancelled fees are skipped.
        if (fees::isCancelled(fee.data))
            continue;
        // A payment counts as recovered only if it is not voided, falls in the current month and
        // comes strictly after its fee's due date; substr(0, 10) keeps the date part of a
        // timestamp.
        for (const json &p : fee.data.value("payments", json::array())) {
            const std::string date = p.value("paymentDate", std::string()).substr(0, 10);
            if (!p.value("voided", false) && inMonth(date, limaToday) && date > fees::dueDateOf(fee.data))
                recovered += p.value("amount", 0.0);
        }
    }
    int active = 0, breached = 0;
    // Each commitment adds 1 to active or breached according to its status, since a bool adds as 0
    // or 1.
    for (const Document &c : commitments) {
        const std::string status = c.data.value("status", std::string());
        active += status == "ACTIVE";
        breached += status == "BREACHED";
        for (const json &i : c.data.value("installments", json::array())) {
            // A PAID instalment counts if its paymentDate falls in this month, whatever its due
            // date.
            if (i.value("status", std::string()) == "PAID" && inMonth(i.value("paymentDate", std::string()), limaToday))
                recovered += i.value("amount", 0.0);
        }
    }
    const double overdue = fees::fromCents(overdueCents);
    recovered = fees::roundCents(recovered);
    // Recovered 25.00 and overdue 75.00 give 100 * 25 / 100 = 25.00 percent; with nothing on
    // either side the rate is 0.
    const double rate = recovered + overdue > 0 ? fees::roundCents(100.0 * recovered / (recovered + overdue)) : 0.0;
    return {{"totalOverdue", overdue},
            {"totalUpcoming", fees::fromCents(upcomingCents)},
            {"recovered", recovered},
            {"recoveryRate", rate},
            {"commitments", {{"active", active}, {"breached", breached}}}};
}

json accountStatement(Database &db, const std::string &buildingId, const ledger::Books &books)
{
    json statements = json::array();
    std::int64_t invoiced = 0, paid = 0, balance = 0, credit = 0;
    std::size_t count = 0;
    // Units are listed in the order financeunits::ofBuilding gives; a unit without a ledger
    // account is skipped and left out of totalUnits.
    for (const FinanceUnit &u : financeunits::ofBuilding(db, buildingId)) {
        const ledger::UnitAccount *a = books.unit(u.id);
        if (!a)
            continue;
        ++count;
        statements.push_back({{"unit", {{"id", u.id}, {"number", u.number}}},
                              {"totalInvoiced", fees::fromCents(a->billed)},
                              {"totalPaid", fees::fromCents(a->received)},
                              {"credit", fees::fromCents(a->credit)},
                              {"balance", fees::fromCents(a->balance)},
                              {"overdueBalance", fees::fromCents(a->overdue)},
                              {"upcomingBalance", fees::fromCents(a->upcoming)}});
        // The totals are summed in cents and converted once when written out.
        invoiced += a->billed;
        paid += a->received;
        balance += a->balance;
        credit += a->credit;
    }
    return {{"statements", std::move(statements)},
            {"summary",
             {{"totalUnits", count},
              {"totalInvoiced", fees::fromCents(invoiced)},
              {"totalPaid", fees::fromCents(paid)},
              {"totalCredit", fees::fromCents(credit)},
              {"totalBalance", fees::fromCents(balance)}}}};
}

} // namespace kavelo::server::delinquency
