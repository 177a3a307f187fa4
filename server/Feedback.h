#pragma once
// The codes of the feedback companies send to the platform: its kinds and
// the states the console moves it through.
#include <algorithm>
#include <array>
#include <string>

namespace kavelo::server::feedback {

inline constexpr std::array<const char *, 2> kTypes{"BUG", "IMPROVEMENT"};
inline constexpr std::array<const char *, 4> kStatuses{"OPEN", "IN_PROGRESS", "RESOLVED", "CLOSED"};
// A new report's state.
inline constexpr const char *kNewStatus = "OPEN";

template<std::size_t N>
bool isOneOf(const std::array<const char *, N> &codes, const std::string &value)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char *c) { return value == c; });
}

} // namespace kavelo::server::feedback
