/*
 * Decodes a vehicle from JSON, flattening an optional nested "unit" object into a unit number and
 * an owner name. It maps type codes to Spanish labels and Material icon names. The card lines are
 * built with joinParts from the optional fields. matches filters the register by looking for a
 * search text in the lower-cased plate, brand, owner and unit number.
 */
#include "models/access/Vehicle.h"

#include "core/Json.h"
#include "models/access/PersonName.h"

Vehicle Vehicle::fromJson(const QJsonObject &o)
{
    json::Scope scope("Vehicle");
    Vehicle v;
    v.id = json::req<QString>(o, QStringLiteral("id"));
    v.plate = json::opt<QString>(o, QStringLiteral("plate"));
    v.brand = json::maybe<QString>(o, QStringLiteral("brand"));
    v.vehicleModel = json::maybe<QString>(o, QStringLiteral("vehicleModel"));
    v.color = json::maybe<QString>(o, QStringLiteral("color"));
    // "CAR" is passed as the fallback so that a vehicle without a type matches the field's
    // default.
    v.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("CAR"));
    // Without a "unit" object, unitNumber and ownerName both stay unset, so ownerLine has nothing
    // to show.
    if (const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit"))) {
        v.unitNumber = json::maybe<QString>(*unit, QStringLiteral("number"));
        v.ownerName = unitOwnerName(*unit);
    }
    return v;
}

QStringList Vehicle::types()
{
    return {QStringLiteral("CAR"), QStringLiteral("MOTORCYCLE"), QStringLiteral("TRUCK"), QStringLiteral("BICYCLE"),
            QStringLiteral("OTHER")};
}

QString Vehicle::labelOf(const QString &type)
{
    if (type == QLatin1String("CAR"))
        return QStringLiteral("Auto");
    if (type == QLatin1String("MOTORCYCLE"))
        return QStringLiteral("Moto");
    if (type == QLatin1String("TRUCK"))
        return QStringLiteral("Camión");
    if (type == QLatin1String("BICYCLE"))
        return QStringLiteral("Bicicleta");
    if (type == QLatin1String("OTHER"))
        return QStringLiteral("Otro");
    // A code outside the five known ones is returned unchanged, so "VAN" shows as "VAN".
    return type;
}

QString Vehicle::iconOf(const QString &type)
{
    if (type == QLatin1String("CAR"))
        return QStringLiteral("directions_car");
    if (type == QLatin1String("MOTORCYCLE"))
        return QStringLiteral("two_wheeler");
    if (type == QLatin1String("TRUCK"))
        return QStringLiteral("local_shipping");
    if (type == QLatin1String("BICYCLE"))
        return QStringLiteral("pedal_bike");
    // "OTHER" and every unknown code fall through to the filled car icon.
    return QStringLiteral("directions_car_filled");
}

QString Vehicle::residentLine() const
{
    return joinParts({typeLabel(), brand, vehicleModel, color});
}

QString Vehicle::describeLine() const
{
    return joinParts({brand, vehicleModel, color});
}

QString Vehicle::ownerLine() const
{
    std::optional<QString> unit;
    // The "Unidad " prefix is built only when there is a unit number, so a vehicle with an owner
    // but no unit yields just the owner's name.
    if (unitNumber)
        unit = QStringLiteral("Unidad ") + *unitNumber;
    return joinParts({ownerName, unit});
}

bool Vehicle::matches(const QString &needle) const
{
    // An empty search text matches every vehicle, so an empty search box lists the whole register.
    if (needle.isEmpty())
        return true;
    const auto has = [&](const std::optional<QString> &value) {
        // Only the field is lower-cased and the needle is used as given, so the caller must
        // lower-case it first. For example, the needle "ABC" never matches the plate "abc1". Type,
        // model and colour are not searched.
        return value && value->toLower().contains(needle);
    };
    return has(plate) || has(brand) || has(ownerName) || has(unitNumber);
}
