/*
 * Builds an agenda occurrence card from JSON and gives its time label. The start is read as
 * wall-clock digits through WallTime.
 */
#include "models/community/Occurrence.h"

#include "core/Json.h"
#include "models/community/WallTime.h"

Occurrence Occurrence::fromJson(const QJsonObject &o)
{
    json::Scope scope("Occurrence");
    Occurrence item;
    item.eventId = json::req<QString>(o, QStringLiteral("eventId"));
    item.title = json::req<QString>(o, QStringLiteral("title"));
    item.description = json::opt<QString>(o, QStringLiteral("description"));
    // Its presence sets hasLocation, while location itself stays a plain string that is empty when
    // absent.
    const std::optional<QString> location = json::maybe<QString>(o, QStringLiteral("location"));
    item.location = location.value_or(QString());
    item.hasLocation = location.has_value();
    item.allDay = json::opt<bool>(o, QStringLiteral("allDay"), false);
    item.isRecurring = json::opt<bool>(o, QStringLiteral("isRecurring"), false);
    const QString start = json::req<QString>(o, QStringLiteral("start"));
    // WallTime leaves value invalid for text that is not ISO-8601, so the check below reports
    // start as malformed.
    item.start = WallTime::fromText(start).value;
    if (!item.start.isValid())
        json::fail(QStringLiteral("start"), "ISO-8601 date-time");
    return item;
}

QString Occurrence::timeText() const
{
    // An all-day event shows no hour.
    return allDay ? QStringLiteral("Todo el día") : start.toString(QStringLiteral("HH:mm"));
}
