/*
 * Builds a ResidentProfile from a profile JSON object: the name, last name and e-mail through
 * json::req, and the unit number and building name from the first residency only, each left unset
 * when that residency lacks it.
 */
#include "screens/home/ResidentProfile.h"

#include "core/Json.h"

ResidentProfile ResidentProfile::fromJson(const QJsonObject &o)
{
    json::Scope scope("ResidentProfile");
    ResidentProfile p;
    p.name = json::req<QString>(o, QStringLiteral("name"));
    p.lastName = json::req<QString>(o, QStringLiteral("lastName"));
    p.email = json::req<QString>(o, QStringLiteral("email"));
    const QJsonArray residencies = json::opt<QJsonArray>(o, QStringLiteral("residencies"));
    // An absent or empty residency list leaves both residency fields unset.
    if (!residencies.isEmpty()) {
        const QJsonObject first = json::object(residencies.first(), "residencies[0]");
        const QJsonObject unit = json::opt<QJsonObject>(first, QStringLiteral("unit"));
        p.unitNumber = json::maybe<QString>(unit, QStringLiteral("number"));
        const QJsonObject building = json::opt<QJsonObject>(unit, QStringLiteral("building"));
        p.buildingName = json::maybe<QString>(building, QStringLiteral("name"));
    }
    return p;
}
