/*
 * Decodes one of the resident's claims with its updates, and maps type and status to display
 * labels and a colour variant through claimwords.
 */
#include "models/community/ResidentClaim.h"

#include "core/Json.h"
#include "core/VariantList.h"
#include "models/community/ClaimVocabulary.h"
#include "models/CreatedAt.h"

ResidentClaim ResidentClaim::fromJson(const QJsonObject &o)
{
    json::Scope scope("Claim");
    ResidentClaim c;
    c.title = json::opt<QString>(o, QStringLiteral("title"));
    c.description = json::opt<QString>(o, QStringLiteral("description"));
    // A missing type or status falls back to "OTHER" or "OPEN", so the label and variant lookups
    // get a known code.
    c.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("OTHER"));
    c.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("OPEN"));
    c.createdAt = createdAtOrNow(o);
    c.updates = json::decodeList<ClaimUpdate>(json::opt<QJsonArray>(o, QStringLiteral("updates")));
    return c;
}

QString ResidentClaim::typeLabel() const
{
    return claimwords::typeLabel(type);
}

QString ResidentClaim::statusLabel() const
{
    return claimwords::residentStatusLabel(status);
}

int ResidentClaim::statusVariant() const
{
    return claimwords::statusVariant(status);
}

QVariantList ResidentClaim::updatesVariant() const
{
    // Wraps each update in a QVariant for the QML updates property.
    return toVariantList(updates);
}
