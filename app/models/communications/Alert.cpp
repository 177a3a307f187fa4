/*
 * Decodes a building's mass alert and maps its type code to a Spanish label, a Material icon name
 * and a badge variant. types() fixes the six codes and their display order, while labelOf and
 * iconOf each fall back to a shared default for anything else. The creation instant comes from
 * createdAtOrNow and is shown in Lima time by timeText.
 */
#include "models/communications/Alert.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/CreatedAt.h"

Alert Alert::fromJson(const QJsonObject &o)
{
    json::Scope scope("Alert");
    Alert a;
    a.id = json::req<QString>(o, QStringLiteral("id"));
    // An alert without a type is treated as "OTHER", the same value the field defaults to.
    a.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("OTHER"));
    a.title = json::opt<QString>(o, QStringLiteral("title"));
    a.message = json::opt<QString>(o, QStringLiteral("message"));
    a.createdAt = createdAtOrNow(o);
    return a;
}

QStringList Alert::types()
{
    return {QStringLiteral("WATER"),      QStringLiteral("ELECTRICITY"), QStringLiteral("ELEVATOR"),
            QStringLiteral("FUMIGATION"), QStringLiteral("EMERGENCY"),   QStringLiteral("OTHER")};
}

QString Alert::labelOf(const QString &type)
{
    if (type == QLatin1String("WATER"))
        return QStringLiteral("Agua");
    if (type == QLatin1String("ELECTRICITY"))
        return QStringLiteral("Luz");
    if (type == QLatin1String("ELEVATOR"))
        return QStringLiteral("Ascensor");
    if (type == QLatin1String("FUMIGATION"))
        return QStringLiteral("Fumigación");
    if (type == QLatin1String("EMERGENCY"))
        return QStringLiteral("Emergencia");
    // "OTHER" and every unknown code both end here and show "Otro". Unlike the vehicle and visit
    // labels, the raw code is never shown.
    return QStringLiteral("Otro");
}

QString Alert::iconOf(const QString &type)
{
    if (type == QLatin1String("WATER"))
        return QStringLiteral("water_drop");
    if (type == QLatin1String("ELECTRICITY"))
        return QStringLiteral("bolt");
    if (type == QLatin1String("ELEVATOR"))
        return QStringLiteral("elevator");
    if (type == QLatin1String("FUMIGATION"))
        return QStringLiteral("pest_control");
    if (type == QLatin1String("EMERGENCY"))
        return QStringLiteral("warning");
    // "OTHER" and unknown codes share the loudspeaker icon.
    return QStringLiteral("campaign");
}

int Alert::badgeVariant() const
{
    // Only "EMERGENCY" maps to Danger; every other string, including unknown codes, maps to
    // Warning.
    return type == QLatin1String("EMERGENCY") ? StatusVariant::Danger : StatusVariant::Warning;
}

QString Alert::timeText() const
{
    return formatLimaTime(createdAt);
}
