#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of the resident's own bookings: area, day, times and status. It has
// no action, so its id is not read.
class ResidentBooking
{
    Q_GADGET
    QML_VALUE_TYPE(residentBooking)
    Q_PROPERTY(QString areaName MEMBER areaName CONSTANT)
    Q_PROPERTY(QString whenText READ whenText CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
public:
    QString areaName;
    QDateTime date;
    QString startTime;
    QString endTime;
    QString status;

    static ResidentBooking fromJson(const QJsonObject &o);

    // "dd/MM/yyyy · 10:00–12:00" (Lima date).
    QString whenText() const;
    QString statusLabel() const;
    int statusVariant() const;

    bool operator==(const ResidentBooking &) const = default;
};
