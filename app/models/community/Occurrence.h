#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One dated appearance of an agenda event, as a card shows it.
class Occurrence
{
    Q_GADGET
    QML_VALUE_TYPE(occurrence)
    Q_PROPERTY(QString eventId MEMBER eventId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool hasDescription READ hasDescription CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(bool hasLocation MEMBER hasLocation CONSTANT)
    Q_PROPERTY(bool isRecurring MEMBER isRecurring CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
public:
    QString eventId;
    QString title;
    QString description;
    QString location;
    bool hasLocation = false;
    bool allDay = false;
    bool isRecurring = false;
    // Wall-clock digits in a UTC QDateTime (see WallTime).
    QDateTime start;

    static Occurrence fromJson(const QJsonObject &o);

    bool hasDescription() const { return !description.isEmpty(); }
    // "Todo el día", or the start's "HH:mm".
    QString timeText() const;

    bool operator==(const Occurrence &) const = default;
};
