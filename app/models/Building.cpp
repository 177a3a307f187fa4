/*
 * Decodes one building object, with "id" and "name" required and the rest optional, and builds its
 * display subtitle.
 */
#include "models/Building.h"

#include "core/Json.h"

#include <QStringList>

Building Building::fromJson(const QJsonObject &o)
{
    json::Scope scope("Building");
    Building b;
    b.id = json::req<QString>(o, QStringLiteral("id"));
    b.name = json::req<QString>(o, QStringLiteral("name"));
    b.address = json::opt<QString>(o, QStringLiteral("address"));
    b.district = json::maybe<QString>(o, QStringLiteral("district"));
    // The counters live in a nested "_count" object; when it is missing, each counter takes its
    // default of 0.
    const QJsonObject count = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    b.units = json::opt<int>(count, QStringLiteral("units"), 0);
    b.towers = json::opt<int>(count, QStringLiteral("towers"), 0);
    b.floors = json::opt<int>(count, QStringLiteral("floors"), 0);
    return b;
}

QString Building::subtitle() const
{
    QStringList parts;
    if (!address.isEmpty())
        parts << address;
    // For example, address "A" with district "B" gives "A · B", and only a district "B" gives "B".
    if (district && !district->isEmpty())
        parts << *district;
    return parts.join(QStringLiteral(" · "));
}
