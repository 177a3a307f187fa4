#pragma once
#include <QJsonObject>
#include <QStringList>
#include <optional>

// A service's metered consumption of one period against its utility bill.
class ConsumptionSummary
{
public:
    std::optional<double> billAmount;         // the bill's amount; none without a bill
    std::optional<double> totalConsumption;   // on the bill; none without a bill
    double sumIndividualConsumption = 0;      // of the units' meters
    std::optional<double> difference;         // bill minus meters
    QStringList unitsWithoutReading;

    static ConsumptionSummary fromJson(const QJsonObject &o);

    bool operator==(const ConsumptionSummary &) const = default;
};
