/*
 * Parses the date-time text clients send into DateTime fields, and converts between calendar dates
 * and day numbers counted from 1970-01-01. The weekday, month-length and text helpers build on
 * those conversions. parse checks its ranges itself and uses daysInMonth for the day. wallSeconds
 * combines dayOf (through dayNumber) with the clock fields, and epochOf subtracts the zone offset,
 * or a caller-given offset when the text named no zone.
 */
#include "WallClock.h"

#include <cstdio>
#include <regex>

namespace kavelo::server::wallclock {

std::optional<DateTime> parse(const std::string &text)
{
    // Groups 1-3 are the date, 4-5 hour and minute, 6 the seconds and 7 the zone; a fraction of a
    // second is matched but not captured, so it is dropped. The regex is static, so it is compiled
    // once.
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,9})?)?)?(Z|[+-]\d{2}:?\d{2})?)");
    std::smatch m;
    // The length cap runs before the regex so the match work stays bounded; regex_match needs the
    // whole text to match, so trailing characters are refused.
    if (text.size() > 64 || !std::regex_match(text, m, pattern))
        return std::nullopt;
    DateTime t;
    t.year = std::stoi(m[1]);
    t.month = std::stoi(m[2]);
    t.day = std::stoi(m[3]);
    // The month is checked before daysInMonth is called, so its table index stays within 0-11; 29
    // February is refused in a year that is not leap because daysInMonth gives 28.
    if (t.year < 1900 || t.year > 2199 || t.month < 1 || t.month > 12 || t.day < 1
        || t.day > daysInMonth(t.year, t.month))
        return std::nullopt;
    // Without a time part, hour, minute and second keep their default 0.
    if (m[4].matched) {
        t.hour = std::stoi(m[4]);
        t.minute = std::stoi(m[5]);
        t.second = m[6].matched ? std::stoi(m[6]) : 0;
        // Hour 24 and a leap second 60 are refused.
        if (t.hour > 23 || t.minute > 59 || t.second > 59)
            return std::nullopt;
    }
    if (m[7].matched) {
        const std::string zone = m[7].str();
        if (zone == "Z") {
            t.offsetSeconds = 0;
        } else {
            // "+05:30" gives "05:30", whose colon is erased to "0530"; "+0530" already has four
            // digits and is kept as is.
            std::string digits = zone.substr(1);
            if (digits.size() == 5)
                digits.erase(2, 1);
            const int hours = std::stoi(digits.substr(0, 2)), minutes = std::stoi(digits.substr(2, 2));
            // Offsets up to 14 hours are accepted.
            if (hours > 14 || minutes > 59)
                return std::nullopt;
            // "-05:00" gives -18000. With no zone in the text, offsetSeconds stays nullopt and
            // epochOf falls back to its default.
            t.offsetSeconds = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
        }
    }
    return t;
}

// Days from civil, after Howard Hinnant's public-domain algorithm.
std::int64_t dayNumber(int year, int month, int day)
{
    // Counting the year from March puts the leap day at the end of the year, so January and
    // February belong to the year before.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Floor division into 400-year eras of 146097 days, which also holds for negative years. Trace
    // for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and 4*146097+135080-719468 = 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The month is mapped to March=0 … February=11; (153*m+2)/5 gives the days before month m in
    // that year.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of dayNumber: the same shift of 719468 and the same era split, then the year, month
// and day are recovered from the day within the era.
void civilFromDay(std::int64_t z, int &year, int &month, int &day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes away the leap days inside the era, so the 366th day of a leap year stays in its own
    // year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February (mp 10 and 11) belong to the next civil year, which undoes the shift
    // made in dayNumber.
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int weekday(std::int64_t dayNumber)
{
    // 1970-01-01 was a Thursday.
    const std::int64_t w = (dayNumber + 4) % 7;
    // In C++, % of a negative number is negative, so it is moved into 0-6: day -5 gives -1, then 6
    // (Saturday).
    return int(w < 0 ? w + 7 : w);
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1-12 because it indexes the table directly.
    return month == 2 && leap ? 29 : days[month - 1];
}

std::string dayText(std::int64_t n)
{
    int y = 0, m = 0, d = 0;
    civilFromDay(n, y, m, d);
    char buffer[16];
    // snprintf stays within the 16 bytes, which is enough for a four-digit year.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

std::int64_t wallSeconds(const DateTime &t)
{
    return dayOf(t) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::int64_t epochOf(const DateTime &t, int defaultOffsetSeconds)
{
    // The offset is east of UTC, so it is subtracted: 10:00 at -05:00 gives 36000 + 18000 = 54000,
    // that is 15:00 UTC on the same day.
    return wallSeconds(t) - t.offsetSeconds.value_or(defaultOffsetSeconds);
}

} // namespace kavelo::server::wallclock
