#pragma once
// What each role may open in the app: the access keys of GET /me/access.
#include <string>
#include <vector>

namespace kavelo::server {

// Every access key the app checks.
const std::vector<std::string> &allAccessKeys();
// The keys of one role; an unknown role gets none.
std::vector<std::string> accessKeysForRole(const std::string &role);

} // namespace kavelo::server
