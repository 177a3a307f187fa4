#pragma once
// How a service bill is split among the units that take part in it: in equal
// parts, by each unit's participation coefficient (percent), or by each
// unit's metered consumption of the period. Money is split in whole cents by
// the largest-remainder method: each share is its exact part rounded down to
// the cent, and the cents still missing go one each to the shares that
// rounding down cut the most (the first in order on a tie). So the lines
// add up to the total exactly, no share is below 0, and each is less than a
// cent away from its exact part.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server::distribution {

inline constexpr const char *kEqual = "EQUAL";
inline constexpr const char *kPercentage = "PERCENTAGE";
inline constexpr const char *kFixedAmount = "FIXED_AMOUNT";
inline constexpr const char *kByConsumption = "BY_CONSUMPTION";

bool isKnownMethod(const std::string &method);

struct Participant {
    std::string unitId;
    std::string unitNumber;
    std::optional<double> coefficient;    // percent
    std::optional<double> consumption;    // of the period's reading
};

struct Line {
    std::string unitId;
    std::string unitNumber;
    std::int64_t cents = 0;
    std::optional<double> consumption;
};

struct Result {
    std::vector<Line> lines;
    // The total minus the shares each rounded to the nearest cent: what the
    // split had to add (or take) so that the lines add up.
    std::int64_t adjustmentCents = 0;
    std::vector<const Participant *> missingCoefficient;
    std::vector<const Participant *> missingConsumption;
    std::optional<double> coefficientSum;             // percentage method only

    // Generation is refused while units lack data, the lines are empty or the
    // coefficients are more than half a point away from 100.
    bool blocked() const;
    // {lines[unitId, unitNumber, amount, consumption], roundingAdjustment,
    //  missingCoefficientUnits[unitId, unitNumber], missingConsumptionUnits[...],
    //  coefficientSum (percentage only)}
    nlohmann::json toJson() const;
};

// Splits totalCents (0 or more) among the participants by the method. Units
// without the data their method needs are listed as missing and left out of
// the lines. Weights count to a millionth; when they add up to 0 (every
// coefficient or consumption 0) the split is in equal parts.
Result split(const std::string &method, std::int64_t totalCents, const std::vector<Participant> &participants);

} // namespace kavelo::server::distribution
