#pragma once
// Calendar arithmetic on wall-clock date-times as clients send them:
// "YYYY-MM-DD", optionally "THH:MM[:SS[.fff]]" and a zone designator ("Z" or
// "±HH:MM"). Days are counted as whole numbers (0 = 1970-01-01), so that
// recurrences and windows need no time-zone database.
#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server::wallclock {

struct DateTime {
    int year = 1970;
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Seconds east of UTC, when the text named a zone.
    std::optional<int> offsetSeconds;
};

// Reads the forms above (a blank may stand for the "T"); nullopt for
// anything else, including dates that do not exist (30 February) and years
// outside 1900-2199.
std::optional<DateTime> parse(const std::string &text);

// Day number of a calendar date (0 = 1970-01-01) and back.
std::int64_t dayNumber(int year, int month, int day);
void civilFromDay(std::int64_t dayNumber, int &year, int &month, int &day);
// 0 = Sunday ... 6 = Saturday.
int weekday(std::int64_t dayNumber);
int daysInMonth(int year, int month);
// "YYYY-MM-DD" of a day number.
std::string dayText(std::int64_t dayNumber);

// The value's own calendar day, as a day number (no zone shift).
inline std::int64_t dayOf(const DateTime &t) { return dayNumber(t.year, t.month, t.day); }
// Seconds since the day number 0 of the value's own digits (no zone shift).
std::int64_t wallSeconds(const DateTime &t);
// The instant: the value's zone, or `defaultOffsetSeconds` when it has none.
std::int64_t epochOf(const DateTime &t, int defaultOffsetSeconds);

} // namespace kavelo::server::wallclock
