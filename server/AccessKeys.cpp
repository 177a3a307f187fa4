/*
 * Lists the access keys and says which of them each role gets. Both tables are built once, on
 * first call, and the three admin roles get copies of the full list.
 */
#include "AccessKeys.h"

#include "Users.h"

#include <map>

namespace kavelo::server {

const std::vector<std::string> &allAccessKeys()
{
    static const std::vector<std::string> keys = {
        "buildings", "residents", "visits", "vehicles", "bookings", "claims", "news", "alerts", "fees",
        "receivables", "services", "audit", "assemblies", "users", "faq", "agenda", "documents",
    };
    return keys;
}

std::vector<std::string> accessKeysForRole(const std::string &role)
{
    // The one place that says what each role may open.
    static const std::map<std::string, std::vector<std::string>> table = {
        {roles::SuperAdmin, allAccessKeys()},
        {roles::CompanyAdmin, allAccessKeys()},
        {roles::BuildingAdmin, allAccessKeys()},
        {roles::Resident,
         {"visits", "vehicles", "bookings", "claims", "news", "fees", "assemblies", "faq", "agenda", "documents"}},
        {roles::Reception, {"visits", "vehicles", "news", "faq", "agenda"}},
        {roles::Provider, {"claims", "faq"}},
    };
    // Lookup is by exact role string; an unknown role returns an empty list instead of failing.
    const auto it = table.find(role);
    return it == table.end() ? std::vector<std::string>{} : it->second;
}

} // namespace kavelo::server
