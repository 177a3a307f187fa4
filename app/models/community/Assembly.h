#pragma once
#include "models/community/AssemblyOption.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// An assembly as the backend sends it: a vote put to the residents of a
// building, with its window, options and counts. Decoding is strict: a
// missing key, another type or a date that is not ISO-8601 fails the list.
class Assembly
{
public:
    QString id;
    QString title;
    std::optional<QString> description;
    QString status;
    QDateTime startsAt;
    QDateTime endsAt;
    QList<AssemblyOption> options;
    // "_count"."votes"; 0 when absent.
    int totalVotes = 0;
    // The resident's own vote (resident list only).
    std::optional<QString> userVotedOptionId;

    static Assembly fromJson(const QJsonObject &o);

    bool isActive() const { return status == QLatin1String("ACTIVE"); }

    // The copy after the resident's successful vote for `optionId`: total and
    // that option's count one more, and his choice recorded.
    Assembly withVote(const QString &optionId) const;

    bool operator==(const Assembly &) const = default;
};
