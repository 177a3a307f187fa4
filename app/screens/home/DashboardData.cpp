/*
 * Turns loaded buildings and counters into the dashboard's display values. A fixed table of four
 * figure kinds, each pointing to a BuildingStats member, drives both the chips of each building
 * and the company sums. Every card therefore lists the same figures in the same order with the
 * same texts.
 */
#include "screens/home/DashboardData.h"

#include "screens/home/DashboardCards.h"

namespace {

// The four counters in the order every card and the company card list them:
// icon, label of the company card, chip suffix.
struct FigureKind
{
    const char *icon;
    const char *label;
    const char *chipSuffix;
    // A pointer to the counter this kind reads, so figures() loops over one table instead of
    // repeating four blocks.
    int BuildingStats::*member;
};

const FigureKind figureKinds[] = {
    {"groups", "Residentes", "residentes", &BuildingStats::residents},
    {"badge", "Visitas hoy", "visitas hoy", &BuildingStats::visitsToday},
    {"report", "Reclamos abiertos", "reclamos", &BuildingStats::openClaims},
    {"payments", "Cuotas pend.", "cuotas pend.", &BuildingStats::pendingFees},
};

QVariantList figures(const BuildingStats &stats)
{
    QVariantList out;
    for (const FigureKind &kind : figureKinds) {
        DashboardFigure figure;
        figure.icon = QString::fromLatin1(kind.icon);
        figure.value = QString::number(stats.*kind.member);
        figure.label = QString::fromUtf8(kind.label);
        // For example, residents 6 gives the value 6, the label Residentes and the chip text 6
        // residentes.
        figure.chipText = figure.value + QLatin1Char(' ') + QString::fromUtf8(kind.chipSuffix);
        out.append(QVariant::fromValue(figure));
    }
    return out;
}

} // namespace

BuildingStats DashboardData::statsOf(const QString &buildingId) const
{
    return stats.value(buildingId);
}

BuildingStats DashboardData::totals() const
{
    BuildingStats sum;
    // A building without an entry in stats adds zeros. A building listed twice is added twice.
    for (const Building &building : buildings)
        sum += statsOf(building.id);
    return sum;
}

QString DashboardData::companyCaption() const
{
    return QStringLiteral("%1 EDIFICIOS EN TU EMPRESA").arg(buildings.size());
}

QVariantList DashboardData::companyFigures() const
{
    return figures(totals());
}

QVariantList DashboardData::cards() const
{
    QVariantList out;
    for (const Building &building : buildings) {
        DashboardBuildingCard card;
        card.id = building.id;
        card.name = building.name;
        card.address = building.address;
        // For example, 24 units gives 24 unid.
        card.unitsText = QStringLiteral("%1 unid.").arg(building.units);
        card.chips = figures(statsOf(building.id));
        out.append(QVariant::fromValue(card));
    }
    return out;
}
