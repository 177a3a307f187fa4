#pragma once
#include "models/finance/Service.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// "Servicios" of the selected building: how each shared cost is split, each
// switched on or off; consumption services open their readings; the
// floating "+" creates one.
class AdminServiciosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList services READ servicesVariant NOTIFY servicesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY servicesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los servicios");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar el servicio");

    explicit AdminServiciosScreen(QObject *parent = nullptr);

    const QList<Service> &services() const { return m_services; }
    QVariantList servicesVariant() const;
    bool empty() const { return m_services.isEmpty(); }

    Q_INVOKABLE void load();
    // The floating "+": the creation sheet; reloads when it closes with success.
    Q_INVOKABLE void create();
    // "Activar" / "Desactivar": sends the negated flag, then reloads.
    Q_INVOKABLE void toggle(const QString &serviceId);
    // "Gestionar lecturas".
    Q_INVOKABLE void openReadings(const QString &serviceId);

Q_SIGNALS:
    void buildingIdChanged();
    void servicesChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> toggleTask(QString serviceId, bool active);
    const Service *serviceById(const QString &id) const;

    QString m_buildingId;
    QList<Service> m_services;
};
