#pragma once
// The books of a unit: what each of its fees bills, how the money the unit
// paid is spread over them, and what is left over as the unit's credit.
//
// Money comes in two ways: a payment registered on a fee (kept inside the
// fee, Fees.h) and a payment for the unit as a whole (an instalment of a
// payment commitment, kept in records::kUnitPayments). A fee takes its own
// payments first, up to its amount + surcharge. Whatever its payments bring
// beyond that, and every payment for the unit as a whole, is the unit's
// credit, which pays the unit's unpaid fees oldest first (by due date, then
// in the order they were made); credit left once every fee is paid stays
// with the unit and pays its next fees. The books are worked out from the
// stored payments on every read, so a void, a new fee or a new surcharge
// moves the credit at once. Money is counted in whole cents.
//
// For every unit: billed - received + credit = balance, where received is
// the money the unit paid (payments not voided) and balance what its fees
// still owe; credit is above 0 only when balance is 0.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

struct Document;
struct DocumentScope;
class DocumentStore;

namespace ledger {

struct FeeAccount {
    std::string status;          // of the day (fees::statusFor)
    std::int64_t billed = 0;     // amount + surcharge; 0 for a cancelled fee
    std::int64_t paid = 0;       // what pays it, never above billed
    // What pays it: [{id, amount, paymentDate, method}] of its own payments
    // (as far as it needed them) and of the credit it took ("fromCredit": true).
    nlohmann::json applications = nlohmann::json::array();

    std::int64_t balance() const { return billed - paid; }
};

struct UnitAccount {
    std::int64_t billed = 0;     // its fees' amounts and surcharges
    std::int64_t received = 0;   // the payments not voided, on its fees and for the unit
    std::int64_t credit = 0;     // received and paying no fee
    std::int64_t balance = 0;    // what its fees still owe
    std::int64_t overdue = 0;    // the part of balance owed by OVERDUE fees
    std::int64_t upcoming = 0;   // the rest of balance
    std::map<std::string, FeeAccount> fees;   // by fee id
};

struct Books {
    std::map<std::string, UnitAccount> units;   // by unit id

    // The account of a fee of these books; a fee they do not hold reads as
    // an empty PENDING one.
    const FeeAccount &fee(const Document &fee) const;
    // The unit's account, or none when it has neither fees nor payments.
    const UnitAccount *unit(const std::string &unitId) const;
};

// The books of the units the fees and unit payments belong to (documents
// as the store lists them, newest first).
Books compute(const std::vector<Document> &fees, const std::vector<Document> &unitPayments,
              const std::string &limaToday);

// The books of the fees and unit payments in `scope` (a building, or a
// company); only those of `unitId` when given.
Books load(DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday,
           const std::optional<std::string> &unitId = std::nullopt);

// After a change of fees or payments in `scope`: stores on every fee the
// status it has today where that changed, so that readers of the stored
// status (the dashboard's counters) agree with the books.
void settle(DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday);

} // namespace ledger

} // namespace kavelo::server
