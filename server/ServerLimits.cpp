/*
 * Maps the names accepted by --limit onto fields of ServerLimits. A single table pairs each name
 * with a setter and a getter. applyLimit uses the setter after it has parsed and range-checked the
 * value, and limitNamesText uses the getter to print the defaults for the usage text. Adding a
 * settable limit means adding one entry to that table, and its place in the table is its place in
 * the printed list.
 */
#include "ServerLimits.h"

#include <stdexcept>
#include <vector>

namespace kavelo::server {

namespace {

// set writes a parsed value into its field, converting units where needed. current reads the same
// field back in the same unit, so the two must stay inverse.
struct Named {
    const char *name;
    void (*set)(ServerLimits &, std::int64_t);
    std::int64_t (*current)(const ServerLimits &);
};

std::chrono::milliseconds ms(std::int64_t value)
{
    return std::chrono::milliseconds(value);
}

// Built once, on first use, as a function-local static. For buffered-body-mb the setter shifts by
// 20 bits, so a value of 64 becomes 67108864 bytes, and the getter shifts back to print 64.
const std::vector<Named> &named()
{
    static const std::vector<Named> all{
        {"workers", [](ServerLimits &l, std::int64_t v) { l.transport.workers = std::size_t(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.workers); }},
        {"connections", [](ServerLimits &l, std::int64_t v) { l.transport.maxConnections = std::size_t(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.maxConnections); }},
        {"connections-per-address",
         [](ServerLimits &l, std::int64_t v) { l.transport.maxConnectionsPerAddress = std::size_t(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.maxConnectionsPerAddress); }},
        {"queued-requests", [](ServerLimits &l, std::int64_t v) { l.transport.maxQueuedRequests = std::size_t(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.maxQueuedRequests); }},
        {"head-timeout-ms", [](ServerLimits &l, std::int64_t v) { l.transport.headTimeout = ms(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.headTimeout.count()); }},
        {"idle-timeout-ms", [](ServerLimits &l, std::int64_t v) { l.transport.idleTimeout = ms(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.idleTimeout.count()); }},
        {"read-timeout-ms", [](ServerLimits &l, std::int64_t v) { l.transport.readTimeout = ms(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.readTimeout.count()); }},
        {"body-timeout-ms", [](ServerLimits &l, std::int64_t v) { l.transport.bodyTimeout = ms(v); },
         [](const ServerLimits &l) { return std::int64_t(l.transport.bodyTimeout.count()); }},
        {"buffered-body-mb",
         [](ServerLimits &l, std::int64_t v) { l.transport.maxBufferedBodyBytes = std::size_t(v) << 20; },
         [](const ServerLimits &l) { return std::int64_t(l.transport.maxBufferedBodyBytes >> 20); }},
        {"traces", [](ServerLimits &l, std::int64_t v) { l.traces.maxRows = v; },
         [](const ServerLimits &l) { return l.traces.maxRows; }},
        {"anonymous-traces", [](ServerLimits &l, std::int64_t v) { l.traces.maxAnonymousRows = v; },
         [](const ServerLimits &l) { return l.traces.maxAnonymousRows; }},
        {"sign-in-account-failures", [](ServerLimits &l, std::int64_t v) { l.signIn.accountFailures = int(v); },
         [](const ServerLimits &l) { return std::int64_t(l.signIn.accountFailures); }},
        {"sign-in-address-failures", [](ServerLimits &l, std::int64_t v) { l.signIn.addressFailures = int(v); },
         [](const ServerLimits &l) { return std::int64_t(l.signIn.addressFailures); }},
    };
    return all;
}

} // namespace

void applyLimit(ServerLimits &limits, const std::string &assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw std::invalid_argument("--limit takes NAME=VALUE: " + assignment);
    const std::string name = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    std::int64_t value = 0;
    std::size_t used = 0;
    // The whole text must be consumed by stoll. "8" gives 8, while "8k" stops after one character.
    // An empty text, or a number too large for long long, throws. Both cases are rejected below.
    // Only values from 1 to 1000000000 pass, which also keeps them within int for the sign-in
    // limits.
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception &) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 1 || value > 1'000'000'000)
        throw std::invalid_argument("invalid value for limit " + name + ": " + text);
    // The value is checked before the name, so "nosuch=x" reports an invalid value rather than an
    // unknown limit.
    for (const Named &n : named()) {
        if (name == n.name) {
            n.set(limits, value);
            return;
        }
    }
    throw std::invalid_argument("unknown limit: " + name);
}

std::string limitNamesText()
{
    // Prints from a default-constructed ServerLimits, so the usage text shows the defaults, not
    // values set by --limit.
    const ServerLimits defaults;
    std::string out;
    for (const Named &n : named())
        out += std::string("                     ") + n.name + " (" + std::to_string(n.current(defaults)) + ")\n";
    return out;
}

} // namespace kavelo::server
