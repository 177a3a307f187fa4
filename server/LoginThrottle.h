#pragma once
// Back-off for failed password checks (sign-in, current password), per
// account (the e-mail, lower-cased) and per client address. Past a number of
// failures in a row, each failure makes the next attempt wait twice as long as
// the last (1 s, 2 s, 4 s, ..., at most 15 minutes); while it waits, every
// attempt, right or wrong, is refused. Attempts are counted as they start:
// one still being checked counts as a failure until its outcome is known, and
// an attempt that would pass the free failures that way waits (briefly) for
// the outcomes first, so parallel guesses get no more checks than sequential
// ones while parallel sign-ins with the right password all go through. A
// success clears the account's count. A count with no failure for 15 minutes
// is forgotten. Held in memory, with a bounded number of entries.
#include "ServerLimits.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kavelo::server {

class LoginThrottle {
public:
    static constexpr std::int64_t kMaxWaitSeconds = 15 * 60;
    static constexpr std::size_t kMaxEntries = 50'000;
    static constexpr std::chrono::seconds kUnderWayWait{3};

    explicit LoginThrottle(SignInLimits limits = {});

    // Starts an attempt: 0 when the check may run (it is then under way
    // until failed(), succeeded() or abandoned()), otherwise the seconds to
    // wait (nothing counted). May block while checks of the same account or
    // address are under way (at most kUnderWayWait).
    std::int64_t begin(const std::string &account, const std::string &address);
    void failed(const std::string &account, const std::string &address);
    void succeeded(const std::string &account, const std::string &address);
    // The attempt ended before its password was judged.
    void abandoned(const std::string &account, const std::string &address);

private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        int failures = 0;
        int underWay = 0;
        Clock::time_point lastFailure;
        Clock::time_point blockedUntil;
        // Attempts of the account waiting for its checks under way, first
        // come first served.
        std::deque<std::uint64_t> waiting;
    };
    enum class Outcome { Failed, Succeeded, Abandoned };
    static std::string accountKey(const std::string &account);
    static std::string addressKey(const std::string &address);
    void end(const std::string &account, const std::string &address, Outcome outcome);
    // The entry's back-off still to wait (after forgetting an old count).
    Clock::duration blockedFor(Entry &e, Clock::time_point now) const;
    // Checks under way that, were they all to fail, would use up the free
    // failures: one more must await their outcome.
    static bool busy(const Entry &e, int freeFailures);
    Entry &entry(const std::string &key, Clock::time_point now);
    void stopWaiting(const std::string &key, std::uint64_t ticket);
    void makeRoom(Clock::time_point now);

    const SignInLimits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_ended;   // an attempt's outcome is known
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_lastTicket = 0;
};

} // namespace kavelo::server
