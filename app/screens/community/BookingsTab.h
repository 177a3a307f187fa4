#pragma once
#include "models/community/Booking.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QVariantList>

// The "RESERVAS" tab of the administrator's bookings: every booking of the
// building, with "Aprobar" and "Rechazar" on the pending ones.
class BookingsTab : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList bookings READ bookingsVariant NOTIFY bookingsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY bookingsChanged)
    // The bookings whose status change is on its way; each one's buttons
    // wait for its own answer.
    Q_PROPERTY(QStringList updatingIds READ updatingIds NOTIFY updatingChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las reservas");
    static inline const QString UpdateError = QStringLiteral("No se pudo actualizar la reserva");

    explicit BookingsTab(QObject *parent = nullptr);

    const QList<Booking> &bookings() const { return m_bookings; }
    QVariantList bookingsVariant() const;
    bool empty() const { return m_bookings.isEmpty(); }
    QStringList updatingIds() const { return m_updatingIds; }

    // At open, on pull-to-refresh, on retry and after a status change.
    Q_INVOKABLE void load();
    // Sends the status at once, then reloads; a failure leaves the list as it
    // was. A booking whose change is on its way ignores another.
    Q_INVOKABLE void approve(const QString &bookingId);
    Q_INVOKABLE void reject(const QString &bookingId);

Q_SIGNALS:
    void buildingIdChanged();
    void bookingsChanged();
    void updatingChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> statusTask(QString bookingId, QString status);

    QString m_buildingId;
    QList<Booking> m_bookings;
    QStringList m_updatingIds;
};
