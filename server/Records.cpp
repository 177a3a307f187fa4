#include "Records.h"

#include <algorithm>

namespace kavelo::server::records {

namespace {

std::string stringField(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double numberField(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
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
    return status != "PAID" && status != "CANCELLED";
}

double feeBalance(const nlohmann::json &fee)
{
    double paid = 0.0;
    if (const auto it = fee.find("payments"); it != fee.end() && it->is_array()) {
        for (const auto &payment : *it) {
            if (payment.is_object() && !payment.value("voided", false))
                paid += numberField(payment, "amount");
        }
    }
    return std::max(0.0, numberField(fee, "amount") + numberField(fee, "surcharge") - paid);
}

bool isOverdueFee(const nlohmann::json &fee, const std::string &limaToday)
{
    const std::string due = stringField(fee, "dueDate").substr(0, 10);
    return isPendingFee(fee) && !due.empty() && due < limaToday;
}

} // namespace kavelo::server::records
