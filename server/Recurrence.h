#pragma once
// Agenda events expanded into dated occurrences. Times are wall-clock values:
// an occurrence keeps the time of day (and the zone designator, if any) of
// the event's first start and moves only its calendar day, so a value sent
// without a zone comes back in the same form.
//
// Rules:
// - NONE: the first start only.
// - DAILY: every `interval` days from the first start.
// - WEEKLY: on the chosen weekdays (0 = Sunday ... 6 = Saturday; none chosen
//   = the weekday of the first start) of every `interval`-th week, weeks
//   running Monday to Sunday and counted from the week of the first start;
//   never before the first start.
// - MONTHLY: every `interval` months on the day of the month of the first
//   start. A month without that day (the 31st in April, the 30th in
//   February) has its occurrence on its last day; the next month goes back
//   to the day of the first start.
// `until` (a day, inclusive) ends the repetition.
#include "WallClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server::recurrence {

struct Rule {
    // The first start as stored ("YYYY-MM-DDTHH:MM:SS", maybe with more).
    std::string startsAt;
    std::string frequency = "NONE";
    int interval = 1;
    std::vector<int> daysOfWeek;
    // Day number of the last day of the repetition.
    std::optional<std::int64_t> until;
};

inline constexpr std::size_t kMaxOccurrences = 500;

// The start texts of the occurrences whose day lies in [firstDay, lastDay]
// (day numbers), in order, at most kMaxOccurrences. A start that does not
// parse gives none.
std::vector<std::string> expand(const Rule &rule, std::int64_t firstDay, std::int64_t lastDay);

} // namespace kavelo::server::recurrence
