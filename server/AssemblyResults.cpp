/*
 * Turns the weight voted for each option into shares and a participation figure in tenths of a
 * percent. It works in 128-bit integers so that products by 1000 or 100 stay exact.
 * coefficientMillionths gives the integer weights a weighted assembly uses.
 */
#include "AssemblyResults.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kavelo::server::assemblies {

Results computeResults(const std::vector<std::int64_t> &optionWeights, std::int64_t eligibleWeight,
                       std::optional<std::int64_t> quorumPercent)
{
    Results out;
    out.shareTenths.assign(optionWeights.size(), 0);
    const __int128 voted = std::accumulate(optionWeights.begin(), optionWeights.end(), __int128(0));
    if (voted > 0) {
        std::vector<__int128> remainders(optionWeights.size());
        std::int64_t assigned = 0;
        for (std::size_t i = 0; i < optionWeights.size(); ++i) {
            // Weights {1, 1, 1}: each exact 1000 over 3 gives 333 with remainder 1, so 999 are
            // assigned. The one missing tenth goes to order[0], which is option 0 because the
            // stable sort keeps ties in option order, giving 334, 333, 333.
            const __int128 exact = __int128(optionWeights[i]) * 1000;
            out.shareTenths[i] = std::int64_t(exact / voted);
            remainders[i] = exact % voted;
            assigned += out.shareTenths[i];
        }
        std::vector<std::size_t> order(optionWeights.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
        for (std::int64_t k = 0; k < 1000 - assigned; ++k)
            ++out.shareTenths[order[std::size_t(k)]];
    }
    // Whoever voted may vote: the eligible weight is never below the voted one.
    const __int128 eligible = std::max<__int128>(eligibleWeight, voted);
    // Integer division rounds down: 3 voted of 7 eligible gives 3000 / 7 = 428, read as 42.8 %.
    out.participationTenths = eligible > 0 ? std::int64_t(voted * 1000 / eligible) : 0;
    if (quorumPercent)
        out.quorumReached = eligible > 0 && voted * 100 >= __int128(*quorumPercent) * eligible;
    return out;
}

std::int64_t coefficientMillionths(double percent)
{
    // llround rounds to the nearest whole millionth, so 6.2499999 % still gives 6250000.
    return std::llround(percent * 1000000.0);
}

} // namespace kavelo::server::assemblies
