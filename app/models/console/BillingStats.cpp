/*
 * Decodes the platform billing figures and formats both revenues as dollar amounts through
 * Sub::moneyText.
 */
#include "models/console/BillingStats.h"

#include "core/Json.h"
#include "models/console/Sub.h"

BillingStats BillingStats::fromJson(const QJsonObject &o)
{
    json::Scope scope("BillingStats");
    BillingStats s;
    // Absent figures read as 0 through the given defaults.
    s.totalRevenue = json::opt<double>(o, QStringLiteral("totalRevenue"), 0);
    s.monthlyRevenue = json::opt<double>(o, QStringLiteral("monthlyRevenue"), 0);
    s.activeSubscriptions = json::opt<int>(o, QStringLiteral("activeSubscriptions"), 0);
    s.overdueSubscriptions = json::opt<int>(o, QStringLiteral("overdueSubscriptions"), 0);
    // The per-plan counts sit in a nested byPlan object keyed by plan code, and a missing plan
    // code counts as 0.
    const QJsonObject byPlan = json::opt<QJsonObject>(o, QStringLiteral("byPlan"));
    s.basicCount = json::opt<int>(byPlan, QStringLiteral("BASIC"), 0);
    s.intermediateCount = json::opt<int>(byPlan, QStringLiteral("INTERMEDIATE"), 0);
    s.fullCount = json::opt<int>(byPlan, QStringLiteral("FULL"), 0);
    // Not shown, but a figure of another type is a broken answer.
    json::maybe<int>(o, QStringLiteral("trialSubscriptions"));
    json::maybe<int>(o, QStringLiteral("totalSubscriptions"));
    return s;
}

QString BillingStats::monthlyRevenueText() const
{
    return Sub::moneyText(monthlyRevenue, QStringLiteral("USD"));
}

QString BillingStats::totalRevenueText() const
{
    // Uses the same USD formatting as the monthly figure.
    return Sub::moneyText(totalRevenue, QStringLiteral("USD"));
}
