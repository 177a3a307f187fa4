/*
 * Converts agenda date-times between received text, device choices and wire text, keeping the
 * received form so an unchanged value goes back as it came.
 */
#include "models/community/WallTime.h"

#include "core/LimaTime.h"

QString WallTime::toWire() const
{
    if (!text.isEmpty())
        return text;
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}

WallTime WallTime::fromText(const QString &text)
{
    WallTime t;
    const QDateTime parsed = parseIsoDateTime(text);
    if (!parsed.isValid())
        return t;
    t.value = parsed.toUTC();
    t.text = text;
    return t;
}

WallTime WallTime::chosen(QDate day, QTime time)
{
    WallTime t;
    // Built in UTC so its digits are the chosen wall-clock time, matching how received values are
    // held.
    t.value = QDateTime(day, time, Qt::UTC);
    return t;
}
