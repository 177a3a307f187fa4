/*
 * Decodes a unit from its JSON object and derives the texts and the status variant that its card
 * shows. The statuses() and types() lists are built once, on first call, and then shared.
 * statusLabel looks a code up in statuses() and falls back to the raw code. statusVariant compares
 * the code directly and does not consult the list.
 */
#include "models/property/Unit.h"

#include "core/Json.h"

const QList<Unit::Choice> &Unit::statuses()
{
    static const QList<Choice> list = {
        {QStringLiteral("AVAILABLE"), QStringLiteral("Disponible")},
        {QStringLiteral("OCCUPIED"), QStringLiteral("Ocupada")},
        {QStringLiteral("FOR_SALE"), QStringLiteral("En venta")},
        {QStringLiteral("FOR_RENT"), QStringLiteral("En alquiler")},
    };
    return list;
}

const QList<Unit::Choice> &Unit::types()
{
    static const QList<Choice> list = {
        {QStringLiteral("APARTMENT"), QStringLiteral("Departamento")},
        {QStringLiteral("OFFICE"), QStringLiteral("Oficina")},
        {QStringLiteral("COMMERCIAL"), QStringLiteral("Local comercial")},
        {QStringLiteral("PARKING"), QStringLiteral("Estacionamiento")},
    };
    return list;
}

Unit Unit::fromJson(const QJsonObject &o)
{
    json::Scope scope("Unit");
    Unit u;
    u.id = json::req<QString>(o, QStringLiteral("id"));
    u.number = json::req<QString>(o, QStringLiteral("number"));
    u.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("AVAILABLE"));
    const QJsonObject tower = json::opt<QJsonObject>(o, QStringLiteral("tower"));
    // An absent tower object reads as empty, so towerName stays without a value instead of failing
    // the decode.
    u.towerName = json::maybe<QString>(tower, QStringLiteral("name"));
    const QJsonObject floor = json::opt<QJsonObject>(o, QStringLiteral("floor"));
    u.floorNumber = json::opt<int>(floor, QStringLiteral("number"), 0);
    // Only the number of residents is kept, not their data; a missing or null array counts as 0.
    u.residents = int(json::opt<QJsonArray>(o, QStringLiteral("residents")).size());
    const QJsonObject count = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    u.vehicles = json::opt<int>(count, QStringLiteral("vehicles"), 0);
    u.participationCoefficient = json::maybe<double>(o, QStringLiteral("participationCoefficient"));
    return u;
}

QString Unit::title() const
{
    return QStringLiteral("Unidad ") + number;
}

QString Unit::subtitle() const
{
    QString text;
    // The tower and its separator are added only when towerName holds a value; otherwise the text
    // starts at "Piso".
    if (towerName)
        text = *towerName + QStringLiteral(" · ");
    text += QStringLiteral("Piso %1 · %2 residente(s) · %3 vehículo(s)").arg(floorNumber).arg(residents).arg(vehicles);
    return text;
}

QString Unit::statusLabel(const QString &status)
{
    // The codes are compared exactly; for example, "OCCUPIED" gives "Ocupada", while "occupied"
    // finds no match and is returned unchanged.
    for (const Choice &c : statuses()) {
        if (c.code == status)
            return c.label;
    }
    return status;
}

StatusVariant::Value Unit::statusVariant(const QString &status)
{
    if (status == QLatin1String("AVAILABLE"))
        return StatusVariant::Neutral;
    if (status == QLatin1String("OCCUPIED"))
        return StatusVariant::Success;
    // FOR_SALE, FOR_RENT and any unknown code all end up here as Info.
    return StatusVariant::Info;
}
