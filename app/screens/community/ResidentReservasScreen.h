#pragma once
#include "models/community/CommonArea.h"
#include "models/community/ResidentBooking.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's "Reservas": his bookings, and the floating "+" that opens
// CreateBookingSheet with the building's areas.
class ResidentReservasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList bookings READ bookingsVariant NOTIFY listsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY listsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las reservas");
    static inline const QString NoAreas = QStringLiteral("No hay áreas comunes disponibles");

    explicit ResidentReservasScreen(QObject *parent = nullptr);

    const QList<ResidentBooking> &bookings() const { return m_bookings; }
    const QList<CommonArea> &areas() const { return m_areas; }
    QVariantList bookingsVariant() const;
    bool empty() const { return m_bookings.isEmpty(); }

    // GET /me/bookings and /me/areas side by side; both must succeed.
    Q_INVOKABLE void load();
    // The floating "+".
    Q_INVOKABLE void create();

Q_SIGNALS:
    void listsChanged();

private:
    QCoro::Task<> loadTask();

    QList<ResidentBooking> m_bookings;
    QList<CommonArea> m_areas;
};
