/*
 * Decodes the vehicle returned by a code validation and builds the desk's display lines. Only "id"
 * is required. A nested "unit" object supplies the unit number and, through unitOwnerName, the
 * owner. Each line method turns one field into labelled Spanish text and returns empty text when
 * that field is missing.
 */
#include "models/access/ScannedVehicle.h"

#include "core/Json.h"
#include "models/access/PersonName.h"

#include <QStringList>

ScannedVehicle ScannedVehicle::fromJson(const QJsonObject &o)
{
    json::Scope scope("ScannedVehicle");
    ScannedVehicle v;
    v.id = json::req<QString>(o, QStringLiteral("id"));
    v.plate = json::opt<QString>(o, QStringLiteral("plate"));
    v.brand = json::maybe<QString>(o, QStringLiteral("brand"));
    v.vehicleModel = json::maybe<QString>(o, QStringLiteral("vehicleModel"));
    // A missing "isInside" counts as outside, so the status reads "fuera" and the action offered
    // is "Registrar ingreso".
    v.inside = json::opt<bool>(o, QStringLiteral("isInside"), false);
    // When "unit" is missing or null, both the unit number and the owner stay none, so their lines
    // come out empty.
    if (const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit"))) {
        v.unitNumber = json::maybe<QString>(*unit, QStringLiteral("number"));
        v.ownerName = unitOwnerName(*unit);
    }
    return v;
}

QString ScannedVehicle::modelLine() const
{
    QStringList parts;
    // For example, brand "X" with an empty model gives "X", and "X" with "Y" gives "X Y".
    for (const auto &part : {brand, vehicleModel}) {
        if (part && !part->isEmpty())
            parts << *part;
    }
    return parts.join(QLatin1Char(' '));
}

QString ScannedVehicle::unitLine() const
{
    // A present but empty number still gives "Unidad: ".
    return unitNumber ? QStringLiteral("Unidad: ") + *unitNumber : QString();
}

QString ScannedVehicle::ownerLine() const
{
    return ownerName ? QStringLiteral("Propietario: ") + *ownerName : QString();
}

QString ScannedVehicle::statusLine() const
{
    return inside ? QStringLiteral("Estado: dentro del edificio") : QStringLiteral("Estado: fuera del edificio");
}

QString ScannedVehicle::actionLabel() const
{
    return inside ? QStringLiteral("Registrar salida") : QStringLiteral("Registrar ingreso");
}
