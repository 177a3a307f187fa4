#pragma once
// Wall-clock helpers: epoch seconds and ISO-8601 UTC text.
#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server::clock {

// Wall-clock time plus the test shift (see shiftForTests).
std::int64_t nowEpoch();
// Test controls only: moves the server's "now" by this many seconds from the
// real clock (0 returns to it), so that lifetimes of days can be tested.
void shiftForTests(std::int64_t seconds);
std::string isoUtc(std::int64_t epochSeconds);   // "2026-01-31T14:05:00.000Z"
std::string nowIso();

// Lima keeps UTC-5 all year (no daylight saving).
inline constexpr std::int64_t kLimaOffsetSeconds = -5 * 3600;
// "YYYY-MM-DD" of that instant in Lima.
std::string limaDate(std::int64_t epochSeconds);
std::string limaToday();
// Epoch seconds of "YYYY-MM-DDTHH:MM:SS[.fff]Z" (UTC); nullopt when it is not that form.
std::optional<std::int64_t> epochFromIsoUtc(const std::string &iso);

} // namespace kavelo::server::clock
