#pragma once
// The request trace: one row per request the server answers (method, path,
// status, duration, user and company), with the JSON bodies of signed-in
// write operations. Every member whose name speaks of a password, token or
// secret, and every data URL (a QR image holds its token), is masked before
// anything is stored. Signed-in and anonymous traces are kept apart, each
// within its own number of rows.
#include <nlohmann/json.hpp>

#include <string>

namespace httplib {
struct Request;
struct Response;
}

namespace kavelo::server {

class Database;
struct TraceLimits;

namespace trace {

inline constexpr const char *kMask = "••••••••";
// Bodies larger than this are not kept.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
// Longer paths are cut.
inline constexpr std::size_t kMaxPathBytes = 512;

// Called as a request starts (on its worker thread): the clock starts and
// the caller is unknown.
void begin();
// The request's caller and company, as the guards learn them.
void noteUser(const std::string &userId);
void noteCompany(const std::string &companyId);

// The value with every secret member and every data URL replaced by kMask,
// at any depth.
nlohmann::json masked(const nlohmann::json &value);

// Writes the trace of an answered request; the oldest traces of its kind
// (signed in or anonymous) go once there are more than the limits allow,
// checked every 1 % of the limit in writes of that kind (so a kind may pass
// its limit by less than 1 % for a moment). Never throws.
void record(Database &db, const TraceLimits &limits, const httplib::Request &req, const httplib::Response &res);

} // namespace trace

} // namespace kavelo::server
