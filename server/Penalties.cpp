/*
 * Computes late-payment surcharges from penalty rules given as JSON objects. Lateness is counted
 * in calendar days from the fee's due date to the supplied current date. Dates are read by fixed
 * character positions and turned into day numbers, so callers pass text that begins "YYYY-MM-DD".
 */
#include "Penalties.h"

#include "Fees.h"

#include <cstdlib>

namespace kavelo::server::penalties {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long daysFromCivil(int y, int m, int d)
{
    // Counts years from March so that the leap day falls at a year's end; January and February
    // belong to the previous year. The epoch day itself comes out as 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long dayNumber(const std::string &date)
{
    // Year, month and day are taken from offsets 0, 5 and 8; anything after the tenth character is
    // ignored.
    return daysFromCivil(std::atoi(date.substr(0, 4).c_str()), std::atoi(date.substr(5, 2).c_str()),
                         std::atoi(date.substr(8, 2).c_str()));
}

} // namespace

bool isKnownType(const std::string &calculationType)
{
    return calculationType == "FIXED" || calculationType == "PERCENTAGE";
}

bool isKnownFrequency(const std::string &frequency)
{
    return frequency == "ONCE" || frequency == "MONTHLY";
}

long daysBetween(const std::string &from, const std::string &to)
{
    return dayNumber(to) - dayNumber(from);
}

double surchargeFor(double amount, const std::string &dueDate, const std::vector<nlohmann::json> &activeRules,
                    const std::string &limaToday)
{
    // Only the first ten characters count, so "YYYY-MM-DDTHH:MM:SS" is treated as its date; a due
    // date that fails isIsoDate yields no surcharge.
    if (!fees::isIsoDate(dueDate.substr(0, 10)))
        return 0.0;
    const long late = daysBetween(dueDate.substr(0, 10), limaToday);
    double total = 0.0;
    for (const nlohmann::json &rule : activeRules) {
        // A missing graceDays counts as 0. Example: 45 days late, a 5-day grace, MONTHLY,
        // PERCENTAGE 2 on an amount of 150 gives past 40, once 3.00, times 1 + 39/30 = 2, adding
        // 6.00.
        const long past = late - rule.value("graceDays", 0);
        if (late <= 0 || past <= 0)
            continue;
        const double value = rule.value("amount", 0.0);
        const double once = rule.value("calculationType", std::string()) == "PERCENTAGE" ? amount * value / 100.0 : value;
        const long times = rule.value("frequency", std::string()) == "MONTHLY" ? 1 + (past - 1) / 30 : 1;
        // Each rule's single charge is rounded to cents before it is multiplied, and the sum is
        // rounded again.
        total += fees::roundCents(once) * double(times);
    }
    return fees::roundCents(total);
}

} // namespace kavelo::server::penalties
