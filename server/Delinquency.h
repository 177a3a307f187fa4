#pragma once
// The money a building's units owe, computed from its fees and the books of
// its units (Ledger.h): the delinquency report (units with overdue debt, each
// in a bracket by the age of its oldest unpaid fee), the month's recovery
// figures and every unit's account statement. `limaToday` is "YYYY-MM-DD".
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kavelo::server {

class Database;
struct Document;
namespace ledger {
struct Books;
}

namespace delinquency {

// The bracket of a unit whose oldest unpaid fee fell due `overdueDays` ago.
// Every unit of the report is late, so the report's brackets start at
// "MORA_TEMPRANA" (1 to 30 days), then "MOROSO" (31 to 90) and "CRITICO"
// (beyond 90). A unit that owes nothing overdue is "AL_DIA" (0 days or
// less); such units are not in the report.
std::string bracketFor(long overdueDays);

// GET …/fees/delinquency: {"delinquents": [...], "summary": {...}}, the units
// with overdue fees, the longest overdue first.
nlohmann::json report(Database &db, const std::vector<Document> &fees, const ledger::Books &books,
                      const std::string &limaToday);

// GET …/fees/delinquency-dashboard. "recovered" sums this month's payments
// made after their fee's due date and the commitment instalments paid this
// month; "recoveryRate" is recovered / (recovered + totalOverdue) in percent.
nlohmann::json dashboard(const std::vector<Document> &fees, const ledger::Books &books,
                         const std::vector<Document> &commitments, const std::string &limaToday);

// GET …/fees/account-statement: one statement per unit of the building that
// was billed or paid (by number) and the building's totals. "totalPaid" is
// the money the unit paid (voided payments do not count), "credit" what of
// it pays no fee yet, so that totalInvoiced - totalPaid + credit = balance.
// A cancelled fee counts neither as invoiced nor as owed.
nlohmann::json accountStatement(Database &db, const std::string &buildingId, const ledger::Books &books);

} // namespace delinquency

} // namespace kavelo::server
