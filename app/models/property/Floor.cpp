/*
 * Decodes a building floor with its unit count and renders its label and chip text.
 */
#include "models/property/Floor.h"

#include "core/Json.h"

Floor Floor::fromJson(const QJsonObject &o)
{
    json::Scope scope("Floor");
    Floor f;
    f.id = json::req<QString>(o, QStringLiteral("id"));
    f.number = json::req<int>(o, QStringLiteral("number"));
    f.towerId = json::maybe<QString>(o, QStringLiteral("towerId"));
    // An absent _count gives an empty object, so units falls back to 0.
    const QJsonObject count = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    f.units = json::opt<int>(count, QStringLiteral("units"), 0);
    return f;
}

QString Floor::label() const
{
    return QStringLiteral("Piso %1").arg(number);
}

QString Floor::chipLabel() const
{
    // The count is the _count figure, so a floor sent without one shows "Piso 3 (0)".
    return QStringLiteral("%1 (%2)").arg(label()).arg(units);
}
