/*
 * Decodes one minutes line from JSON. The unit number and coefficient may be absent, while castAt
 * is read as a required date-time.
 */
#include "models/community/MinutesVote.h"

#include "core/Json.h"

MinutesVote MinutesVote::fromJson(const QJsonObject &o)
{
    json::Scope scope("MinutesVote");
    MinutesVote v;
    v.unitNumber = json::maybe<QString>(o, QStringLiteral("unitNumber"));
    v.coefficient = json::maybe<double>(o, QStringLiteral("coefficient"));
    v.castAt = json::reqDateTime(o, QStringLiteral("castAt"));
    return v;
}
