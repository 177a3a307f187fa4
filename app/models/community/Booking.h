#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A booking as the administrator's list reads it: the area's name, the day
// (and time) and the status, with "Aprobar"/"Rechazar" on pending ones.
class Booking
{
    Q_GADGET
    QML_VALUE_TYPE(booking)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString areaName MEMBER areaName CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(bool pending READ pending CONSTANT)
public:
    QString id;
    QString areaName;
    QDateTime date;
    QString status;

    static Booking fromJson(const QJsonObject &o);

    // dd/MM/yyyy HH:mm in Lima time.
    QString dateText() const;
    QString statusLabel() const;
    int statusVariant() const;
    // Only a pending booking can be approved or rejected.
    bool pending() const { return status == u"PENDING"; }

    bool operator==(const Booking &) const = default;
};

// The parts of a booking both lists read: "area"."name" ("—" when missing),
// "date" (local Lima time when it has no zone; now when missing or not a
// date; another type is an error) and "status" ("PENDING").
namespace bookingjson {
QString areaName(const QJsonObject &o);
QDateTime date(const QJsonObject &o);
QString status(const QJsonObject &o);
} // namespace bookingjson
