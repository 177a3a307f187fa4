/*
 * Decodes one unit's share of a distributed bill and formats its label and amount. The label shows
 * the consumption only when the line carries one.
 */
#include "models/finance/DistributionLine.h"

#include "core/Json.h"
#include "core/Money.h"

DistributionLine DistributionLine::fromJson(const QJsonObject &o)
{
    json::Scope scope("DistributionLine");
    DistributionLine l;
    json::req<QString>(o, QStringLiteral("unitId")); // checked, not kept
    l.unitNumber = json::req<QString>(o, QStringLiteral("unitNumber"));
    l.amount = json::req<double>(o, QStringLiteral("amount"));
    // Absent for bills split by coefficient rather than by meter, which keeps the label to the
    // unit alone.
    l.consumption = json::maybe<double>(o, QStringLiteral("consumption"));
    return l;
}

QString DistributionLine::label() const
{
    QString text = QStringLiteral("Unidad ") + unitNumber;
    // Any present consumption is shown, zero included, with two decimals, e.g. 12.5 gives "Unidad
    // A-101 · 12.50".
    if (consumption)
        text += QStringLiteral(" · ") + QString::number(*consumption, 'f', 2);
    return text;
}

QString DistributionLine::amountText() const
{
    return formatMoney(amount);
}
