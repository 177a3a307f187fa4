#pragma once
// Wall-clock helpers: epoch seconds and ISO-8601 UTC text.
#include <cstdint>
#include <string>

namespace kavelo::server::clock {

std::int64_t nowEpoch();
std::string isoUtc(std::int64_t epochSeconds);   // "2026-01-31T14:05:00.000Z"
std::string nowIso();

} // namespace kavelo::server::clock
