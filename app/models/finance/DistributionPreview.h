#pragma once
#include "models/finance/DistributionLine.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

// The backend's split of a service bill among the units, with what keeps it
// from being generated (units without a coefficient or a reading, and
// coefficients that do not add up to 100 %).
class DistributionPreview
{
public:
    QList<DistributionLine> lines;
    double roundingAdjustment = 0;
    QStringList missingCoefficientUnits;
    QStringList missingConsumptionUnits;
    std::optional<double> coefficientSum;

    static DistributionPreview fromJson(const QJsonObject &o);

    // The coefficients' sum is known and more than half a point away from 100.
    bool coefficientSumOff() const;

    bool operator==(const DistributionPreview &) const = default;
};
