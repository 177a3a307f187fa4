/*
 * Lists the resident's vehicles and starts actions on them. loadTask fetches the list through
 * loadGet, replacing m_vehicles and emitting vehiclesChanged, or showing LoadError on failure.
 * removeTask deletes one vehicle and, on success, calls load again. openQr and openCreate open
 * sheets through the navigator, and a successful registration sheet also reloads the list.
 */
#include "screens/access/ResidentVehiculosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "screens/access/VehicleQrSheet.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentVehiculosScreen::ResidentVehiculosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentVehiculosScreen::vehiclesVariant() const
{
    return toVariantList(m_vehicles);
}

void ResidentVehiculosScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentVehiculosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/vehicles"), {},
        [this](QJsonValue answer) {
            // The whole list is replaced, so a vehicle no longer returned drops out.
            m_vehicles = json::decodeList<Vehicle>(answer);
            Q_EMIT vehiclesChanged();
        },
        LoadError);
}

void ResidentVehiculosScreen::remove(const QString &vehicleId)
{
    removeTask(vehicleId);
}

QCoro::Task<> ResidentVehiculosScreen::removeTask(QString vehicleId)
{
    auto alive = guard();
    try {
        co_await api().del(QStringLiteral("/me/vehicles/%1").arg(vehicleId), this);
        if (!alive)
            co_return;
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentVehiculosScreen.remove failed: ") + errorText(e);
        // A failed delete emits a passing message and keeps the current list.
        Q_EMIT message(DeleteError);
    }
}

void ResidentVehiculosScreen::openQr(const QString &vehicleId, const QString &plate)
{
    VehicleQrSheet::open(context().navigator(), QStringLiteral("/me/vehicles/%1/qr").arg(vehicleId), plate);
}

void ResidentVehiculosScreen::openCreate()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateVehicleSheetView")));
    // Connected to this screen; a sheet closed without success leaves the list as it is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
