#include "Fees.h"

#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "PublicUrl.h"
#include "Records.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

namespace kavelo::server::fees {

namespace {

constexpr double kMaxAmount = 10'000'000.0;

double number(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

} // namespace

double roundCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

double totalPaid(const nlohmann::json &fee)
{
    double paid = 0.0;
    if (const auto it = fee.find("payments"); it != fee.end() && it->is_array()) {
        for (const auto &payment : *it) {
            if (payment.is_object() && !payment.value("voided", false))
                paid += number(payment, "amount");
        }
    }
    return roundCents(paid);
}

std::string statusOf(const nlohmann::json &fee, const std::string &limaToday)
{
    if (fee.value("status", std::string()) == "CANCELLED")
        return "CANCELLED";
    const double total = roundCents(number(fee, "amount") + number(fee, "surcharge"));
    const double paid = totalPaid(fee);
    if (paid >= total)
        return "PAID";
    const auto due = fee.find("dueDate");
    if (due != fee.end() && due->is_string() && due->get<std::string>().substr(0, 10) < limaToday)
        return "OVERDUE";
    return paid > 0.0 ? "PARTIAL" : "PENDING";
}

nlohmann::json clientJson(const Document &fee, const std::string &limaToday, const std::string &publicBase)
{
    nlohmann::json out = fee.toJson();
    out["status"] = statusOf(fee.data, limaToday);
    nlohmann::json payments = nlohmann::json::array();
    if (const auto it = fee.data.find("payments"); it != fee.data.end() && it->is_array()) {
        for (const auto &p : *it) {
            if (!p.is_object() || p.value("voided", false))
                continue;
            payments.push_back({{"id", p.value("id", std::string())},
                                {"amount", number(p, "amount")},
                                {"paymentDate", p.value("paymentDate", std::string())},
                                {"method", p.value("method", std::string("OTHER"))}});
        }
    }
    out["payments"] = std::move(payments);
    if (!out.contains("receipt"))
        out["receipt"] = nullptr;
    publicurl::resolve(out, "receipt", publicBase);
    return out;
}

bool isIsoDate(const std::string &text)
{
    static const std::regex pattern("(\\d{4})-(\\d{2})-(\\d{2})");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return false;
    const int year = std::stoi(m[1]);
    const int month = std::stoi(m[2]);
    const int day = std::stoi(m[3]);
    if (month < 1 || month > 12 || day < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string requireDate(const nlohmann::json &body, const char *key, const std::string &message)
{
    const auto value = optionalString(body, key);
    std::string date = value ? text::trim(*value) : std::string();
    if (date.size() > 10 && date[10] == 'T')
        date = date.substr(0, 10);
    if (!isIsoDate(date))
        throw HttpError(400, message);
    return date;
}

double requireAmount(const nlohmann::json &body, const char *key, bool allowZero, const std::string &message)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number())
        throw HttpError(400, message);
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0.0 || value > kMaxAmount || (!allowZero && roundCents(value) <= 0.0))
        throw HttpError(400, message);
    return roundCents(value);
}

bool isPaymentMethod(const std::string &code)
{
    static const std::array<const char *, 6> codes{"TRANSFER", "YAPE", "PLIN", "DEPOSIT", "CASH", "OTHER"};
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace kavelo::server::fees
