/*
 * Rewrites a JSON string field that begins with "/uploads/" by prefixing it with the public base
 * address; a missing key, a non-string value or any other string is left unchanged.
 */
#include "PublicUrl.h"

namespace kavelo::server::publicurl {

void resolve(nlohmann::json &object, const char *key, const std::string &publicBase)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return;
    const std::string value = it->get<std::string>();
    // rfind starting at position 0 only tests whether the text begins with the prefix.
    if (value.rfind("/uploads/", 0) == 0)
        *it = publicBase + value;
}

} // namespace kavelo::server::publicurl
