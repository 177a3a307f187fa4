#pragma once
#include "models/access/Vehicle.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The building's vehicle register (read-only): the count per type, a
// search over plate, brand, owner and unit number, and each vehicle's QR.
class AdminVehiculosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY vehiclesChanged)
    // The vehicles passing the search, in the order received.
    Q_PROPERTY(QVariantList vehicles READ vehiclesVariant NOTIFY vehiclesChanged)
    // One {icon, label, count} per type of the table, in table order.
    Q_PROPERTY(QVariantList typeSummary READ typeSummary NOTIFY vehiclesChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY vehiclesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los vehículos");

    explicit AdminVehiculosScreen(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    QString search() const { return m_search; }
    void setSearch(const QString &text);

    const QList<Vehicle> &allVehicles() const { return m_vehicles; }
    QList<Vehicle> shownVehicles() const;
    QVariantList vehiclesVariant() const;
    QVariantList typeSummary() const;
    // The number of loaded vehicles of a type code.
    int countOf(const QString &type) const;
    bool showEmpty() const { return !loading() && !hasError() && shownVehicles().isEmpty(); }

    // At open, on pull-to-refresh and on retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void openQr(const QString &vehicleId, const QString &plate);

Q_SIGNALS:
    void buildingIdChanged();
    void vehiclesChanged();

private:
    QCoro::Task<> loadTask();

    QString m_buildingId;
    QString m_search;
    QList<Vehicle> m_vehicles;
};
