/*
 * Decodes the four dashboard counters of one building, each defaulting to 0. The += operator adds
 * another building's counters field by field, so that several buildings can be totalled into one
 * value. For example, residents 3 += 5 gives 8.
 */
#include "models/BuildingStats.h"

#include "core/Json.h"

BuildingStats BuildingStats::fromJson(const QJsonObject &o)
{
    json::Scope scope("BuildingStats");
    BuildingStats s;
    s.residents = json::opt<int>(o, QStringLiteral("residents"), 0);
    s.visitsToday = json::opt<int>(o, QStringLiteral("visitsToday"), 0);
    s.openClaims = json::opt<int>(o, QStringLiteral("openClaims"), 0);
    s.pendingFees = json::opt<int>(o, QStringLiteral("pendingFees"), 0);
    return s;
}

BuildingStats &BuildingStats::operator+=(const BuildingStats &other)
{
    residents += other.residents;
    visitsToday += other.visitsToday;
    openClaims += other.openClaims;
    pendingFees += other.pendingFees;
    return *this;
}
