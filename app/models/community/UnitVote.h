#pragma once
#include <QJsonObject>
#include <QString>

// The vote of the signed-in resident's unit in a per-unit or weighted
// assembly: which option, who of the unit cast it and whether it was he.
class UnitVote
{
public:
    QString unitNumber;
    QString optionId;
    QString castBy;
    bool mine = false;

    static UnitVote fromJson(const QJsonObject &o);

    bool operator==(const UnitVote &) const = default;
};
