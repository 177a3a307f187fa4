/*
 * Expands a recurrence rule into occurrence start texts whose day lies within a window of day
 * numbers. All date arithmetic works on day numbers from WallClock, and the original time-of-day
 * suffix is glued back onto each date. When it can, each frequency jumps straight to the window
 * instead of stepping from the first start, and every loop stops at kMaxOccurrences.
 */
#include "Recurrence.h"

#include <algorithm>
#include <set>

namespace kavelo::server::recurrence {

namespace {

using wallclock::dayNumber;

// Monday of the week of `day`.
std::int64_t weekStart(std::int64_t day)
{
    // weekday counts from Sunday = 0, so (w + 6) % 7 is the number of days since Monday: Monday
    // gives 0 and Sunday gives 6.
    return day - (wallclock::weekday(day) + 6) % 7;
}

} // namespace

std::vector<std::string> expand(const Rule &rule, std::int64_t firstDay, std::int64_t lastDay)
{
    std::vector<std::string> out;
    const auto start = wallclock::parse(rule.startsAt);
    // The length check guards the substr(10) below, which would throw on shorter text.
    if (!start || rule.startsAt.size() < 10)
        return out;
    // What follows the date (time and zone) is kept as written.
    const std::string timePart = rule.startsAt.substr(10);
    const std::int64_t first = wallclock::dayOf(*start);
    // An interval below 1 is treated as 1, so every loop advances.
    const std::int64_t interval = std::max(1, rule.interval);
    // until can only shorten the window; an until before firstDay leaves every loop empty.
    const std::int64_t last = std::min(lastDay, rule.until.value_or(lastDay));
    const std::int64_t from = std::max(first, firstDay);
    auto add = [&](std::int64_t day) { out.push_back(wallclock::dayText(day) + timePart); };

    if (rule.frequency == "DAILY") {
        std::int64_t day = first;
        if (from > first)
            day = first + (from - first + interval - 1) / interval * interval;
        for (; day <= last && out.size() < kMaxOccurrences; day += interval)
            add(day);
    } else if (rule.frequency == "WEEKLY") {
        std::set<int> days(rule.daysOfWeek.begin(), rule.daysOfWeek.end());
        if (days.empty())
            days.insert(wallclock::weekday(first));
        const std::int64_t week0 = weekStart(first);
        // Tests every day of the window; the week test keeps only every interval-th Monday-based
        // week counted from the first start's week. Because from is never before first, no earlier
        // day is produced.
        for (std::int64_t day = from; day <= last && out.size() < kMaxOccurrences; ++day) {
            if (days.count(wallclock::weekday(day)) && (weekStart(day) - week0) / 7 % interval == 0)
                add(day);
        }
    } else if (rule.frequency == "MONTHLY") {
        const std::int64_t month0 = std::int64_t(start->year) * 12 + (start->month - 1);
        int fromYear = 0, fromMonth = 0, fromDay = 0;
        wallclock::civilFromDay(from, fromYear, fromMonth, fromDay);
        const std::int64_t fromIndex = std::int64_t(fromYear) * 12 + (fromMonth - 1);
        // Starts at the last interval step at or before the window's month and never goes
        // negative. With month index 0, interval 2 and from in month 5, k = 2 gives month 4, which
        // is skipped below, and then month 6.
        std::int64_t k = std::max<std::int64_t>(0, (fromIndex - month0) / interval);
        while (out.size() < kMaxOccurrences) {
            const std::int64_t index = month0 + k * interval;
            const int year = int(index / 12), month = int(index % 12) + 1;
            const std::int64_t day
                = dayNumber(year, month, std::min(start->day, wallclock::daysInMonth(year, month)));
            // Occurrence days grow with k, so the first one past last ends the loop.
            if (day > last)
                break;
            if (day >= from)
                add(day);
            ++k;
        }
    } else if (first >= firstDay && first <= lastDay) {
        add(first);
    }
    return out;
}

} // namespace kavelo::server::recurrence
