#pragma once
#include "models/Building.h"
#include "models/BuildingStats.h"

#include <QHash>
#include <QList>
#include <QVariantList>

// What the administrator dashboard loaded: the company's buildings in the
// order received and each one's counters (zeros for a building whose
// counters failed to load), with the texts the page shows.
struct DashboardData
{
    QList<Building> buildings;
    QHash<QString, BuildingStats> stats;

    // A building's counters; zeros when it has none.
    BuildingStats statsOf(const QString &buildingId) const;
    // The sum over every building.
    BuildingStats totals() const;

    // The company card shows from two buildings on.
    bool showsCompanyCard() const { return buildings.size() >= 2; }
    // "3 EDIFICIOS EN TU EMPRESA"
    QString companyCaption() const;
    // The four sums, DashboardFigure values in the fixed order.
    QVariantList companyFigures() const;
    // One DashboardBuildingCard per building, in the order received.
    QVariantList cards() const;
};
