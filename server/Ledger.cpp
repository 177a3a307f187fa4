/*
 * Builds each unit's books from stored fees and unit payments. compute groups documents by unit in
 * creation order. unitAccount lets each fee, taken by due date, absorb its own payments, queues
 * surpluses and unit-wide payments as credit, spends that credit oldest first on fees still owing,
 * then sets statuses and totals. load reads from the store, and settle writes back statuses that
 * changed.
 */
#include "Ledger.h"

#include "DocumentStore.h"
#include "Fees.h"
#include "Records.h"

#include <algorithm>

namespace kavelo::server::ledger {

namespace {

using nlohmann::json;

// Missing or non-numeric amounts count as 0 cents; numbers are read as double and converted with
// fees::toCents.
std::int64_t centsOf(const json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? fees::toCents(it->get<double>()) : 0;
}

bool counts(const json &payment)
{
    // A payment without a "voided" field counts; a non-object never does.
    return payment.is_object() && !payment.value("voided", false);
}

// Money that pays no fee of its own yet: the part of a payment its fee did
// not need, or a payment for the unit as a whole.
struct Credit {
    json payment;   // {id, paymentDate, method}
    std::int64_t left = 0;
};

json paymentRef(const json &payment)
{
    return {{"id", payment.value("id", std::string())},
            {"paymentDate", payment.value("paymentDate", std::string())},
            {"method", payment.value("method", std::string("OTHER"))}};
}

void apply(FeeAccount &account, const json &ref, std::int64_t cents, bool fromCredit)
{
    account.paid += cents;
    json entry = ref;
    entry["amount"] = fees::fromCents(cents);
    if (fromCredit)
        entry["fromCredit"] = true;
    account.applications.push_back(std::move(entry));
}

// `fees` and `unitPayments` in the order they were made.
UnitAccount unitAccount(const std::vector<const Document *> &fees, const std::vector<const Document *> &unitPayments,
                        const std::string &limaToday)
{
    UnitAccount unit;
    // Oldest first: by due date, then in the order they were made.
    std::vector<const Document *> byDue = fees;
    std::stable_sort(byDue.begin(), byDue.end(), [](const Document *a, const Document *b) {
        return fees::dueDateOf(a->data) < fees::dueDateOf(b->data);
    });

    std::vector<Credit> credit;
    for (const Document *fee : byDue) {
        FeeAccount &account = unit.fees[fee->id];
        // A cancelled fee bills 0, so every payment on it becomes credit. Example: billed 10000
        // cents with one payment of 12000, the fee takes 10000 and 2000 joins the credit queue.
        account.billed =
            fees::isCancelled(fee->data) ? 0 : centsOf(fee->data, "amount") + centsOf(fee->data, "surcharge");
        const auto payments = fee->data.find("payments");
        if (payments == fee->data.end() || !payments->is_array())
            continue;
        for (const json &p : *payments) {
            if (!counts(p))
                continue;
            const std::int64_t amount = centsOf(p, "amount");
            unit.received += amount;
            const std::int64_t taken = std::min(amount, account.balance());
            if (taken > 0)
                apply(account, paymentRef(p), taken, false);
            if (amount > taken)
                credit.push_back({paymentRef(p), amount - taken});
        }
    }
    // Unit payments join the queue after all fee surpluses, in creation order, with their document
    // id as "id"; only positive amounts become credit, though received counts every amount.
    for (const Document *p : unitPayments) {
        const std::int64_t amount = centsOf(p->data, "amount");
        unit.received += amount;
        json ref = paymentRef(p->data);
        ref["id"] = p->id;
        if (amount > 0)
            credit.push_back({std::move(ref), amount});
    }

    std::size_t next = 0;
    for (const Document *fee : byDue) {
        FeeAccount &account = unit.fees[fee->id];
        // next marks the oldest credit not used up, and a partly spent piece stays there for the
        // following fee. Example: credit 3000 then 5000, fee balances 4000 and 6000: the first fee
        // takes 3000 and 1000, the second 4000, leaving 2000 owed and no credit.
        while (account.balance() > 0 && next < credit.size()) {
            Credit &c = credit[next];
            const std::int64_t taken = std::min(c.left, account.balance());
            apply(account, c.payment, taken, true);
            c.left -= taken;
            if (c.left == 0)
                ++next;
        }
    }
    // Whatever the queue holds from next on is the unit's credit.
    for (; next < credit.size(); ++next)
        unit.credit += credit[next].left;

    for (const Document *fee : byDue) {
        FeeAccount &account = unit.fees[fee->id];
        account.status = fees::statusFor(fees::isCancelled(fee->data), account.billed, account.paid,
                                         fees::dueDateOf(fee->data), limaToday);
        unit.billed += account.billed;
        unit.balance += account.balance();
        (account.status == "OVERDUE" ? unit.overdue : unit.upcoming) += account.balance();
    }
    return unit;
}

} // namespace

const FeeAccount &Books::fee(const Document &fee) const
{
    // Unknown fees get one shared static account, so the returned reference stays valid; others
    // refer into units and live as long as these books.
    static const FeeAccount none{"PENDING"};
    const auto unit = units.find(fees::unitIdOf(fee.data));
    if (unit == units.end())
        return none;
    const auto account = unit->second.fees.find(fee.id);
    return account == unit->second.fees.end() ? none : account->second;
}

const UnitAccount *Books::unit(const std::string &unitId) const
{
    const auto it = units.find(unitId);
    return it == units.end() ? nullptr : &it->second;
}

Books compute(const std::vector<Document> &fees, const std::vector<Document> &unitPayments,
              const std::string &limaToday)
{
    // The store lists the newest first; the books go in the order things were made.
    std::map<std::string, std::vector<const Document *>> feesOf, paymentsOf;
    // The pointers point into the callers' vectors and are used only within this call.
    for (auto it = fees.rbegin(); it != fees.rend(); ++it)
        feesOf[fees::unitIdOf(it->data)].push_back(&*it);
    for (auto it = unitPayments.rbegin(); it != unitPayments.rend(); ++it) {
        if (counts(it->data))
            paymentsOf[fees::unitIdOf(it->data)].push_back(&*it);
    }
    Books books;
    for (const auto &[unitId, list] : feesOf)
        books.units[unitId] = unitAccount(list, paymentsOf[unitId], limaToday);
    for (const auto &[unitId, list] : paymentsOf) {
        // A unit with payments but no fees gets an account where its positive payments all become
        // credit.
        if (!books.units.count(unitId))
            books.units[unitId] = unitAccount({}, list, limaToday);
    }
    return books;
}

Books load(DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday,
           const std::optional<std::string> &unitId)
{
    std::vector<Document> fees = docs.list(records::kFees, scope);
    std::vector<Document> payments = docs.list(records::kUnitPayments, scope);
    // The whole scope is listed and then filtered in memory.
    if (unitId) {
        const auto other = [&](const Document &d) { return fees::unitIdOf(d.data) != *unitId; };
        std::erase_if(fees, other);
        std::erase_if(payments, other);
    }
    return compute(fees, payments, limaToday);
}

void settle(DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday)
{
    const std::vector<Document> fees = docs.list(records::kFees, scope);
    const Books books = compute(fees, docs.list(records::kUnitPayments, scope), limaToday);
    for (const Document &fee : fees) {
        const std::string &status = books.fee(fee).status;
        // A fee without a stored status compares as empty and gets patched; unchanged fees cause
        // no write.
        if (fee.data.value("status", std::string()) != status)
            docs.patch(records::kFees, fee.id, {{"status", status}});
    }
}

} // namespace ledger
