#pragma once
#include <QJsonObject>
#include <QString>

// One option of an assembly, with its vote count ("_count"."votes", 0 when
// absent).
class AssemblyOption
{
public:
    QString id;
    QString label;
    QString description;
    int votes = 0;
    // "sharePercent": the backend's share (one decimal) in per-unit and
    // weighted assemblies and those with a quorum; none in a plain one.
    std::optional<double> sharePercent;

    static AssemblyOption fromJson(const QJsonObject &o);

    bool operator==(const AssemblyOption &) const = default;
};

namespace votes {
// The "votes" of a "_count" object (absent or null: 0).
int countOf(const QJsonObject &o);
// The option's share of the total: 0 when the total is below 1, otherwise
// votes ÷ total.
double share(int votes, int total);
// "3 (33%)": the count, then the share in whole percent (halves away from
// zero).
QString shareText(int votes, int total);
} // namespace votes
