/*
 * Decodes assembly options and holds the vote-count helpers. countOf reads the nested "_count"
 * object, share divides but guards against a total below 1, and shareText formats a count with its
 * rounded whole percent.
 */
#include "models/community/AssemblyOption.h"

#include "core/Json.h"

#include <cmath>

AssemblyOption AssemblyOption::fromJson(const QJsonObject &o)
{
    json::Scope scope("AssemblyOption");
    AssemblyOption option;
    option.id = json::req<QString>(o, QStringLiteral("id"));
    option.label = json::req<QString>(o, QStringLiteral("label"));
    option.description = json::opt<QString>(o, QStringLiteral("description"));
    option.votes = votes::countOf(o);
    option.sharePercent = json::maybe<double>(o, QStringLiteral("sharePercent"));
    return option;
}

namespace votes {

int countOf(const QJsonObject &o)
{
    const QJsonObject count = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    return json::opt<int>(count, QStringLiteral("votes"), 0);
}

double share(int votes, int total)
{
    return total < 1 ? 0.0 : double(votes) / double(total);
}

QString shareText(int votes, int total)
{
    // For example, 1 of 3 gives a share of 0.3333, which times 100 rounds to 33, giving "1 (33%)".
    // With a total of 0 the share is 0, so 0 votes give "0 (0%)".
    const long percent = std::lround(share(votes, total) * 100.0);
    return QStringLiteral("%1 (%2%)").arg(votes).arg(percent);
}

} // namespace votes
