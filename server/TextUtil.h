#pragma once
// Small text helpers shared by the handlers.
#include <cstddef>
#include <string>

namespace kavelo::server::text {

std::string trim(const std::string &value);
std::string lower(std::string value);
// The first maxBytes bytes at most, cut before a UTF-8 sequence rather than
// inside one.
std::string cutUtf8(const std::string &value, std::size_t maxBytes);

} // namespace kavelo::server::text
