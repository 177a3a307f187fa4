#pragma once
// The six-digit codes a resident shows at the front desk to collect a
// parcel: drawn from the system's CSPRNG, compared in constant time, and
// never written to a log.
#include <functional>
#include <string>

namespace kavelo::server::pickup {

inline constexpr std::size_t kCodeLength = 6;

// A fresh code, uniformly distributed over 000000–999999, that `taken`
// refuses no more; throws when the RNG fails or no free code was drawn in
// a few hundred tries (a building with that many waiting parcels).
std::string newCode(const std::function<bool(const std::string &)> &taken);
// Exactly six ASCII digits.
bool isWellFormed(const std::string &code);
// Whether two codes are equal, in time independent of where they differ.
bool sameCode(const std::string &a, const std::string &b);

} // namespace kavelo::server::pickup
