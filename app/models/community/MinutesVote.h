#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// One line of an assembly's minutes: the unit that voted (none for a voter
// who no longer lives in the building), its participation coefficient when
// it has one, and when the vote was cast.
class MinutesVote
{
public:
    std::optional<QString> unitNumber;
    std::optional<double> coefficient;
    QDateTime castAt;

    static MinutesVote fromJson(const QJsonObject &o);

    bool operator==(const MinutesVote &) const = default;
};
