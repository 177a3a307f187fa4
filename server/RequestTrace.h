#pragma once
// The request trace: one row per request the server answers (method, path,
// status, duration, user and company), with the JSON bodies of write
// operations. Every member whose name speaks of a password, token or secret
// is masked before anything is stored.
#include <nlohmann/json.hpp>

#include <string>

namespace httplib {
struct Request;
struct Response;
}

namespace kavelo::server {

class Database;

namespace trace {

inline constexpr const char *kMask = "••••••••";
// Bodies larger than this are not kept.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
// The oldest traces go once there are more than this many.
inline constexpr std::int64_t kMaxRows = 20000;

// Called as a request starts (on its worker thread): the clock starts and
// the caller is unknown.
void begin();
// The request's caller and company, as the guards learn them.
void noteUser(const std::string &userId);
void noteCompany(const std::string &companyId);

// The value with every secret member replaced by kMask, at any depth.
nlohmann::json masked(const nlohmann::json &value);

// Writes the trace of an answered request. Never throws.
void record(Database &db, const httplib::Request &req, const httplib::Response &res);

} // namespace trace

} // namespace kavelo::server
