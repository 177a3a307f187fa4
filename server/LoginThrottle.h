#pragma once
// Back-off for failed password checks (sign-in, current password), per
// account (the e-mail, lower-cased) and per client address. Past a number of
// failures in a row, each failure makes the next attempt wait twice as long as
// the last (1 s, 2 s, 4 s, ..., at most 15 minutes); while it waits, every
// attempt, right or wrong, is refused. Attempts are counted as they start:
// one still being checked counts as a failure until its outcome is known, so
// parallel guesses get no more checks than sequential ones. A success clears
// the account's count. A count with no failure for 15 minutes is forgotten.
// Held in memory, with a bounded number of entries.
#include "ServerLimits.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kavelo::server {

class LoginThrottle {
public:
    static constexpr std::int64_t kMaxWaitSeconds = 15 * 60;
    static constexpr std::size_t kMaxEntries = 50'000;

    explicit LoginThrottle(SignInLimits limits = {});

    // Starts an attempt: 0 when the check may run (it is then under way
    // until failed(), succeeded() or abandoned()), otherwise the seconds to
    // wait (nothing counted).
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
    };
    enum class Outcome { Failed, Succeeded, Abandoned };
    static std::string accountKey(const std::string &account);
    static std::string addressKey(const std::string &address);
    void end(const std::string &account, const std::string &address, Outcome outcome);
    // The entry's wait before one more attempt may start.
    Clock::duration waitOf(Entry &e, int freeFailures, Clock::time_point now) const;
    Entry &entry(const std::string &key, Clock::time_point now);
    void makeRoom(Clock::time_point now);

    const SignInLimits m_limits;
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace kavelo::server
