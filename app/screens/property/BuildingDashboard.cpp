/*
 * Fetches one building's dashboard counters and shows them as four stat cards. loadTask uses
 * loadGet on /buildings/{id}/dashboard, stores the decoded BuildingStats and emits statsChanged;
 * cardsVariant rebuilds the cards from those stats on every read.
 */
#include "screens/property/BuildingDashboard.h"

#include "core/Json.h"
#include "core/ErrorText.h"
#include "screens/property/BuildingStatCard.h"
#include "session/ApiClient.h"

#include <QDebug>

BuildingDashboard::BuildingDashboard(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList BuildingDashboard::cardsVariant() const
{
    using Kind = BuildingStatCard::Kind;
    // The order is fixed, and each counter is paired with the Kind that BuildingStatCard::fill
    // turns into its background colour.
    const QList<BuildingStatCard> cards = {
        {QStringLiteral("Residentes"), m_stats.residents, Kind::Highlighted},
        {QStringLiteral("Visitas hoy"), m_stats.visitsToday, Kind::Info},
        {QStringLiteral("Reclamos abiertos"), m_stats.openClaims, Kind::Warning},
        {QStringLiteral("Cuotas pendientes"), m_stats.pendingFees, Kind::Danger},
    };
    QVariantList out;
    for (const BuildingStatCard &c : cards)
        out.append(QVariant::fromValue(c));
    return out;
}

void BuildingDashboard::load()
{
    loadTask();
}

QCoro::Task<> BuildingDashboard::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/dashboard").arg(m_buildingId), {},
        [this](QJsonValue json) {
            // The stats are replaced whole.
            m_stats = BuildingStats::fromJson(json::object(json, "dashboard"));
            Q_EMIT statsChanged();
        },
        LoadError);
}
