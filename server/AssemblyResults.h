#pragma once
// The results of an assembly in fixed point, so that rounding never breaks
// what must hold: each option's share is in tenths of a percent of the weight
// that voted, and the shares add up to exactly 1000 (100.0 %) whenever
// anything voted (largest remainder: each share rounded down, the tenths
// still missing one each to the shares that rounding cut the most, the first
// option on a tie); participation is the weight that voted over the weight
// that may vote, rounded down to the tenth, so it never reads above 100 %
// and never reads as reaching a quorum it missed. A quorum is reached when
// voted × 100 ≥ quorum × eligible, exactly.
//
// Weights are integers: 1 per vote (one vote per resident or per unit) or
// the units' participation coefficients in millionths of a percent.
#include <cstdint>
#include <optional>
#include <vector>

namespace kavelo::server::assemblies {

struct Results {
    std::vector<std::int64_t> shareTenths;   // per option, in its order
    std::int64_t participationTenths = 0;     // 0..1000
    std::optional<bool> quorumReached;        // with a quorum only
};

// optionWeights: the weight voted for each option; eligibleWeight: the
// weight of everyone who may vote (at least the sum of optionWeights);
// quorumPercent: 1..100 or none.
Results computeResults(const std::vector<std::int64_t> &optionWeights, std::int64_t eligibleWeight,
                       std::optional<std::int64_t> quorumPercent);

// A coefficient in percent as millionths of a percent (6.25 → 6250000).
std::int64_t coefficientMillionths(double percent);

} // namespace kavelo::server::assemblies
