#pragma once
// Images the demo data stores in the database are recorded by their path
// ("/uploads/<folder>/<name>"), since the server's address is known only once
// it listens; readers hand clients the full address.
#include <nlohmann/json.hpp>

#include <string>

namespace kavelo::server::publicurl {

// Rewrites object[key] from a stored path to publicBase + path; absolute
// URLs and other values stay as they are.
void resolve(nlohmann::json &object, const char *key, const std::string &publicBase);

} // namespace kavelo::server::publicurl
