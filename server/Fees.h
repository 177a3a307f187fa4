#pragma once
// The rules of fees: their status from payments and due date, the shape
// clients read, and the checks of the amounts and dates they send.
//
// A fee's payments live inside its document ("payments": id, amount,
// paymentDate, method, operationNumber?, evidenceUrl?, registeredBy{name,
// lastName}, voided). Its status follows the money that pays it (its own
// payments and the unit's credit, see Ledger.h): PAID once that covers
// amount + surcharge, otherwise OVERDUE once the due date has passed (Lima
// time), otherwise PARTIAL when something was paid, otherwise PENDING. A
// CANCELLED fee keeps its status.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server {
struct Document;
namespace ledger {
struct FeeAccount;
}
}

namespace kavelo::server::fees {

// The status of a fee billed `billedCents` (amount + surcharge) of which
// `paidCents` are paid, due on `dueDate`, on `limaToday` ("YYYY-MM-DD").
std::string statusFor(bool cancelled, std::int64_t billedCents, std::int64_t paidCents, const std::string &dueDate,
                      const std::string &limaToday);
// The unit a fee (or a unit payment) belongs to: its "unitId", or "".
std::string unitIdOf(const nlohmann::json &fee);
// Its due date, "YYYY-MM-DD" (a date-time cut to its date), or "".
std::string dueDateOf(const nlohmann::json &fee);
// Whether the fee was cancelled (it bills nothing).
bool isCancelled(const nlohmann::json &fee);

// The status of a fee paid by its own payments alone (a new fee, demo data).
std::string statusOf(const nlohmann::json &fee, const std::string &limaToday);
// The sum of the payments not voided.
double totalPaid(const nlohmann::json &fee);

// What clients read: the document's fields with the status of today and the
// money that pays the fee ("payments": [{id, amount, paymentDate, method}],
// its own payments up to what it needed and the credit it took, marked
// "fromCredit"), so that the payments never add up to more than the fee.
// Stored image paths become addresses under publicBase (PublicUrl.h).
nlohmann::json clientJson(const Document &fee, const ledger::FeeAccount &account, const std::string &publicBase);

// A "YYYY-MM-DD" calendar date.
bool isIsoDate(const std::string &text);
// A required "YYYY-MM-DD" under `key` (a date-time is cut to its date);
// HttpError(400, message) otherwise.
std::string requireDate(const nlohmann::json &body, const char *key, const std::string &message);
// A required amount in soles under `key`: a finite number within
// [0, 10 000 000] (above 0 when !allowZero), rounded to cents;
// HttpError(400, message) otherwise.
double requireAmount(const nlohmann::json &body, const char *key, bool allowZero, const std::string &message);

double roundCents(double value);
// Whole cents of an amount in soles, and back.
std::int64_t toCents(double amount);
double fromCents(std::int64_t cents);

// A payment method code: TRANSFER, YAPE, PLIN, DEPOSIT, CASH or OTHER.
bool isPaymentMethod(const std::string &code);

} // namespace kavelo::server::fees
