#pragma once
// Late-payment surcharges from a building's penalty rules. A rule adds a
// fixed amount (FIXED, soles) or a percent of the fee's amount (PERCENTAGE)
// once its grace days after the due date have passed; a MONTHLY rule adds it
// again for every further 30 days, a ONCE rule only once. A fee's surcharge
// is the sum over the active rules, rounded to cents.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kavelo::server::penalties {

bool isKnownType(const std::string &calculationType);
bool isKnownFrequency(const std::string &frequency);

// Whole days from `from` to `to` (both "YYYY-MM-DD"); negative when `to` is earlier.
long daysBetween(const std::string &from, const std::string &to);

// The surcharge of a fee due on `dueDate` (amount in soles) on `limaToday`.
double surchargeFor(double amount, const std::string &dueDate, const std::vector<nlohmann::json> &activeRules,
                    const std::string &limaToday);

} // namespace kavelo::server::penalties
