/*
 * Decodes a building's shared service from JSON and renders the Spanish texts its card shows: the
 * method label, the scope line, the fee line and the switch label. fromJson fills the fields that
 * those lines read. participantCount and feeCount stay 0 unless the answer carries them.
 */
#include "models/finance/Service.h"

#include "core/Json.h"

Service Service::fromJson(const QJsonObject &o)
{
    json::Scope scope("Service");
    Service s;
    s.id = json::req<QString>(o, QStringLiteral("id"));
    s.name = json::req<QString>(o, QStringLiteral("name"));
    s.distributionMethod = json::req<QString>(o, QStringLiteral("distributionMethod"));
    // An absent participantScope counts as ALL. scopeLine then shows every unit, whatever
    // participantCount holds.
    s.participantScope = json::opt<QString>(o, QStringLiteral("participantScope"), QStringLiteral("ALL"));
    s.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    // Only the length of the participants array is kept. An absent array gives 0.
    s.participantCount = int(json::opt<QJsonArray>(o, QStringLiteral("participants")).size());
    // Without a _count object, feeCount keeps its default of 0, and so does a _count that lacks
    // fees.
    if (const auto count = json::maybe<QJsonObject>(o, QStringLiteral("_count")))
        s.feeCount = json::opt<int>(*count, QStringLiteral("fees"), 0);
    return s;
}

const QStringList &Service::methods()
{
    // Built once and shared by every caller. ByConsumption is the same constant that byConsumption
    // compares against, so the list and that check stay in step.
    static const QStringList all{QStringLiteral("EQUAL"), QStringLiteral("PERCENTAGE"), QStringLiteral("FIXED_AMOUNT"),
                                 ByConsumption};
    return all;
}

QString Service::methodLabelOf(const QString &method)
{
    if (method == u"EQUAL")
        return QStringLiteral("Partes iguales");
    if (method == u"PERCENTAGE")
        return QStringLiteral("Por % de participación");
    if (method == u"FIXED_AMOUNT")
        return QStringLiteral("Monto fijo por unidad");
    if (method == ByConsumption)
        return QStringLiteral("Por consumo (medidor)");
    // An unknown method shows as its raw code: "PER_M2" stays "PER_M2".
    return method;
}

QString Service::scopeLine() const
{
    if (participantScope == u"ALL")
        return QStringLiteral("Todas las unidades");
    // Any scope other than ALL shows the count. participantCount 0 still gives "0 unidad(es)
    // seleccionada(s)".
    return QString::number(participantCount) + QStringLiteral(" unidad(es) seleccionada(s)");
}

QString Service::feeLine() const
{
    return QString::number(feeCount) + QStringLiteral(" cuota(s) generada(s)");
}

QString Service::toggleLabel() const
{
    return isActive ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}
