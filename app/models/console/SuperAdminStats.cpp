/*
 * Reads the four platform counts from the stats response, each falling back to 0.
 * companiesWithIncidents and unreviewedFeedback are not read from JSON and keep their defaults
 * here.
 */
#include "models/console/SuperAdminStats.h"

#include "core/Json.h"

SuperAdminStats SuperAdminStats::fromJson(const QJsonObject &o)
{
    json::Scope scope("SuperAdminStats");
    SuperAdminStats s;
    s.companies = json::opt<int>(o, QStringLiteral("companies"), 0);
    s.buildings = json::opt<int>(o, QStringLiteral("buildings"), 0);
    s.users = json::opt<int>(o, QStringLiteral("users"), 0);
    s.activeCompanies = json::opt<int>(o, QStringLiteral("activeCompanies"), 0);
    return s;
}
