/*
 * Loads a building's vehicles in one GET and derives what the view shows from that list on each
 * read. The search filter and the per-type counts are computed when QML asks, so changing the
 * search sends no request. vehiclesChanged is the notifier for every derived property, showEmpty
 * included.
 */
#include "screens/access/AdminVehiculosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/access/VehicleQrSheet.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminVehiculosScreen::AdminVehiculosScreen(QObject *parent)
    : ScreenBase(parent)
{
    // showEmpty reads loading and hasError but notifies through vehiclesChanged, so both changes
    // are forwarded.
    connect(this, &ScreenBase::loadingChanged, this, &AdminVehiculosScreen::vehiclesChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminVehiculosScreen::vehiclesChanged);
}

void AdminVehiculosScreen::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
    // No reload before the first load, so setting the id before the view's first load() sends no
    // extra request.
    if (loadStarted())
        load();
}

void AdminVehiculosScreen::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    Q_EMIT vehiclesChanged();
}

QList<Vehicle> AdminVehiculosScreen::shownVehicles() const
{
    // The search is trimmed and lowercased once per read, e.g. "  ABC1 " becomes "abc1", before
    // each vehicle's matches() check.
    const QString needle = m_search.trimmed().toLower();
    QList<Vehicle> out;
    for (const Vehicle &v : m_vehicles) {
        if (v.matches(needle))
            out.append(v);
    }
    return out;
}

QVariantList AdminVehiculosScreen::vehiclesVariant() const
{
    return toVariantList(shownVehicles());
}

int AdminVehiculosScreen::countOf(const QString &type) const
{
    // Counts over every loaded vehicle, not only those passing the search.
    return int(std::count_if(m_vehicles.begin(), m_vehicles.end(), [&](const Vehicle &v) { return v.type == type; }));
}

QVariantList AdminVehiculosScreen::typeSummary() const
{
    QVariantList out;
    // Walks the type table, so a type with no vehicles still appears with count 0, and a code
    // outside the table is not summarised.
    for (const QString &type : Vehicle::types())
        out.append(QVariantMap{{QStringLiteral("icon"), Vehicle::iconOf(type)},
                               {QStringLiteral("label"), Vehicle::labelOf(type)},
                               {QStringLiteral("count"), countOf(type)}});
    return out;
}

void AdminVehiculosScreen::load()
{
    // The returned task is not awaited; loadLatest's serial drops an older load's answer if load()
    // runs again.
    loadTask();
}

QCoro::Task<> AdminVehiculosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/vehicles").arg(m_buildingId), {},
        [this](QJsonValue answer) {
            // The decoded list replaces the old one whole; on failure loadLatest keeps the old
            // list.
            m_vehicles = json::decodeList<Vehicle>(answer);
            Q_EMIT vehiclesChanged();
        },
        LoadError);
}

void AdminVehiculosScreen::openQr(const QString &vehicleId, const QString &plate)
{
    // The QR sheet gets a path such as /buildings/b1/vehicles/v9/qr, together with the plate.
    VehicleQrSheet::open(context().navigator(),
                         QStringLiteral("/buildings/%1/vehicles/%2/qr").arg(m_buildingId, vehicleId), plate);
}
