/*
 * Decodes an assembly's minutes: the building name from the nested required "building" object, the
 * assembly through Assembly::fromJson, and the votes as a list of MinutesVote.
 */
#include "models/community/AssemblyMinutes.h"

#include "core/Json.h"

AssemblyMinutes AssemblyMinutes::fromJson(const QJsonObject &o)
{
    json::Scope scope("AssemblyMinutes");
    AssemblyMinutes m;
    m.buildingName = json::req<QString>(json::req<QJsonObject>(o, QStringLiteral("building")), QStringLiteral("name"));
    m.assembly = Assembly::fromJson(json::req<QJsonObject>(o, QStringLiteral("assembly")));
    m.votes = json::decodeList<MinutesVote>(json::req<QJsonArray>(o, QStringLiteral("votes")));
    return m;
}
