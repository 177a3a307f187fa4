#include "LoginThrottle.h"

#include "Crypto.h"

#include <algorithm>

namespace kavelo::server {

namespace {

constexpr std::chrono::minutes kForgetAfter{15};
// How long an attempt waits for another one of the same account still
// being checked.
constexpr std::chrono::seconds kUnderWayWait{1};

} // namespace

LoginThrottle::LoginThrottle(SignInLimits limits) : m_limits(limits) {}

// Keys have a fixed size whatever was typed as the e-mail.
std::string LoginThrottle::accountKey(const std::string &account)
{
    return "a:" + crypto::sha256Hex(account);
}

std::string LoginThrottle::addressKey(const std::string &address)
{
    return "i:" + address.substr(0, 64);
}

LoginThrottle::Clock::duration LoginThrottle::waitOf(Entry &e, int freeFailures, Clock::time_point now) const
{
    if (e.failures > 0 && now - e.lastFailure > kForgetAfter && e.blockedUntil <= now)
        e.failures = 0;
    if (e.blockedUntil > now)
        return e.blockedUntil - now;
    // Checks under way count as failures: past the free ones, one at a time.
    if (e.underWay > 0 && e.failures + e.underWay >= freeFailures)
        return kUnderWayWait;
    return Clock::duration::zero();
}

std::int64_t LoginThrottle::begin(const std::string &account, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    const std::string keys[] = {accountKey(account), addressKey(address)};
    const int frees[] = {m_limits.accountFailures, m_limits.addressFailures};
    Clock::duration wait{0};
    for (int i = 0; i < 2; ++i) {
        if (const auto it = m_entries.find(keys[i]); it != m_entries.end())
            wait = std::max(wait, waitOf(it->second, frees[i], now));
    }
    if (wait > Clock::duration::zero()) {
        // Whole seconds, rounded up (Retry-After).
        return (std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 999) / 1000;
    }
    for (const std::string &key : keys)
        ++entry(key, now).underWay;
    return 0;
}

void LoginThrottle::failed(const std::string &account, const std::string &address)
{
    end(account, address, Outcome::Failed);
}

void LoginThrottle::succeeded(const std::string &account, const std::string &address)
{
    end(account, address, Outcome::Succeeded);
}

void LoginThrottle::abandoned(const std::string &account, const std::string &address)
{
    end(account, address, Outcome::Abandoned);
}

void LoginThrottle::end(const std::string &account, const std::string &address, Outcome outcome)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    const std::pair<std::string, int> keys[] = {{accountKey(account), m_limits.accountFailures},
                                                {addressKey(address), m_limits.addressFailures}};
    for (const auto &[key, freeFailures] : keys) {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            continue;
        Entry &e = it->second;
        e.underWay = std::max(e.underWay - 1, 0);
        if (outcome == Outcome::Failed) {
            ++e.failures;
            e.lastFailure = now;
            if (e.failures >= freeFailures) {
                const int doublings = std::min(e.failures - freeFailures, 20);
                const std::int64_t seconds = std::min<std::int64_t>(std::int64_t(1) << doublings, kMaxWaitSeconds);
                e.blockedUntil = now + std::chrono::seconds(seconds);
            }
        } else if (outcome == Outcome::Succeeded && key == keys[0].first) {
            // The right password clears the account, not the address.
            e.failures = 0;
            e.blockedUntil = {};
        }
        if (e.failures == 0 && e.underWay == 0)
            m_entries.erase(it);
    }
}

LoginThrottle::Entry &LoginThrottle::entry(const std::string &key, Clock::time_point now)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        makeRoom(now);
        it = m_entries.emplace(key, Entry{}).first;
    }
    return it->second;
}

void LoginThrottle::makeRoom(Clock::time_point now)
{
    if (m_entries.size() < kMaxEntries)
        return;
    const auto idle = [](const Entry &e) { return e.underWay == 0; };
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const Entry &e = it->second;
        if (idle(e) && now - e.lastFailure > kForgetAfter && e.blockedUntil <= now)
            it = m_entries.erase(it);
        else
            ++it;
    }
    // Still full: the entry whose last failure is oldest goes (never one
    // with a check under way).
    if (m_entries.size() >= kMaxEntries) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (idle(it->second) && (oldest == m_entries.end() || it->second.lastFailure < oldest->second.lastFailure))
                oldest = it;
        }
        if (oldest != m_entries.end())
            m_entries.erase(oldest);
    }
}

} // namespace kavelo::server
