#pragma once
// Small text helpers shared by the handlers.
#include <string>

namespace kavelo::server::text {

std::string trim(const std::string &value);
std::string lower(std::string value);

} // namespace kavelo::server::text
