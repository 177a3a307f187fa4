#pragma once
#include "models/community/AssemblyOption.h"
#include "models/community/AssemblyParticipation.h"
#include "models/community/UnitVote.h"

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
    // The resident's own vote (resident list only); in a per-unit or
    // weighted assembly, his unit's.
    std::optional<QString> userVotedOptionId;
    // "votingMode": "PER_RESIDENT" (also when absent), "PER_UNIT" or
    // "WEIGHTED".
    QString votingMode = QStringLiteral("PER_RESIDENT");
    // "quorumPercent": 1..100, or none.
    std::optional<int> quorumPercent;
    // "participation": sent for per-unit and weighted assemblies and those
    // with a quorum; none for a plain one.
    std::optional<AssemblyParticipation> participation;
    // "unitVote": his unit's vote (per-unit and weighted, resident list).
    std::optional<UnitVote> unitVote;

    static Assembly fromJson(const QJsonObject &o);

    bool isActive() const { return status == QLatin1String("ACTIVE"); }
    bool isClosed() const { return status == QLatin1String("CLOSED"); }
    bool isWeighted() const { return votingMode == QLatin1String("WEIGHTED"); }
    // One vote per resident, every vote the same and no quorum: drawn as
    // plain counts.
    bool isPlain() const { return !participation.has_value(); }

    // The copy after the resident's successful vote for `optionId` in a plain
    // assembly: total and that option's count one more, and his choice
    // recorded.
    Assembly withVote(const QString &optionId) const;

    bool operator==(const Assembly &) const = default;
};
