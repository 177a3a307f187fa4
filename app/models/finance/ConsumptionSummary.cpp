/*
 * Decodes one period's consumption summary. The bill's amount and total consumption come from a
 * nested "receipt" object, and the remaining figures and unit numbers come from the top level.
 */
#include "models/finance/ConsumptionSummary.h"

#include "core/Json.h"
#include "models/finance/UnitNumbers.h"

ConsumptionSummary ConsumptionSummary::fromJson(const QJsonObject &o)
{
    json::Scope scope("ConsumptionSummary");
    ConsumptionSummary s;
    // Without a "receipt" object both bill figures stay empty, which marks a period without a
    // bill.
    if (const auto receipt = json::maybe<QJsonObject>(o, QStringLiteral("receipt"))) {
        s.billAmount = json::maybe<double>(*receipt, QStringLiteral("totalAmount"));
        s.totalConsumption = json::maybe<double>(*receipt, QStringLiteral("totalConsumption"));
    }
    // A missing sum reads as 0, while a missing difference stays empty rather than becoming 0.
    s.sumIndividualConsumption = json::opt<double>(o, QStringLiteral("sumIndividualConsumption"), 0);
    s.difference = json::maybe<double>(o, QStringLiteral("difference"));
    s.unitsWithoutReading = unitNumbersOf(o, QStringLiteral("unitsWithoutReading"));
    return s;
}
