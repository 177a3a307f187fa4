/*
 * Gathers what a request reveals about itself on its worker thread and writes it as one row once
 * it is answered. begin resets the thread's state and starts the clock, noteUser and noteCompany
 * fill it in, and record takes it, clears it and inserts the row. Bodies pass through storedBody
 * and masked before storage, and an insert may also trim the oldest rows of its kind in the same
 * transaction.
 */
#include "RequestTrace.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "JsonIo.h"
#include "Router.h"
#include "ServerLimits.h"
#include "TextUtil.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <regex>

namespace kavelo::server::trace {

namespace {

// Each field stays empty until the matching begin, noteUser or noteCompany call on this thread.
struct Current {
    std::optional<std::chrono::steady_clock::time_point> started;
    std::optional<std::string> userId;
    std::optional<std::string> companyId;
};

// Each request runs start to end on one worker thread.
thread_local Current current;

bool isSecretName(const std::string &name)
{
    const std::string lowered = text::lower(name);
    // Substring match on the lower-cased name, so "newPassword", "refreshToken" and "clientSecret"
    // are all caught.
    for (const char *word : {"password", "token", "secret", "pickupcode"}) {
        if (lowered.find(word) != std::string::npos)
            return true;
    }
    return false;
}

bool isWrite(const std::string &method)
{
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

// An image (or any data) carried in the text itself.
bool isDataUrl(const nlohmann::json &value)
{
    // rfind from position 0 only checks whether the text starts with "data:".
    return value.is_string() && value.get_ref<const std::string &>().rfind("data:", 0) == 0;
}

// A JSON body worth keeping, masked; null otherwise.
nlohmann::json storedBody(const std::string &body, const std::string &contentType)
{
    // Any content type containing "json" counts; an empty, oversized, non-JSON or unparsable body
    // becomes null, which jsonText stores as SQL NULL.
    if (body.empty() || body.size() > kMaxBodyBytes || contentType.find("json") == std::string::npos)
        return nullptr;
    nlohmann::json parsed = parseClientJson(body);
    if (parsed.is_discarded())
        return nullptr;
    return masked(parsed);
}

// A short Spanish text for the actions worth naming.
std::optional<std::string> describe(const std::string &method, const std::string &path)
{
    struct Rule {
        const char *method;
        std::regex path;
        const char *text;
    };
    // Compiled once on first use; regex_match must cover the whole path, which arrives already
    // stripped of the API root.
    static const std::array<Rule, 9> rules{{
        {"POST", std::regex("^/auth/login$"), "Inicio de sesión"},
        {"POST", std::regex("^/auth/logout$"), "Cierre de sesión"},
        {"POST", std::regex("^/users/me/change-password$"), "Cambio de contraseña"},
        {"POST", std::regex("^/superadmin/companies$"), "Empresa creada"},
        {"PUT", std::regex("^/superadmin/companies/[^/]+$"), "Datos de empresa actualizados"},
        {"PATCH", std::regex("^/superadmin/companies/[^/]+/status$"), "Estado de empresa cambiado"},
        {"PATCH", std::regex("^/superadmin/companies/[^/]+/features$"), "Funcionalidades de empresa cambiadas"},
        {"PATCH", std::regex("^/superadmin/feedback/[^/]+/status$"), "Estado de feedback cambiado"},
        {"POST", std::regex("^/superadmin/broadcast$"), "Notificación a todos los dispositivos"},
    }};
    for (const Rule &rule : rules) {
        if (method == rule.method && std::regex_match(path, rule.path))
            return std::string(rule.text);
    }
    return std::nullopt;
}

DbValue text(const std::optional<std::string> &value)
{
    return value ? DbValue(*value) : DbValue(nullptr);
}

DbValue jsonText(const nlohmann::json &value)
{
    // A JSON null becomes SQL NULL rather than the text "null".
    return value.is_null() ? DbValue(nullptr) : DbValue(dumpJson(value));
}

} // namespace

void begin()
{
    // Resetting the whole struct keeps a previous request's caller and company from carrying over.
    current = Current{};
    current.started = std::chrono::steady_clock::now();
}

void noteUser(const std::string &userId)
{
    current.userId = userId;
}

void noteCompany(const std::string &companyId)
{
    current.companyId = companyId;
}

nlohmann::json masked(const nlohmann::json &value)
{
    // Objects are checked first, so a secret key is masked whatever its value holds, nested
    // objects included; arrays are walked item by item and other scalars come back unchanged.
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto &[key, member] : value.items())
            out[key] = isSecretName(key) ? nlohmann::json(kMask) : masked(member);
        return out;
    }
    if (isDataUrl(value))
        return kMask;
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto &item : value)
            out.push_back(masked(item));
        return out;
    }
    return value;
}

