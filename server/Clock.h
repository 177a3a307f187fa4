#pragma once
// Wall-clock helpers: epoch seconds and ISO-8601 UTC text.
#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server::clock {

std::int64_t nowEpoch();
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
