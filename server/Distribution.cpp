/*
 * Splits a bill's cents among participants. Each participant gets a weight from its method: 1
 * each, its percent coefficient, or its consumption. Weights become whole millionths, each share
 * is the exact part rounded down using 128-bit integer arithmetic, and the leftover cents go one
 * by one to the largest remainders. Units lacking the data their method needs are listed apart and
 * get no line. Result holds pointers into the participants vector, so that vector must outlive the
 * Result and stay unchanged while toJson reads it.
 */
#include "Distribution.h"

#include "Fees.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kavelo::server::distribution {

namespace {

using fees::fromCents;

// A participant with the raw weight its method gives it, kept in input order so that equal
// remainders later favour earlier units.
struct Weighted {
    const Participant *participant;
    double weight;
};

// A weight in millionths; what is not a number, below 0 or beyond a
// billion counts as 0 or a billion.
std::int64_t millionths(double weight)
{
    // The negated test also catches NaN, which compares false with everything, so NaN counts as 0.
    if (!(weight > 0.0))
        return 0;
    // Capping at a billion keeps each weight at most 10^15 millionths, so total times weight fits
    // in __int128; 12.5 becomes 12 500 000.
    return std::llround(std::min(weight, 1e9) * 1e6);
}

} // namespace

bool isKnownMethod(const std::string &method)
{
    return method == kEqual || method == kPercentage || method == kFixedAmount || method == kByConsumption;
}

bool Result::blocked() const
{
    // Only the percentage method sets coefficientSum, so the 100 check never blocks other methods;
    // a sum of 100.4 passes and 100.6 blocks.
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
        // Every other method, FIXED_AMOUNT included, weighs each participant 1, which is an equal
        // split.
        for (const Participant &p : participants)
            weighted.push_back({&p, 1.0});
    }
    if (weighted.empty())
        return result;

    std::vector<std::int64_t> weights;
    for (const Weighted &w : weighted)
        weights.push_back(millionths(w.weight));
    // Nothing to weigh by (every coefficient or consumption 0): equal parts.
    if (std::all_of(weights.begin(), weights.end(), [](std::int64_t w) { return w == 0; }))
        std::fill(weights.begin(), weights.end(), 1);
    const __int128 weightSum = std::accumulate(weights.begin(), weights.end(), __int128(0));
    // A negative total is treated as 0, so every line gets 0 cents.
    const __int128 total = std::max<std::int64_t>(totalCents, 0);

    std::vector<__int128> remainders;
    std::int64_t assigned = 0, nearest = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        const __int128 exact = total * weights[i];
        // Worked case: 100 cents over three weights of 1 000 000 gives exact 10^8 each, floor 33
        // and remainder 1 000 000 out of a 3 000 000 sum.
        const auto floor = std::int64_t(exact / weightSum);
        const __int128 remainder = exact % weightSum;
        remainders.push_back(remainder);
        assigned += floor;
        // nearest rounds each share half up on its own; in the example no remainder reaches half,
        // so nearest is 99 and the adjustment is 1.
        nearest += floor + (2 * remainder >= weightSum ? 1 : 0);
        result.lines.push_back({weighted[i].participant->unitId, weighted[i].participant->unitNumber, floor,
                                method == kByConsumption ? weighted[i].participant->consumption : std::nullopt});
    }
    // The cents rounding down left over, one each to the largest remainders.
    std::vector<std::size_t> order(weighted.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // stable_sort keeps input order among equal remainders, so with three equal remainders the
    // first unit gets the spare cent.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // left equals the remainders' sum over weightSum, which is always below the line count, so
    // order[k] stays in range and no line gets two extra cents.
    for (std::int64_t left = std::int64_t(total) - assigned, k = 0; k < left; ++k)
        ++result.lines[order[std::size_t(k)]].cents;
    result.adjustmentCents = std::int64_t(total) - nearest;
    return result;
}

} // namespace kavelo::server::distribution
