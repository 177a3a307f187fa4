#pragma once
// Back-off for failed sign-ins, per account (the e-mail as typed, lower-cased)
// and per client address. Past a number of failures in a row, each failure
// makes the next attempt wait twice as long as the last (1 s, 2 s, 4 s, ...,
// at most 15 minutes); while it waits, every attempt, right or wrong, is
// refused. A success clears the account's count. A count with no failure for
// 15 minutes is forgotten. Held in memory, with a bounded number of entries.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kavelo::server {

class LoginThrottle {
public:
    // Failures allowed before the back-off starts. An address may be shared
    // by many people, so it gets more.
    static constexpr int kAccountFailures = 5;
    static constexpr int kAddressFailures = 20;
    static constexpr std::int64_t kMaxWaitSeconds = 15 * 60;
    static constexpr std::size_t kMaxEntries = 50'000;

    // Seconds to wait before this attempt may be checked; 0 when it may.
    std::int64_t secondsToWait(const std::string &account, const std::string &address);
    void failed(const std::string &account, const std::string &address);
    void succeeded(const std::string &account);

private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        int failures = 0;
        Clock::time_point lastFailure;
        Clock::time_point blockedUntil;
    };
    static std::string accountKey(const std::string &account);
    static std::string addressKey(const std::string &address);
    void fail(const std::string &key, int freeFailures, Clock::time_point now);
    void makeRoom(Clock::time_point now);

    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace kavelo::server
