/*
 * Builds an Assembly from the backend's JSON and derives the copy shown after a plain vote.
 * fromJson decodes the options as a list and takes the counts from votes::countOf. It decodes
 * participation and unitVote only when their objects are present. withVote works on a copy and
 * leaves the original as it was.
 */
#include "models/community/Assembly.h"

#include "core/Json.h"

Assembly Assembly::fromJson(const QJsonObject &o)
{
    json::Scope scope("Assembly");
    Assembly a;
    a.id = json::req<QString>(o, QStringLiteral("id"));
    a.title = json::req<QString>(o, QStringLiteral("title"));
    a.description = json::maybe<QString>(o, QStringLiteral("description"));
    a.status = json::req<QString>(o, QStringLiteral("status"));
    a.startsAt = json::reqDateTime(o, QStringLiteral("startsAt"));
    a.endsAt = json::reqDateTime(o, QStringLiteral("endsAt"));
    a.options = json::decodeList<AssemblyOption>(json::req<QJsonArray>(o, QStringLiteral("options")));
    // The total comes from the assembly's own "_count" object, not from summing the options.
    a.totalVotes = votes::countOf(o);
    a.userVotedOptionId = json::maybe<QString>(o, QStringLiteral("userVotedOptionId"));
    json::opt<QJsonObject>(o, QStringLiteral("createdBy")); // type-checked, not shown
    // The member's default, PER_RESIDENT, is passed as the fallback, so an absent mode keeps it.
    a.votingMode = json::opt<QString>(o, QStringLiteral("votingMode"), a.votingMode);
    a.quorumPercent = json::maybe<int>(o, QStringLiteral("quorumPercent"));
    if (const auto p = json::maybe<QJsonObject>(o, QStringLiteral("participation")))
        a.participation = AssemblyParticipation::fromJson(*p);
    if (const auto v = json::maybe<QJsonObject>(o, QStringLiteral("unitVote")))
        a.unitVote = UnitVote::fromJson(*v);
    return a;
}

Assembly Assembly::withVote(const QString &optionId) const
{
    Assembly copy = *this;
    copy.totalVotes += 1;
    // Only the option whose id matches gains a vote. For example, with options at 2 and 1 and a
    // total of 3, voting for the second gives 2 and 2 with a total of 4.
    for (AssemblyOption &option : copy.options) {
        if (option.id == optionId)
            option.votes += 1;
    }
    copy.userVotedOptionId = optionId;
    return copy;
}
