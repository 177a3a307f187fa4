/*
 * Runs one Lima day of collections. runDay walks each active company with the collections module
 * on and each of its buildings, and inside one database transaction per building sends due
 * reminders and marks late commitments. Reminders come from fee balances in the ledger and go as
 * notifications to each active resident of the fee's unit. Each is recorded in a reminder log
 * keyed by rule, fee and day, so a rerun of the same day sends nothing new.
 */
#include "CollectionRun.h"

#include "Clock.h"
#include "Companies.h"
#include "Database.h"
#include "DocumentStore.h"
#include "FeatureModules.h"
#include "Fees.h"
#include "Ledger.h"
#include "Penalties.h"
#include "Records.h"

#include <algorithm>
#include <cstdio>

namespace kavelo::server::collectionrun {

namespace {

using nlohmann::json;

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that itself contains the
    // placeholder is not expanded again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The active residents of a unit whose accounts are on.
std::vector<std::string> residentsOf(Database &db, const std::string &unitId)
{
    std::vector<std::string> out;
    // A resident counts only when both the residency and the user account are active; DISTINCT
    // keeps a user with two active residencies in the unit from being notified twice.
    for (const DbRow &row : db.query("SELECT DISTINCT r.user_id FROM residencies r JOIN users s ON s.id = r.user_id"
                                     " WHERE r.unit_id = ? AND r.is_active = 1 AND s.is_active = 1 ORDER BY r.user_id",
                                     {unitId}))
        out.push_back(row.text("user_id"));
    return out;
}

// Whether the rule reminds of a fee due on `dueDate` today.
bool remindsToday(const json &rule, const std::string &dueDate, const std::string &limaToday)
{
    const long offset = rule.value("offsetDays", 0);
    const long sinceDue = penalties::daysBetween(dueDate, limaToday);
    // Any trigger other than "BEFORE_DUE" is treated as after-due. With offsetDays 3, BEFORE_DUE
    // fires when sinceDue is -3 and the other triggers fire when it is 3.
    return rule.value("trigger", std::string()) == "BEFORE_DUE" ? sinceDue == -offset : sinceDue == offset;
}

std::size_t sendReminders(Database &db, DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday)
{
    std::vector<Document> rules = docs.list(records::kReminderRules, scope);
    // A rule without "isActive" counts as active.
    std::erase_if(rules, [](const Document &r) { return !r.data.value("isActive", true); });
    if (rules.empty())
        return 0;
    const std::vector<Document> fees = docs.list(records::kFees, scope);
    // The books are computed once per building from all its fees and unit payments, and each fee's
    // balance and status are read from them.
    const ledger::Books books = ledger::compute(fees, docs.list(records::kUnitPayments, scope), limaToday);
    std::size_t sent = 0;
    for (const Document &fee : fees) {
        const ledger::FeeAccount &account = books.fee(fee);
        if (account.status == "PAID" || account.status == "CANCELLED" || account.balance() <= 0)
            continue;
        const std::string dueDate = fees::dueDateOf(fee.data);
        for (const Document &rule : rules) {
            if (!remindsToday(rule.data, dueDate, limaToday))
                continue;
            // The log id is built from rule, fee and day alone, so finding it means this reminder
            // was already sent today; the same id is passed to create as the record's id.
            const std::string logId = "rml-" + rule.id + "-" + fee.id + "-" + limaToday;
            if (docs.get(records::kReminderLog, logId))
                continue;
            const std::string text =
                reminderText(rule.data.value("messageTemplate", std::string()), account.balance(), dueDate);
            const std::vector<std::string> users = residentsOf(db, fees::unitIdOf(fee.data));
            for (const std::string &userId : users) {
                DocumentScope inbox = scope;
                inbox.ownerId = userId;
                docs.create(records::kNotifications, inbox,
                            {{"title", rule.data.value("name", std::string())}, {"message", text}, {"isRead", false},
                             {"type", "REMINDER"}, {"feeId", fee.id}, {"reminderRuleId", rule.id}},
                            "ntf");
            }
            // The log is written even when the unit has no active residents, with notified 0, so
            // that fee is not tried again the same day.
            docs.create(records::kReminderLog, scope,
                        {{"ruleId", rule.id}, {"feeId", fee.id}, {"day", limaToday},
                         {"channels", rule.data.value("channels", json::array())}, {"notified", users.size()}},
                        "rml", logId);
            sent += users.size();
        }
    }
    return sent;
}

std::size_t breachCommitments(DocumentStore &docs, const DocumentScope &scope, const std::string &limaToday)
{
    std::size_t breached = 0;
    for (const Document &c : docs.list(records::kCommitments, scope)) {
        if (c.data.value("status", std::string()) != "ACTIVE")
            continue;
        const json installments = c.data.value("installments", json::array());
        const bool late = std::any_of(installments.begin(), installments.end(), [&](const json &i) {
            // Dates are compared as "YYYY-MM-DD" text, which orders like the dates themselves; an
            // instalment due today is not yet late.
            return i.value("status", std::string()) != "PAID"
                   && i.value("dueDate", std::string()).substr(0, 10) < limaToday;
        });
        if (!late)
            continue;
        docs.patch(records::kCommitments, c.id, {{"status", "BREACHED"}, {"breachedAt", clock::nowIso()}});
        ++breached;
    }
    return breached;
}

} // namespace

std::string reminderText(const std::string &messageTemplate, std::int64_t amountCents, const std::string &dueDate)
{
    char amount[48];
    std::snprintf(amount, sizeof amount, "S/ %lld.%02lld", static_cast<long long>(amountCents / 100),
                  static_cast<long long>(amountCents % 100));
    // For example, "2026-03-05" becomes "05/03/2026"; text shorter than ten characters is left as
    // it is.
    const std::string date =
        dueDate.size() >= 10 ? dueDate.substr(8, 2) + "/" + dueDate.substr(5, 2) + "/" + dueDate.substr(0, 4) : dueDate;
    std::string text = messageTemplate;
    replaceAll(text, "{{amount}}", amount);
    replaceAll(text, "{{dueDate}}", date);
    return text;
}

DayResult runDay(Database &db, DocumentStore &docs, const std::string &limaToday)
{
    DayResult result;
    for (const Company &company : companies::all(db)) {
        if (!company.isActive() || !modules::isOn(company, modules::kCollections))
            continue;
        for (const DbRow &row : db.query("SELECT id FROM buildings WHERE company_id = ? ORDER BY id", {company.id})) {
            DocumentScope scope;
            scope.companyId = company.id;
            scope.buildingId = row.text("id");
            db.transaction([&] {
                result.reminders += sendReminders(db, docs, scope, limaToday);
                result.breached += breachCommitments(docs, scope, limaToday);
            });
        }
    }
    return result;
}

} // namespace kavelo::server::collectionrun
