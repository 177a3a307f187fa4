/*
 * Decodes an assembly's participation. The percent is required, the voter and eligible counts fall
 * back to 0, and quorumReached stays empty when absent, which the result texts treat as having no
 * verdict.
 */
#include "models/community/AssemblyParticipation.h"

#include "core/Json.h"

AssemblyParticipation AssemblyParticipation::fromJson(const QJsonObject &o)
{
    json::Scope scope("AssemblyParticipation");
    AssemblyParticipation p;
    p.percent = json::req<double>(o, QStringLiteral("percent"));
    p.voters = json::opt<int>(o, QStringLiteral("voters"), 0);
    p.eligible = json::opt<int>(o, QStringLiteral("eligible"), 0);
    p.quorumReached = json::maybe<bool>(o, QStringLiteral("quorumReached"));
    return p;
}
