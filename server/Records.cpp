/*
 * Status tests shared by the readers of claims and fees; a missing or non-string "status" is read
 * as an empty string.
 */
#include "Records.h"

namespace kavelo::server::records {

namespace {

std::string stringField(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

bool isOpenClaim(const nlohmann::json &claim)
{
    const std::string status = stringField(claim, "status");
    return status == "OPEN" || status == "IN_PROGRESS";
}

bool isPendingFee(const nlohmann::json &fee)
{
    const std::string status = stringField(fee, "status");
    // An empty status counts as pending, whereas a claim with an empty status is not open.
    return status != "PAID" && status != "CANCELLED";
}

} // namespace kavelo::server::records
