/*
 * Builds test faults from request JSON, checking each field and throwing HttpError 400 on bad
 * input, and keeps them in a list guarded by one mutex. take scans in push order for the first
 * fault whose method and path glob fit the request. It hands back a copy, counts down the fault's
 * uses and drops it at zero. globMatch is the wildcard test used for paths.
 */
#include "FaultQueue.h"

#include "HttpError.h"
#include "JsonIo.h"

namespace kavelo::server {

namespace {

// An absent key gives fallback; the range check and the error text are passed on to
// optionalInteger.
int intField(const nlohmann::json &body, const char *key, int fallback, int min, int max)
{
    return int(optionalInteger(body, key, min, max, std::string("\"") + key + "\" inválido").value_or(fallback));
}

} // namespace

Fault Fault::fromJson(const nlohmann::json &body)
{
    Fault f;
    if (auto it = body.find("method"); it != body.end() && !it->is_null()) {
        if (!it->is_string())
            throw HttpError(400, "\"method\" inválido");
        f.method = it->get<std::string>();
        // An empty method string counts as any method.
        if (f.method.empty())
            f.method = "*";
    }
    const auto path = body.find("path");
    if (path == body.end() || !path->is_string() || path->get<std::string>().empty())
        throw HttpError(400, "\"path\" es obligatorio");
    f.pathPattern = path->get<std::string>();
    // Accept full paths as well as paths relative to the API root.
    static const std::string prefix = "/api/v1";
    // A path given as "/api/v1/me/fees" is stored as "/me/fees", the form relative to the API
    // root.
    if (f.pathPattern.rfind(prefix, 0) == 0)
        f.pathPattern = f.pathPattern.substr(prefix.size());
    f.status = intField(body, "status", 0, 0, 599);
    // Status is either 0, meaning no status override, or 100 through 599.
    if (f.status != 0 && f.status < 100)
        throw HttpError(400, "\"status\" inválido");
    if (auto it = body.find("body"); it != body.end() && !it->is_null()) {
        if (!it->is_string())
            throw HttpError(400, "\"body\" debe ser texto");
        f.body = it->get<std::string>();
    }
    f.delayMs = intField(body, "delayMs", 0, 0, 120000);
    if (auto it = body.find("drop"); it != body.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw HttpError(400, "\"drop\" inválido");
        f.drop = it->get<bool>();
    }
    f.times = intField(body, "times", 1, 1, 1000);
    // A fault with no status, no delay and no drop would change nothing, so it is refused.
    if (f.status == 0 && f.delayMs == 0 && !f.drop)
        throw HttpError(400, "Indica status, delayMs o drop");
    return f;
}

nlohmann::json Fault::toJson() const
{
    return {{"method", method}, {"path", pathPattern}, {"status", status},
            {"body", body ? nlohmann::json(*body) : nlohmann::json(nullptr)},
            {"delayMs", delayMs}, {"drop", drop}, {"times", times}};
}

void FaultQueue::push(Fault fault)
{
    std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void FaultQueue::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultQueue::take(const std::string &method, const std::string &path)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if ((it->method == "*" || it->method == method) && globMatch(it->pathPattern, path)) {
            // The copy is taken before the count drops, so a fault pushed with times 2 is returned
            // with times 2 and stays queued with 1.
            Fault hit = *it;
            if (--it->times <= 0)
                m_faults.erase(it);
            return hit;
        }
    }
    return std::nullopt;
}

nlohmann::json FaultQueue::toJson() const
{
    std::lock_guard lock(m_mutex);
    nlohmann::json out = nlohmann::json::array();
    for (const auto &f : m_faults)
        out.push_back(f.toJson());
    return out;
}

bool FaultQueue::globMatch(const std::string &pattern, const std::string &text)
{
    // Iterative wildcard match with backtracking to the last '*'.
    std::size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace kavelo::server
