/*
 * Decodes announced visits for two lists through one private decoder that differs only in whether
 * "id" is required. The creator's name comes from a nested "createdBy" object via personName, and
 * the creation time comes from createdAtOrNow. The status code is turned into a Spanish label, a
 * badge variant and the check-in and check-out flags. There is also a Lima date and a detail line.
 */
#include "models/access/Visit.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/access/PersonName.h"
#include "models/CreatedAt.h"
#include "variants.h"

Visit Visit::decode(const QJsonObject &o, bool idRequired)
{
    json::Scope scope("Visit");
    Visit v;
    // fromJson passes true, so "id" goes through json::req. fromResidentJson passes false, so the
    // id goes through json::opt and resident items without an id still decode.
    v.id = idRequired ? json::req<QString>(o, QStringLiteral("id")) : json::opt<QString>(o, QStringLiteral("id"));
    v.visitorName = json::opt<QString>(o, QStringLiteral("visitorName"));
    v.destinationUnit = json::maybe<QString>(o, QStringLiteral("destinationUnit"));
    // A visit without a status falls back to "PENDING", which also makes canCheckIn true.
    v.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("PENDING"));
    v.qrToken = json::opt<QString>(o, QStringLiteral("qrToken"));
    if (const auto creator = json::maybe<QJsonObject>(o, QStringLiteral("createdBy")))
        v.createdBy = personName(*creator);
    v.createdAt = createdAtOrNow(o);
    return v;
}

Visit Visit::fromJson(const QJsonObject &o)
{
    return decode(o, true);
}

Visit Visit::fromResidentJson(const QJsonObject &o)
{
    return decode(o, false);
}

QString Visit::labelOf(const QString &status)
{
    if (status == QLatin1String("PENDING"))
        return QStringLiteral("Pendiente");
    if (status == QLatin1String("APPROVED"))
        return QStringLiteral("Aprobada");
    if (status == QLatin1String("REJECTED"))
        return QStringLiteral("Rechazada");
    if (status == QLatin1String("INSIDE"))
        return QStringLiteral("Dentro");
    if (status == QLatin1String("COMPLETED"))
        return QStringLiteral("Completada");
    if (status == QLatin1String("EXPIRED"))
        return QStringLiteral("Expirada");
    // Unknown status codes pass through unchanged as their own label.
    return status;
}

int Visit::variantOf(const QString &status)
{
    if (status == QLatin1String("PENDING"))
        return StatusVariant::Warning;
    // "APPROVED" has no branch here, so it gets Neutral like any unknown code.
    if (status == QLatin1String("REJECTED") || status == QLatin1String("EXPIRED"))
        return StatusVariant::Danger;
    if (status == QLatin1String("INSIDE"))
        return StatusVariant::Info;
    if (status == QLatin1String("COMPLETED"))
        return StatusVariant::Success;
    return StatusVariant::Neutral;
}

QString Visit::dateText() const
{
    return formatLimaDate(createdAt);
}

QString Visit::detailLine() const
{
    QStringList parts;
    // Each part is added only when present. Unit "302" with no creator gives "Unidad 302", and
    // with neither field the result is an empty string.
    if (destinationUnit)
        parts << QStringLiteral("Unidad ") + *destinationUnit;
    if (createdBy)
        parts << QStringLiteral("por ") + *createdBy;
    return parts.join(QStringLiteral(" · "));
}
