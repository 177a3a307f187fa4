/*
 * Adds one process-wide shift to the system clock, so every "now" below moves together under
 * shiftForTests. Epoch seconds are formatted as UTC or Lima text through gmtime_r.
 */
#include "Clock.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace kavelo::server::clock {

namespace {
std::atomic<std::int64_t> testShift{0};
}

std::int64_t nowEpoch()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + testShift.load();
}

void shiftForTests(std::int64_t seconds)
{
    testShift = seconds;
}

std::string isoUtc(std::int64_t epochSeconds)
{
    const std::time_t t = std::time_t(epochSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buffer;
}

std::string nowIso()
{
    return isoUtc(nowEpoch());
}

std::string limaDate(std::int64_t epochSeconds)
{
    // Lima time is UTC moved back five hours; for example, 03:00 UTC on 1 January formats as the
    // previous day, 31 December.
    const std::time_t t = std::time_t(epochSeconds + kLimaOffsetSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &tm);
    return buffer;
}

std::string limaToday()
{
    return limaDate(nowEpoch());
}

std::optional<std::int64_t> epochFromIsoUtc(const std::string &iso)
{
    std::tm tm{};
    int consumed = 0;
    // consumed must be exactly 19, so each field had its full width: "2026-01-31T14:05:00" passes,
    // while "2026-1-31T14:05:00" stops at 18 and is refused.
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 || consumed != 19)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return std::int64_t(timegm(&tm));
}

} // namespace kavelo::server::clock
