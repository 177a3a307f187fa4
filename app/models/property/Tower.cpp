/*
 * Decodes a tower from its JSON object and builds its chip label, which is the name followed by
 * the unit count in parentheses.
 */
#include "models/property/Tower.h"

#include "core/Json.h"

Tower Tower::fromJson(const QJsonObject &o)
{
    json::Scope scope("Tower");
    Tower t;
    t.id = json::req<QString>(o, QStringLiteral("id"));
    t.name = json::req<QString>(o, QStringLiteral("name"));
    const QJsonObject count = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    // A missing "_count" object decodes as an empty object, so units falls back to 0.
    t.units = json::opt<int>(count, QStringLiteral("units"), 0);
    return t;
}

QString Tower::chipLabel() const
{
    return QStringLiteral("%1 (%2)").arg(name).arg(units);
}
