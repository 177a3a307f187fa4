/*
 * Drives the administrator's parcel list. The chip index picks the status sent to the server, and
 * every load goes through loadPage into the paged model. A new chip or building reloads from page
 * 1, while loadMore asks for the page after the model's current one.
 */
#include "screens/parcels/AdminPaquetesScreen.h"

#include <QUrlQuery>

namespace {

const QStringList &statuses()
{
    static const QStringList s{Parcel::Waiting, Parcel::Delivered, QStringLiteral("ALL")};
    return s;
}

} // namespace

AdminPaquetesScreen::AdminPaquetesScreen(QObject *parent)
    : ScreenBase(parent)
{
    // Loading, error and list changes all feed stateChanged, so the four derived flags refresh
    // together.
    connect(this, &ScreenBase::loadingChanged, this, &AdminPaquetesScreen::stateChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminPaquetesScreen::stateChanged);
    connect(&m_parcels, &PagedListBase::countChanged, this, &AdminPaquetesScreen::stateChanged);
    connect(&m_parcels, &PagedListBase::pagingChanged, this, &AdminPaquetesScreen::stateChanged);
}

void AdminPaquetesScreen::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
    // Before the first load, the new id waits for that load; after it, the list reloads at once.
    if (loadStarted())
        load();
}

QStringList AdminPaquetesScreen::filterLabels() const
{
    return {QStringLiteral("Por entregar"), QStringLiteral("Entregados"), QStringLiteral("Todos")};
}

void AdminPaquetesScreen::setFilterIndex(int index)
{
    // Only indexes 0 to 2 are taken, matching the three statuses.
    if (index == m_filterIndex || index < 0 || index >= statuses().size())
        return;
    m_filterIndex = index;
    Q_EMIT filterChanged();
    // What was held belongs to the other chip.
    m_parcels.clear();
    load();
}

QString AdminPaquetesScreen::statusFilter() const
{
    return statuses().value(m_filterIndex);
}

QString AdminPaquetesScreen::emptyMessage() const
{
    if (statusFilter() == Parcel::Waiting)
        return QStringLiteral("No hay paquetes esperando en recepción.");
    if (statusFilter() == Parcel::Delivered)
        return QStringLiteral("Todavía no se han entregado paquetes.");
    return QStringLiteral("Todavía no se han registrado paquetes.");
}

void AdminPaquetesScreen::load()
{
    loadTask(1);
}

void AdminPaquetesScreen::loadMore()
{
    // Ignored while any load runs, so a second tap cannot request the same page twice.
    if (loading() || !m_parcels.hasMore())
        return;
    loadTask(m_parcels.page() + 1);
}

QCoro::Task<> AdminPaquetesScreen::loadTask(int page)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("status"), statusFilter());
    return loadPage(m_parcels, QStringLiteral("/buildings/%1/parcels").arg(m_buildingId), page, PageSize, LoadError,
                    query);
}
