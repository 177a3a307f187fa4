/*
 * Decodes one agenda event from the backend's JSON, field by field, using the json helpers under
 * an "AgendaEvent" scope. Dates go through the local dateKey, which turns the text into a
 * WallTime. An absent optional date stays unset, but a text that is present and does not parse is
 * reported as a format error rather than dropped.
 */
#include "models/community/AgendaEvent.h"

#include "core/Json.h"

namespace {

// A required or optional date-time key, kept with its text.
WallTime dateKey(const QJsonObject &o, const QString &key, bool required)
{
    // A required key is read with req, so its absence is an error. An optional key read with maybe
    // may give no value.
    const std::optional<QString> text = required ? std::optional<QString>(json::req<QString>(o, key))
                                                 : json::maybe<QString>(o, key);
    // An absent optional key gives a default WallTime, which is unset.
    if (!text)
        return {};
    const WallTime t = WallTime::fromText(*text);
    if (!t.isSet())
        json::fail(key, "ISO-8601 date-time");
    return t;
}

} // namespace

AgendaEvent AgendaEvent::fromJson(const QJsonObject &o)
{
    json::Scope scope("AgendaEvent");
    AgendaEvent e;
    e.id = json::req<QString>(o, QStringLiteral("id"));
    e.title = json::req<QString>(o, QStringLiteral("title"));
    e.description = json::maybe<QString>(o, QStringLiteral("description"));
    e.location = json::maybe<QString>(o, QStringLiteral("location"));
    e.allDay = json::opt<bool>(o, QStringLiteral("allDay"), false);
    e.startsAt = dateKey(o, QStringLiteral("startsAt"), true);
    e.endsAt = dateKey(o, QStringLiteral("endsAt"), false);
    e.frequency = json::opt<QString>(o, QStringLiteral("frequency"), QStringLiteral("NONE"));
    e.interval = json::opt<int>(o, QStringLiteral("interval"), 1);
    // Each element must be a number. A non-numeric element is reported as needing a list of
    // integers, not skipped.
    for (const QJsonValue &d : json::opt<QJsonArray>(o, QStringLiteral("daysOfWeek"))) {
        if (!d.isDouble())
            json::fail(QStringLiteral("daysOfWeek"), "list of integers");
        e.daysOfWeek << d.toInt();
    }
    e.recurUntil = dateKey(o, QStringLiteral("recurUntil"), false);
    return e;
}
