#pragma once
#include <QJsonObject>
#include <optional>

// How much of an assembly's electorate voted, as the backend counts it:
// the percent (of the residents, of the units or of the participation
// coefficients, one decimal), how many voted out of how many may, and,
// when the assembly has a quorum, whether it was reached.
class AssemblyParticipation
{
public:
    double percent = 0;
    int voters = 0;
    int eligible = 0;
    std::optional<bool> quorumReached;

    static AssemblyParticipation fromJson(const QJsonObject &o);

    bool operator==(const AssemblyParticipation &) const = default;
};
