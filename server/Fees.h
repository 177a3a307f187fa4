#pragma once
// The rules of fees: their status from payments and due date, the shape
// clients read, and the checks of the amounts and dates they send.
//
// A fee's payments live inside its document ("payments": id, amount,
// paymentDate, method, operationNumber?, evidenceUrl?, registeredBy{name,
// lastName}, voided). Its status follows them: PAID once the payments not
// voided cover amount + surcharge, otherwise OVERDUE once the due date has
// passed (Lima time), otherwise PARTIAL when something was paid, otherwise
// PENDING. A CANCELLED fee keeps its status.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kavelo::server {
struct Document;
}

namespace kavelo::server::fees {

// The status the fee has on `limaToday` ("YYYY-MM-DD").
std::string statusOf(const nlohmann::json &fee, const std::string &limaToday);
// The sum of the payments not voided.
double totalPaid(const nlohmann::json &fee);

// What clients read: the document's fields with the status of today and only
// the payments that count ("payments": [{id, amount, paymentDate, method}]).
// Stored image paths become addresses under publicBase (PublicUrl.h).
nlohmann::json clientJson(const Document &fee, const std::string &limaToday, const std::string &publicBase);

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

// A payment method code: TRANSFER, YAPE, PLIN, DEPOSIT, CASH or OTHER.
bool isPaymentMethod(const std::string &code);

} // namespace kavelo::server::fees
