/*
 * Implements fee rules on JSON fee documents. It provides money helpers between soles and whole
 * cents, field readers with fallback defaults, the status decision, and the client view that
 * overlays a ledger account. It also checks request dates, amounts and payment methods. Status
 * works in cents so that float sums of payments compare exactly against amount plus surcharge.
 */
#include "Fees.h"

#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Ledger.h"
#include "PublicUrl.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

namespace kavelo::server::fees {

namespace {

constexpr double kMaxAmount = 10'000'000.0;

// A missing or non-numeric field counts as 0, so a fee without a surcharge bills its amount alone.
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

std::int64_t toCents(double amount)
{
    // llround rounds half away from zero; 12.34 soles become 1234 cents.
    return std::llround(amount * 100.0);
}

double fromCents(std::int64_t cents)
{
    return double(cents) / 100.0;
}

double totalPaid(const nlohmann::json &fee)
{
    double paid = 0.0;
    if (const auto it = fee.find("payments"); it != fee.end() && it->is_array()) {
        for (const auto &payment : *it) {
            // Entries that are not objects, or are marked voided, add nothing; the sum is rounded
            // to cents to drop float drift.
            if (payment.is_object() && !payment.value("voided", false))
                paid += number(payment, "amount");
        }
    }
    return roundCents(paid);
}

std::string statusFor(bool cancelled, std::int64_t billedCents, std::int64_t paidCents, const std::string &dueDate,
                      const std::string &limaToday)
{
    if (cancelled)
        return "CANCELLED";
    // Payment is checked before the due date, so a fully paid fee is PAID even past due, and a fee
    // billing 0 is PAID at once.
    if (paidCents >= billedCents)
        return "PAID";
    // Plain string comparison works because "YYYY-MM-DD" sorts like the calendar; an empty due
    // date is never overdue.
    if (!dueDate.empty() && dueDate.substr(0, 10) < limaToday)
        return "OVERDUE";
    return paidCents > 0 ? "PARTIAL" : "PENDING";
}

std::string unitIdOf(const nlohmann::json &fee)
{
    const auto it = fee.find("unitId");
    return it != fee.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string dueDateOf(const nlohmann::json &fee)
{
    const auto it = fee.find("dueDate");
    return it != fee.end() && it->is_string() ? it->get<std::string>().substr(0, 10) : std::string();
}

bool isCancelled(const nlohmann::json &fee)
{
    const auto it = fee.find("status");
    return it != fee.end() && it->is_string() && it->get<std::string>() == "CANCELLED";
}

std::string statusOf(const nlohmann::json &fee, const std::string &limaToday)
{
    return statusFor(isCancelled(fee), toCents(number(fee, "amount")) + toCents(number(fee, "surcharge")),
                     toCents(totalPaid(fee)), dueDateOf(fee), limaToday);
}

nlohmann::json clientJson(const Document &fee, const ledger::FeeAccount &account, const std::string &publicBase)
{
    nlohmann::json out = fee.toJson();
    out["status"] = account.status;
    out["payments"] = account.applications;
    // Makes sure "receipt" is always present, null when the fee has none, before it is resolved to
    // an address.
    if (!out.contains("receipt"))
        out["receipt"] = nullptr;
    publicurl::resolve(out, "receipt", publicBase);
    return out;
}

bool isIsoDate(const std::string &text)
{
    // regex_match requires the whole text to match, so any extra characters fail here.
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
    // February allows a 29th day only in leap years, where century years count only when divisible
    // by 400.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string requireDate(const nlohmann::json &body, const char *key, const std::string &message)
{
    const auto value = optionalString(body, key);
    std::string date = value ? text::trim(*value) : std::string();
    // A date-time such as "YYYY-MM-DDThh:mm" keeps its date part; anything else must already be a
    // bare date.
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
    // isfinite rejects NaN and infinities before the range test; with !allowZero, 0.004 rounds to
    // 0 and is refused.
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
