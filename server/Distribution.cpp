#include "Distribution.h"

#include <cmath>

namespace kavelo::server::distribution {

namespace {

struct Weighted {
    const Participant *participant;
    double weight;
};

} // namespace

bool isKnownMethod(const std::string &method)
{
    return method == kEqual || method == kPercentage || method == kFixedAmount || method == kByConsumption;
}

std::int64_t toCents(double amount)
{
    return std::llround(amount * 100.0);
}

double fromCents(std::int64_t cents)
{
    return double(cents) / 100.0;
}

bool Result::blocked() const
{
    return lines.empty() || !missingCoefficient.empty() || !missingConsumption.empty()
           || (coefficientSum && std::abs(*coefficientSum - 100.0) > 0.5);
}

nlohmann::json Result::toJson() const
{
    using nlohmann::json;
    json out = {{"lines", json::array()},
                {"roundingAdjustment", fromCents(adjustmentCents)},
                {"missingCoefficientUnits", json::array()},
                {"missingConsumptionUnits", json::array()}};
    for (const Line &l : lines) {
        out["lines"].push_back({{"unitId", l.unitId},
                                {"unitNumber", l.unitNumber},
                                {"amount", fromCents(l.cents)},
                                {"consumption", l.consumption ? json(*l.consumption) : json(nullptr)}});
    }
    for (const Participant *p : missingCoefficient)
        out["missingCoefficientUnits"].push_back({{"unitId", p->unitId}, {"unitNumber", p->unitNumber}});
    for (const Participant *p : missingConsumption)
        out["missingConsumptionUnits"].push_back({{"unitId", p->unitId}, {"unitNumber", p->unitNumber}});
    if (coefficientSum)
        out["coefficientSum"] = std::round(*coefficientSum * 10000.0) / 10000.0;
    return out;
}

Result split(const std::string &method, std::int64_t totalCents, const std::vector<Participant> &participants)
{
    Result result;
    std::vector<Weighted> weighted;
    if (method == kPercentage) {
        double sum = 0.0;
        for (const Participant &p : participants) {
            if (!p.coefficient) {
                result.missingCoefficient.push_back(&p);
                continue;
            }
            sum += *p.coefficient;
            weighted.push_back({&p, *p.coefficient});
        }
        result.coefficientSum = sum;
    } else if (method == kByConsumption) {
        for (const Participant &p : participants) {
            if (!p.consumption) {
                result.missingConsumption.push_back(&p);
                continue;
            }
            weighted.push_back({&p, *p.consumption});
        }
    } else {
        for (const Participant &p : participants)
            weighted.push_back({&p, 1.0});
    }
    if (weighted.empty())
        return result;

    double weightSum = 0.0;
    for (const Weighted &w : weighted)
        weightSum += w.weight;
    // Nothing to weigh by (every coefficient or consumption 0): equal parts.
    const bool equal = !(weightSum > 0.0);

    std::int64_t assigned = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        const double weight = equal ? 1.0 : weighted[i].weight;
        const double share = double(totalCents) * weight / (equal ? double(weighted.size()) : weightSum);
        Line line{weighted[i].participant->unitId, weighted[i].participant->unitNumber, std::llround(share),
                  method == kByConsumption ? weighted[i].participant->consumption : std::nullopt};
        assigned += line.cents;
        if (weight > (equal ? 1.0 : weighted[largest].weight))
            largest = i;
        result.lines.push_back(std::move(line));
    }
    result.adjustmentCents = totalCents - assigned;
    result.lines[largest].cents += result.adjustmentCents;
    return result;
}

} // namespace kavelo::server::distribution
