/*
 * Decodes the backend's proposed split of a bill: its lines, the rounding adjustment, the units
 * lacking data and the coefficients' sum. It also decides whether that sum is far enough from 100
 * to flag.
 */
#include "models/finance/DistributionPreview.h"

#include "core/Json.h"
#include "models/finance/UnitNumbers.h"

#include <cmath>

DistributionPreview DistributionPreview::fromJson(const QJsonObject &o)
{
    json::Scope scope("DistributionPreview");
    DistributionPreview p;
    for (const QJsonValue &v : json::req<QJsonArray>(o, QStringLiteral("lines")))
        p.lines.append(DistributionLine::fromJson(json::object(v, "line")));
    // A missing adjustment reads as 0.
    p.roundingAdjustment = json::opt<double>(o, QStringLiteral("roundingAdjustment"), 0);
    p.missingCoefficientUnits = unitNumbersOf(o, QStringLiteral("missingCoefficientUnits"));
    p.missingConsumptionUnits = unitNumbersOf(o, QStringLiteral("missingConsumptionUnits"));
    p.coefficientSum = json::maybe<double>(o, QStringLiteral("coefficientSum"));
    return p;
}

bool DistributionPreview::coefficientSumOff() const
{
    // The tolerance is half a point on either side: 99.6 gives 0.4 and is not off, while 99.4
    // gives 0.6 and is. An absent sum is never off.
    return coefficientSum && std::abs(*coefficientSum - 100.0) > 0.5;
}