void record(Database &db, const TraceLimits &limits, const httplib::Request &req, const httplib::Response &res)
{
    // Copied and cleared before anything can throw, so the thread is left empty even when the
    // insert fails.
    const Current call = current;
    current = Current{};
    try {
        static const std::string root = Router::kApiRoot;
        // Paths outside the API root are not traced at all.
        if (req.path.compare(0, root.size(), root) != 0)
            return;
        const std::string path = req.path.substr(root.size());
        // The test controls are not the product's traffic.
        if (path.rfind("/__test", 0) == 0)
            return;
        std::int64_t durationMs = 0;
        // Without a begin on this thread the duration stays 0.
        if (call.started)
            durationMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                               - *call.started)
                             .count();
        // Anonymous requests (unknown routes, failed sign-ins, anything
        // without a valid token) keep no bodies.
        const bool anonymous = !call.userId;
        nlohmann::json requestBody = nullptr;
        nlohmann::json responseBody = nullptr;
        // Only signed-in writes keep bodies, and each body is judged by its own Content-Type.
        if (isWrite(req.method) && !anonymous) {
            requestBody = storedBody(req.body, req.get_header_value("Content-Type"));
            responseBody = storedBody(res.body, res.get_header_value("Content-Type"));
        }
        // kind is one of two fixed clauses, spliced into both SQL statements below.
        const std::string kind = anonymous ? "user_id IS NULL" : "user_id IS NOT NULL";
        const std::int64_t keep = anonymous ? limits.maxAnonymousRows : limits.maxRows;
        // Counting the rows of a kind walks its index: done every 1 % of the
        // kind's limit in writes, not on every write.
        static std::atomic<std::uint64_t> writes[2];
        // Example: maxRows 50000 counts every 500 signed-in writes; any limit below 200 gives 1,
        // so the count runs on each write of that kind.
        const std::uint64_t every = std::uint64_t(std::max<std::int64_t>(keep / 100, 1));
        // One static counter per kind, shared by all worker threads: index 0 for signed in, 1 for
        // anonymous.
        const bool trim = ++writes[anonymous ? 1 : 0] % every == 0;
        db.transaction([&] {
            db.exec("INSERT INTO request_traces (id, method, path, status_code, duration_ms, user_id, company_id,"
                    " description, request_body, response_body, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {crypto::newId("trc"), req.method, text::cutUtf8(path, kMaxPathBytes), std::int64_t(res.status),
                     durationMs, text(call.userId), text(call.companyId), text(describe(req.method, path)),
                     jsonText(requestBody), jsonText(responseBody), clock::nowIso()});
            if (!trim)
                return;
            // The DELETE removes the rows - keep lowest rowids of the kind: with keep 50000 and
            // 50003 rows, the three oldest go.
            const std::int64_t rows = db.scalar("SELECT count(*) FROM request_traces WHERE " + kind);
            if (rows > keep)
                db.exec("DELETE FROM request_traces WHERE rowid IN"
                        " (SELECT rowid FROM request_traces WHERE " + kind + " ORDER BY rowid LIMIT ?)",
                        {rows - keep});
        });
    } catch (const std::exception &e) {
        // Any std::exception, from the database or the body handling, is only logged to stderr;
        // the answer already built is left as it is.
        std::cerr << "kavelo-server: trace of " << req.method << ' ' << req.path << " failed: " << e.what()
                  << std::endl;
    }
}

} // namespace kavelo::server::trace
