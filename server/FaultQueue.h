#pragma once
// Faults queued by tests (--test-controls) for the next matching request.
#include <nlohmann/json.hpp>

#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace kavelo::server {

struct Fault {
    std::string method = "*";              // "*" matches every method
    std::string pathPattern;               // glob on the path after /api/v1; '*' matches any text
    int status = 0;                        // 0: answer normally (after the delay)
    std::optional<std::string> body;       // raw body; default {"message": "Fallo simulado"}
    int delayMs = 0;
    bool drop = false;                     // close the connection without answering
    int times = 1;                         // how many requests it applies to

    static Fault fromJson(const nlohmann::json &body);   // throws HttpError(400)
    nlohmann::json toJson() const;
};

class FaultQueue {
public:
    void push(Fault fault);
    void clear();
    // The first queued fault that matches, used up by this call.
    std::optional<Fault> take(const std::string &method, const std::string &path);
    nlohmann::json toJson() const;

    static bool globMatch(const std::string &pattern, const std::string &text);

private:
    mutable std::mutex m_mutex;
    std::list<Fault> m_faults;
};

} // namespace kavelo::server
