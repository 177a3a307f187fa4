/*
 * Builds the building's three daily counters from a JSON object, reading each one through
 * json::opt with a fallback of 0.
 */
#include "models/access/TodayStats.h"

#include "core/Json.h"

TodayStats TodayStats::fromJson(const QJsonObject &o)
{
    json::Scope scope("TodayStats");
    TodayStats s;
    s.visitsToday = json::opt<int>(o, QStringLiteral("visitsToday"), 0);
    s.openClaims = json::opt<int>(o, QStringLiteral("openClaims"), 0);
    s.parcelsWaiting = json::opt<int>(o, QStringLiteral("parcelsWaiting"), 0);
    return s;
}
