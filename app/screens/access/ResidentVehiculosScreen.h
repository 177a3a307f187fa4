#pragma once
#include "models/access/Vehicle.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's tab "Vehículos": his vehicles, each with its QR (a sheet)
// and deletion (at once, without a confirmation), and the floating "+" that
// opens the registration sheet. The list reloads after each registration or
// deletion.
class ResidentVehiculosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList vehicles READ vehiclesVariant NOTIFY vehiclesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY vehiclesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus vehículos");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar el vehículo");

    explicit ResidentVehiculosScreen(QObject *parent = nullptr);

    const QList<Vehicle> &vehicles() const { return m_vehicles; }
    QVariantList vehiclesVariant() const;
    bool empty() const { return m_vehicles.isEmpty(); }

    // At open, on pull-to-refresh and on retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void remove(const QString &vehicleId);
    // The QR icon: the vehicle's QR sheet.
    Q_INVOKABLE void openQr(const QString &vehicleId, const QString &plate);
    // The floating "+".
    Q_INVOKABLE void openCreate();

Q_SIGNALS:
    void vehiclesChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> removeTask(QString vehicleId);

    QList<Vehicle> m_vehicles;
};
