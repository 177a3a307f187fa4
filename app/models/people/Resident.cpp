/*
 * Decodes a resident from its record and its nested unit and user objects, and renders type, name
 * and unit texts. Only id is required. The account's fields come from user and default to empty
 * text, so a resident without a user decodes with a blank name and e-mail.
 */
#include "models/people/Resident.h"

#include "core/Json.h"

Resident Resident::fromJson(const QJsonObject &o)
{
    json::Scope scope("Resident");
    Resident r;
    r.id = json::req<QString>(o, QStringLiteral("id"));
    r.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("OWNER"));
    const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit"));
    // With no unit object, unitNumber stays unset and unitText shows "—". A unit without a number
    // ends the same way.
    if (unit)
        r.unitNumber = json::maybe<QString>(*unit, QStringLiteral("number"));
    // A missing user gives an empty object, so the four reads below fall back to their empty
    // defaults.
    const QJsonObject user = json::opt<QJsonObject>(o, QStringLiteral("user"));
    r.name = json::opt<QString>(user, QStringLiteral("name"));
    r.lastName = json::opt<QString>(user, QStringLiteral("lastName"));
    r.email = json::opt<QString>(user, QStringLiteral("email"));
    r.phone = json::opt<QString>(user, QStringLiteral("phone"));
    return r;
}

QStringList Resident::types()
{
    return {QStringLiteral("OWNER"), QStringLiteral("TENANT"), QStringLiteral("FAMILY")};
}

QString Resident::labelOf(const QString &type)
{
    if (type == QLatin1String("OWNER"))
        return QStringLiteral("Propietario");
    if (type == QLatin1String("TENANT"))
        return QStringLiteral("Inquilino");
    if (type == QLatin1String("FAMILY"))
        return QStringLiteral("Familiar");
    // An unknown type such as "GUEST" shows as its raw code.
    return type;
}

QString Resident::displayName() const
{
    // The blank is added before trimming, so a resident with only the last name "García" gets
    // "García", not " García".
    return (name + QLatin1Char(' ') + lastName).trimmed();
}

QString Resident::title() const
{
    const QString shown = displayName();
    return shown.isEmpty() ? email : shown;
}

QString Resident::unitText() const
{
    return unitNumber.value_or(QStringLiteral("—"));
}
