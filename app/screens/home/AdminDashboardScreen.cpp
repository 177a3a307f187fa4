/*
 * Loads the administrator's buildings, then each building's counters, into a DashboardData that
 * the screen exposes and hands to the home-screen widget. If /buildings fails, LoadError is set
 * and the load stops. A failure for one building's counters only leaves that building at zeros.
 * All counter requests start before any is awaited, and their results are collected in building
 * order. The guard from beginLoad is checked after the awaits, and results are dropped when it is
 * false.
 */
#include "screens/home/AdminDashboardScreen.h"

#include "AppContext.h"
#include "core/Json.h"
#include "services/WidgetService.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>
#include <QUrlQuery>
#include <vector>

namespace {

QString dashboardPath(const QString &buildingId)
{
    return QStringLiteral("/buildings/%1/dashboard").arg(buildingId);
}

QList<Building> decodeBuildings(const QJsonValue &answer)
{
    return json::decodeList<Building>(answer);
}

BuildingStats decodeStats(const QJsonValue &answer)
{
    // The counters are taken from the answer's dashboard member.
    return BuildingStats::fromJson(json::object(answer, "dashboard"));
}

// One building's counters; a failed request or answer stands for zeros.
// Never throws, so the caller can await every building in turn.
QCoro::Task<BuildingStats> fetchStats(ApiClient &api, QString buildingId, QObject *context)
{
    BuildingStats stats;
    try {
        const QString path = dashboardPath(buildingId);
        const QUrlQuery query;
        const QJsonValue answer = co_await api.get(path, query, context);
        stats = decodeStats(answer);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("AdminDashboardScreen: counters of %1 failed: ").arg(buildingId)
                                  + errorText(e);
    }
    co_return stats;
}

} // namespace

AdminDashboardScreen::AdminDashboardScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The title reads the user's name from the session, so every session change re-notifies it.
    connect(&session(), &SessionController::stateChanged, this, &AdminDashboardScreen::titleChanged);
}

QString AdminDashboardScreen::title() const
{
    const auto &user = session().state().user;
    return QStringLiteral("Hola, ") + (user ? user->name : QString());
}

void AdminDashboardScreen::load()
{
    if (loading())
        return;
    loadTask();
}

QCoro::Task<> AdminDashboardScreen::loadTask()
{
    auto alive = beginLoad();
    DashboardData data;
    try {
        const QString path = QStringLiteral("/buildings");
        const QUrlQuery query;
        const QJsonValue answer = co_await api().get(path, query, this);
        // The guard is checked after each await, before any member or load state is touched. When
        // it is false the answer is dropped without ending the load.
        if (!alive)
            co_return;
        data.buildings = decodeBuildings(answer);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminDashboardScreen.load failed: ") + errorText(e);
        setError(LoadError);
        endLoad();
        co_return;
    }

    // Every building's request starts before the first one is awaited.
    std::vector<QCoro::Task<BuildingStats>> requests;
    requests.reserve(data.buildings.size());
    for (const Building &building : std::as_const(data.buildings))
        requests.push_back(fetchStats(api(), building.id, this));
    for (qsizetype i = 0; i < data.buildings.size(); ++i) {
        // Awaiting in list order pairs each result with data.buildings[i]. fetchStats never
        // throws, so one failed building cannot stop the loop. Two buildings with the same id keep
        // the later counters.
        const BuildingStats stats = co_await requests[size_t(i)];
        data.stats.insert(data.buildings[i].id, stats);
    }
    // The guard is checked once, after the last counter arrived.
    if (!alive)
        co_return;

    // Members change only after all counters arrived, so QML never sees buildings without their
    // counters.
    m_data = data;
    m_loaded = true;
    Q_EMIT dataChanged();
    publishToWidget();
    endLoad();
}

void AdminDashboardScreen::publishToWidget() const
{
    // With no buildings the widget keeps whatever it showed before.
    if (m_data.buildings.isEmpty())
        return;
    const Building &first = m_data.buildings.first();
    const BuildingStats stats = m_data.statsOf(first.id);
    const auto &user = session().state().user;
    // The widget gets the full name, while the title uses only the name.
    const QString userName = user ? user->fullName() : QString();
    // Not awaited: the widget service reports its own failures.
    context().widgets().updateAdmin(first.name, userName, stats.openClaims, stats.pendingFees, stats.residents,
                                    stats.visitsToday);
}
