#pragma once
#include "models/community/WallTime.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// An agenda event definition, as the administrator edits it. Decoding is
// strict: a missing key, another type or a date that is not ISO-8601 fails
// the whole answer.
class AgendaEvent
{
public:
    QString id;
    QString title;
    std::optional<QString> description;
    std::optional<QString> location;
    bool allDay = false;
    WallTime startsAt;
    WallTime endsAt;   // unset when none
    QString frequency = QStringLiteral("NONE");
    int interval = 1;
    QList<int> daysOfWeek;
    WallTime recurUntil; // unset when without end

    static AgendaEvent fromJson(const QJsonObject &o);

    bool operator==(const AgendaEvent &) const = default;
};
Q_DECLARE_METATYPE(AgendaEvent)
