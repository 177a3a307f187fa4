#pragma once
// How a service bill is split among the units that take part in it: in equal
// parts, by each unit's participation coefficient (percent), or by each
// unit's metered consumption of the period. Money is split in whole cents:
// each share is rounded to the cent, and the cents that rounding gained or
// lost go to the largest share, so the lines always add up to the total.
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
    std::int64_t adjustmentCents = 0;                 // added to (or taken from) the largest share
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

// Splits totalCents among the participants by the method. Units without the
// data their method needs are listed as missing and left out of the lines.
Result split(const std::string &method, std::int64_t totalCents, const std::vector<Participant> &participants);

// Cents of an amount in soles, rounded to the nearest cent.
std::int64_t toCents(double amount);
double fromCents(std::int64_t cents);

} // namespace kavelo::server::distribution
