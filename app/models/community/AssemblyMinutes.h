#pragma once
#include "models/community/Assembly.h"
#include "models/community/MinutesVote.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The record of a closed assembly (GET /buildings/{b}/assemblies/{id}/
// minutes): its building, the assembly with its results, and the votes in
// the order they were cast.
class AssemblyMinutes
{
public:
    QString buildingName;
    Assembly assembly;
    QList<MinutesVote> votes;

    static AssemblyMinutes fromJson(const QJsonObject &o);

    bool operator==(const AssemblyMinutes &) const = default;
};
