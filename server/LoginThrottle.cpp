#include "LoginThrottle.h"

#include "Crypto.h"

#include <algorithm>

namespace kavelo::server {

namespace {

constexpr std::chrono::minutes kForgetAfter{15};

} // namespace

// Keys have a fixed size whatever was typed as the e-mail.
std::string LoginThrottle::accountKey(const std::string &account)
{
    return "a:" + crypto::sha256Hex(account);
}

std::string LoginThrottle::addressKey(const std::string &address)
{
    return "i:" + address.substr(0, 64);
}

std::int64_t LoginThrottle::secondsToWait(const std::string &account, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    Clock::duration wait{0};
    for (const std::string &key : {accountKey(account), addressKey(address)}) {
        const auto it = m_entries.find(key);
        if (it != m_entries.end() && it->second.blockedUntil > now)
            wait = std::max(wait, it->second.blockedUntil - now);
    }
    // Whole seconds, rounded up (Retry-After).
    return (std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 999) / 1000;
}

void LoginThrottle::failed(const std::string &account, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    fail(accountKey(account), kAccountFailures, now);
    fail(addressKey(address), kAddressFailures, now);
}

void LoginThrottle::succeeded(const std::string &account)
{
    std::lock_guard lock(m_mutex);
    m_entries.erase(accountKey(account));
}

void LoginThrottle::fail(const std::string &key, int freeFailures, Clock::time_point now)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        makeRoom(now);
        it = m_entries.emplace(key, Entry{}).first;
    } else if (now - it->second.lastFailure > kForgetAfter) {
        it->second = Entry{};
    }
    Entry &e = it->second;
    ++e.failures;
    e.lastFailure = now;
    if (e.failures >= freeFailures) {
        const int doublings = std::min(e.failures - freeFailures, 20);
        const std::int64_t seconds = std::min<std::int64_t>(std::int64_t(1) << doublings, kMaxWaitSeconds);
        e.blockedUntil = now + std::chrono::seconds(seconds);
    }
}

void LoginThrottle::makeRoom(Clock::time_point now)
{
    if (m_entries.size() < kMaxEntries)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (now - it->second.lastFailure > kForgetAfter && it->second.blockedUntil <= now)
            it = m_entries.erase(it);
        else
            ++it;
    }
    // Still full: the entry whose last failure is oldest goes.
    if (m_entries.size() >= kMaxEntries) {
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
            return a.second.lastFailure < b.second.lastFailure;
        });
        m_entries.erase(oldest);
    }
}

} // namespace kavelo::server
