#pragma once
// The server's limits that the command line may change (--limit NAME=VALUE),
// so that tests can reach them with small numbers.
#include "TransportLimits.h"

#include <cstdint>
#include <string>

namespace kavelo::server {

// Request traces kept: the newest of signed-in requests and, apart, the
// newest of anonymous ones, so that a flood of the latter cannot push the
// former out.
struct TraceLimits {
    std::int64_t maxRows = 20000;
    std::int64_t maxAnonymousRows = 2000;
};

// Failed sign-ins (and current-password checks) allowed before the back-off
// starts: per account, and per client address, which many people may share
// (a building's Wi-Fi, a front desk).
struct SignInLimits {
    int accountFailures = 5;
    int addressFailures = 100;
};

struct ServerLimits {
    TransportLimits transport;
    TraceLimits traces;
    SignInLimits signIn;
};

// Applies "name=value" (a whole number ≥ 1); throws std::invalid_argument
// naming the problem.
void applyLimit(ServerLimits &limits, const std::string &assignment);
// The names applyLimit knows, with their default values, for the usage text.
std::string limitNamesText();

} // namespace kavelo::server
