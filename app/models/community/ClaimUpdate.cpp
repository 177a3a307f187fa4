/*
 * Decodes one entry of a claim's history. A missing status reads as OPEN, and the creation time
 * comes from createdAtOrNow. The status is labelled with the resident's wording, where unknown
 * codes show raw, and uses the same variant mapping as claims.
 */
#include "models/community/ClaimUpdate.h"

#include "core/Json.h"
#include "models/community/ClaimVocabulary.h"
#include "models/CreatedAt.h"

ClaimUpdate ClaimUpdate::fromJson(const QJsonObject &o)
{
    json::Scope scope("ClaimUpdate");
    ClaimUpdate u;
    u.message = json::opt<QString>(o, QStringLiteral("message"));
    u.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("OPEN"));
    u.createdAt = createdAtOrNow(o);
    return u;
}

QString ClaimUpdate::statusLabel() const
{
    return claimwords::residentStatusLabel(status);
}

int ClaimUpdate::statusVariant() const
{
    return claimwords::statusVariant(status);
}
