#pragma once
// The money a building's units owe, computed from its fees: the delinquency
// report (units with overdue debt, each in a bracket by the age of its
// oldest unpaid fee), the month's recovery figures and every unit's account
// statement. `limaToday` is "YYYY-MM-DD".
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kavelo::server {

class Database;
struct Document;

namespace delinquency {

// The bracket of a unit whose oldest unpaid fee fell due `overdueDays` ago:
// up to 5 days "AL_DIA" (a payment on its way), up to 15 "POR_VENCER" (the
// grace runs out), up to 30 "MORA_TEMPRANA", up to 90 "MOROSO", beyond that
// "CRITICO". Not overdue (0 or less) is "AL_DIA".
std::string bracketFor(long overdueDays);

// GET …/fees/delinquency: {"delinquents": [...], "summary": {...}}, the units
// with overdue fees, the longest overdue first.
nlohmann::json report(Database &db, const std::vector<Document> &fees, const std::string &limaToday);

// GET …/fees/delinquency-dashboard. "recovered" sums this month's payments
// made after their fee's due date and the commitment instalments paid this
// month; "recoveryRate" is recovered / (recovered + totalOverdue) in percent.
nlohmann::json dashboard(const std::vector<Document> &fees, const std::vector<Document> &commitments,
                         const std::string &limaToday);

// GET …/fees/account-statement: one statement per unit of the building that
// was billed (by number) and the building's totals. Voided payments do not count; a
// cancelled fee counts neither as invoiced nor as owed.
nlohmann::json accountStatement(Database &db, const std::string &buildingId, const std::vector<Document> &fees,
                                const std::string &limaToday);

} // namespace delinquency

} // namespace kavelo::server
