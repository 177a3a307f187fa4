#pragma once
#include <QDateTime>
#include <QString>

// An agenda date-time: a wall-clock value. The digits of a text with a zone
// designator are read in UTC ("…T14:00:00Z" is 14:00), those of a text
// without one as written; no conversion to Lima time. `text` is the value as
// received, so one that is not changed goes back in the same form.
struct WallTime
{
    // A UTC QDateTime carrying the wall-clock digits; invalid when unset.
    QDateTime value;
    // The text as received, or "" for a value chosen on the device.
    QString text;

    bool isSet() const { return value.isValid(); }
    // The text to send: the received one, or the value without a zone.
    QString toWire() const;

    // Reads a received text; unset when it is not an ISO-8601 date-time.
    static WallTime fromText(const QString &text);
    // A value chosen on the device (day and time of day).
    static WallTime chosen(QDate day, QTime time);

    bool operator==(const WallTime &) const = default;
};
