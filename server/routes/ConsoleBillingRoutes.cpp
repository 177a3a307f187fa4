// The platform's billing, computed from the stored subscriptions
// (SUPER_ADMIN only): GET /superadmin/billing/stats, GET /superadmin/subscriptions.
// Revenue is the sum of the payments of subscriptions billed in dollars;
// the month's revenue counts the payments of the current Lima month.
#include "Routes.h"

#include "Clock.h"
#include "ConsoleAccess.h"
#include "Database.h"
#include "DocumentStore.h"
#include "JsonIo.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

// Gives the fallback when the key is missing or holds anything but a string, so {"status": null}
// with fallback "ACTIVE" reads as "ACTIVE".
std::string field(const json &data, const char *key, const char *fallback)
{
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void stats(Call &call)
{
    console::requireSuperAdmin(call);
    // The first seven characters of the Lima date are the month key. Each payment's Lima date is
    // cut the same way below, so both dates must share one format.
    const std::string month = clock::limaToday().substr(0, 7);
    double total = 0;
    double monthly = 0;
    std::int64_t active = 0, overdue = 0, trial = 0, count = 0;
    // All three plans start at zero so they always appear in the answer. Any other plan name is
    // never counted.
    json byPlan = {{"BASIC", 0}, {"INTERMEDIATE", 0}, {"FULL", 0}};
    for (const Document &sub : call.services.documents.list(records::kSubscriptions)) {
        ++count;
        // A subscription without a status is counted as ACTIVE.
        const std::string status = field(sub.data, "status", "ACTIVE");
        active += status == "ACTIVE";
        overdue += status == "PAST_DUE";
        trial += status == "TRIAL";
        const std::string plan = field(sub.data, "plan", "BASIC");
        // Cancelled subscriptions still count in totalSubscriptions but not in byPlan.
        if (status != "CANCELLED" && byPlan.contains(plan))
            byPlan[plan] = byPlan[plan].get<std::int64_t>() + 1;
        // Subscriptions in any other currency are skipped only for revenue. Their status and plan
        // were already counted above.
        if (field(sub.data, "currency", "USD") != "USD")
            continue;
        for (const json &payment : sub.data.value("payments", json::array())) {
            const double amount = payment.value("amount", 0.0);
            // The total takes every payment whatever its date. A payment without an amount adds 0.
            total += amount;
            const auto paidAt = clock::epochFromIsoUtc(payment.value("paidAt", std::string()));
            // A missing or unparseable paidAt still counts toward the total but never toward the
            // month. The UTC instant is placed in its Lima date first, so a payment just after
            // midnight UTC on a month's first day belongs to the previous Lima month.
            if (paidAt && clock::limaDate(*paidAt).substr(0, 7) == month)
                monthly += amount;
        }
    }
    sendJson(call.res, {{"totalRevenue", total},
                        {"monthlyRevenue", monthly},
                        {"activeSubscriptions", active},
                        {"overdueSubscriptions", overdue},
                        {"trialSubscriptions", trial},
                        {"totalSubscriptions", count},
                        {"byPlan", byPlan}});
}

void subscriptions(Call &call)
{
    console::requireSuperAdmin(call);
    Database &db = call.services.db;
    json list = json::array();
    for (const Document &sub : call.services.documents.list(records::kSubscriptions)) {
        json item = sub.toJson();
        // Listed items leave out the payment history.
        item.erase("payments");
        // Stays null when the subscription has no company or its company row no longer exists.
        json company = nullptr;
        if (sub.scope.companyId) {
            if (const auto row = db.queryOne("SELECT name, subdomain FROM companies WHERE id = ?", {*sub.scope.companyId}))
                company = {{"id", *sub.scope.companyId}, {"name", row->text("name")},
                           {"subdomain", row->text("subdomain")}};
        }
        item["company"] = company;
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

} // namespace

void registerConsoleBillingRoutes(Router &router)
{
    router.get("/superadmin/billing/stats", stats).get("/superadmin/subscriptions", subscriptions);
}

} // namespace kavelo::server
