/*
 * Decodes a claim from the backend's JSON and derives its display texts. fromJson fills optional
 * fields with defaults and flattens the nested unit, user and assignee objects into single values.
 * The creation time comes from createdAtOrNow. The label and variant getters delegate to
 * claimwords, so the administrator's and the provider's wording both live there.
 */
#include "models/community/Claim.h"

#include "core/Json.h"
#include "models/community/ClaimVocabulary.h"
#include "models/CreatedAt.h"

QStringList stringList(const QJsonObject &o, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : json::opt<QJsonArray>(o, key)) {
        // A non-string element is reported as a list-of-strings error rather than skipped.
        if (!v.isString())
            json::fail(key, "list of strings");
        out << v.toString();
    }
    return out;
}

Claim Claim::fromJson(const QJsonObject &o)
{
    json::Scope scope("Claim");
    Claim c;
    c.id = json::req<QString>(o, QStringLiteral("id"));
    c.title = json::opt<QString>(o, QStringLiteral("title"));
    c.description = json::opt<QString>(o, QStringLiteral("description"));
    c.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("OPEN"));
    c.priority = json::opt<QString>(o, QStringLiteral("priority"), QStringLiteral("MEDIUM"));
    // unitNumber stays empty both when the unit object is absent and when it has no number.
    if (const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit")))
        c.unitNumber = json::maybe<QString>(*unit, QStringLiteral("number"));
    const QJsonObject user = json::opt<QJsonObject>(o, QStringLiteral("user"));
    // Joining and then trimming removes the space when a part is missing: a name "Luis" with no
    // last name gives "Luis", and neither part gives "".
    c.reporterName = (json::opt<QString>(user, QStringLiteral("name")) + QLatin1Char(' ')
                      + json::opt<QString>(user, QStringLiteral("lastName")))
                         .trimmed();
    if (const auto assignee = json::maybe<QJsonObject>(o, QStringLiteral("assignee")))
        c.assigneeId = json::maybe<QString>(*assignee, QStringLiteral("id"));
    c.photoUrls = stringList(o, QStringLiteral("photoUrls"));
    c.evidencePhotoUrls = stringList(o, QStringLiteral("evidencePhotoUrls"));
    c.createdAt = createdAtOrNow(o);
    return c;
}

QString Claim::statusLabel() const
{
    return claimwords::adminStatusLabel(status);
}

QString Claim::providerStatusLabel() const
{
    return claimwords::providerStatusLabel(status);
}

int Claim::statusVariant() const
{
    return claimwords::statusVariant(status);
}

QString Claim::priorityLabel() const
{
    return claimwords::priorityLabel(priority);
}

int Claim::priorityVariant() const
{
    return claimwords::priorityVariant(priority);
}

QString Claim::unitText() const
{
    return unitNumber ? QStringLiteral("Unidad ") + *unitNumber : QString();
}

QString Claim::subtitle() const
{
    QStringList parts;
    // Parts are added only when present, so the separator never dangles: a unit with no reporter
    // gives just "Unidad A-301".
    if (unitNumber)
        parts << unitText();
    if (!reporterName.isEmpty())
        parts << reporterName;
    return parts.join(QStringLiteral(" · "));
}

bool Claim::done() const
{
    return claimwords::isDone(status);
}
