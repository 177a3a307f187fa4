#pragma once
// Companies (tenants): lookup, module switches and their JSON shapes.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

class Database;

// The module switches every company carries, in display order.
const std::vector<std::string> &featureKeys();
// Every module on.
nlohmann::json allFeaturesOn();
// The plans a company may have: "BASIC", "INTERMEDIATE", "FULL".
bool isKnownPlan(const std::string &plan);
// The modules a plan switches on (every key, as booleans).
nlohmann::json planFeatures(const std::string &plan);

struct Company {
    std::string id;
    std::string subdomain;
    std::string name;
    std::optional<std::string> logoUrl;
    std::string plan;
    std::string type;
    std::string status;
    std::optional<std::string> blockNote;
    nlohmann::json features = nlohmann::json::object();

    bool isActive() const { return status == "ACTIVE"; }
    // GET /tenant/{subdomain}: id, name, logoUrl, subdomain, plan, type, status, features, blockNote
    nlohmann::json tenantInfoJson() const;
    // One entry of the login answer's "companies".
    nlohmann::json optionJson() const;
    // The "company" of the select-tenant answer.
    nlohmann::json selectedJson() const;
};

// Company statuses: "ACTIVE", "BLOCKED_PAYMENT", "MAINTENANCE", "SUSPENDED".
bool isKnownCompanyStatus(const std::string &status);
// Every known module key as a boolean (missing ones on), plus any extra key
// the company carries.
nlohmann::json normalisedFeatures(const nlohmann::json &stored);

namespace companies {
std::optional<Company> byId(Database &db, const std::string &id);
std::optional<Company> bySubdomain(Database &db, const std::string &subdomain);
// The companies the user may work in (memberships switched on), in the order
// he joined them.
std::vector<Company> ofUser(Database &db, const std::string &userId);
// Whether the user's membership of the company is switched on.
bool isMember(Database &db, const std::string &userId, const std::string &companyId);
void insert(Database &db, const Company &company);
// Sets status and block note; only the given fields change.
void updateStatus(Database &db, const std::string &id, const std::string &status,
                  const std::optional<std::string> &blockNote);
void updateFeatures(Database &db, const std::string &id, const nlohmann::json &features);
// Every company, oldest first.
std::vector<Company> all(Database &db);
} // namespace companies

} // namespace kavelo::server
