/*
 * Keeps failures, checks under way and a waiting queue per key in one mutex-guarded map, with
 * account and address keys side by side. begin() waits on the condition variable until neither key
 * is blocked or busy and this ticket leads the account's queue. It then counts the attempt under
 * way on both keys. Each begin() that returned 0 must be closed by failed(), succeeded() or
 * abandoned(), which release that count, update the back-off and wake waiters.
 */
#include "LoginThrottle.h"

#include "Crypto.h"

#include <algorithm>

namespace kavelo::server {

namespace {

constexpr std::chrono::minutes kForgetAfter{15};

} // namespace

LoginThrottle::LoginThrottle(SignInLimits limits) : m_limits(limits) {}

// Keys have a fixed size whatever was typed as the e-mail.
std::string LoginThrottle::accountKey(const std::string &account)
{
    // The prefixes keep account and address keys apart in the shared map.
    return "a:" + crypto::sha256Hex(account);
}

std::string LoginThrottle::addressKey(const std::string &address)
{
    return "i:" + address.substr(0, 64);
}

LoginThrottle::Clock::duration LoginThrottle::blockedFor(Entry &e, Clock::time_point now) const
{
    // A stale count is reset lazily, and only once no block is still running.
    if (e.failures > 0 && now - e.lastFailure > kForgetAfter && e.blockedUntil <= now)
        e.failures = 0;
    return e.blockedUntil > now ? e.blockedUntil - now : Clock::duration::zero();
}

bool LoginThrottle::busy(const Entry &e, int freeFailures)
{
    // Example with 5 free failures: 3 failures plus 2 checks under way is busy, so another attempt
    // waits; with nothing under way the block alone decides.
    return e.underWay > 0 && e.failures + e.underWay >= freeFailures;
}

std::int64_t LoginThrottle::begin(const std::string &account, const std::string &address)
{
    std::unique_lock lock(m_mutex);
    const std::string keys[] = {accountKey(account), addressKey(address)};
    const int frees[] = {m_limits.accountFailures, m_limits.addressFailures};
    const std::uint64_t ticket = ++m_lastTicket;
    // Waiting attempts of an account go in turn (the address, shared by
    // many accounts, has no turns: one account's queue must not hold up
    // another's).
    bool queued = false;
    const auto leave = [&] {
        if (queued) {
            stopWaiting(keys[0], ticket);
            // The next in line may go now.
            m_ended.notify_all();
        }
    };
    // The deadline is fixed once, so repeated wake-ups cannot stretch the wait past kUnderWayWait.
    const auto giveUp = Clock::now() + kUnderWayWait;
    for (;;) {
        const auto now = Clock::now();
        Clock::duration wait{0};
        bool mayGo = true;
        for (int i = 0; i < 2; ++i) {
            const auto it = m_entries.find(keys[i]);
            if (it == m_entries.end())
                continue;
            const Entry &e = it->second;
            wait = std::max(wait, blockedFor(it->second, now));
            // Only the account's queue orders attempts; a ticket not at its front keeps waiting.
            const bool ahead = i == 0 && !e.waiting.empty() && e.waiting.front() != ticket;
            mayGo = mayGo && !busy(e, frees[i]) && !ahead;
        }
        if (wait > Clock::duration::zero()) {
            // Example: 1500 ms left gives 2 seconds and 1 ms gives 1; the attempt leaves the queue
            // without being counted.
            leave();
            // Whole seconds, rounded up (Retry-After).
            return (std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 999) / 1000;
        }
        if (mayGo) {
            leave();
            for (const std::string &key : keys)
                ++entry(key, now).underWay;
            return 0;
        }
        if (!queued) {
            // The ticket joins the queue once; entries with waiters survive end() and makeRoom.
            entry(keys[0], now).waiting.push_back(ticket);
            queued = true;
        }
        // wait_until releases the lock, and any wake-up, spurious or not, reruns the checks.
        if (m_ended.wait_until(lock, giveUp) == std::cv_status::timeout) {
            leave();
            // Running out of time reports 1 second to wait and counts nothing.
            return 1;
        }
    }
}

void LoginThrottle::stopWaiting(const std::string &key, std::uint64_t ticket)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    auto &waiting = it->second.waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), ticket), waiting.end());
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
        // Clamped so the count never goes below 0.
        e.underWay = std::max(e.underWay - 1, 0);
        if (outcome == Outcome::Failed) {
            ++e.failures;
            e.lastFailure = now;
            if (e.failures >= freeFailures) {
                // Example with 5 free failures: the 5th failure blocks 1 s, the 6th 2 s, the 7th 4
                // s, and from the 15th (1024 s) the wait stays at 900 s; capping doublings at 20
                // keeps the shift small.
                const int doublings = std::min(e.failures - freeFailures, 20);
                const std::int64_t seconds = std::min<std::int64_t>(std::int64_t(1) << doublings, kMaxWaitSeconds);
                e.blockedUntil = now + std::chrono::seconds(seconds);
            }
        } else if (outcome == Outcome::Succeeded && key == keys[0].first) {
            // The right password clears the account, not the address.
            e.failures = 0;
            e.blockedUntil = {};
        }
        // An entry with no failures, nothing under way and no waiters holds nothing and is
        // dropped.
        if (e.failures == 0 && e.underWay == 0 && e.waiting.empty())
            m_entries.erase(it);
    }
    // Wakes every waiting begin() to recheck its keys.
    m_ended.notify_all();
}

LoginThrottle::Entry &LoginThrottle::entry(const std::string &key, Clock::time_point now)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // Room is made only when a new key is inserted.
        makeRoom(now);
        it = m_entries.emplace(key, Entry{}).first;
    }
    return it->second;
}

void LoginThrottle::makeRoom(Clock::time_point now)
{
    if (m_entries.size() < kMaxEntries)
        return;
    const auto idle = [](const Entry &e) { return e.underWay == 0 && e.waiting.empty(); };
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
        // Entries that never failed have the oldest lastFailure and go first; when no entry is
        // idle, nothing is evicted and the map grows past kMaxEntries.
        if (oldest != m_entries.end())
            m_entries.erase(oldest);
    }
}

} // namespace kavelo::server
