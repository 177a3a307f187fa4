#pragma once
// Buildings of a company, who may work in them, and their list shape.
#include "Paging.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

class Database;
struct RequestContext;

struct Building {
    std::string id;
    std::string companyId;
    std::string name;
    std::string address;
    std::optional<std::string> district;
    std::optional<std::string> city;
};

namespace buildings {

// True for a BUILDING_ADMIN or RECEPTION account with assigned buildings:
// it works in those only.
bool restrictedToAssignments(Database &db, const RequestContext &ctx);

std::optional<Building> byId(Database &db, const std::string &id);

// The buildings a request may administer: every building of its company, or
// only the assigned ones for a BUILDING_ADMIN with assignments; every building
// of the platform for global access. {"data", "totalPages", ...} with
// id, name, address, district, city and "_count" {units, towers, floors}.
nlohmann::json listJson(Database &db, const RequestContext &ctx, const PageRequest &page);

// The building if the request may work in it; 404 otherwise (also for
// another company's building, so ids of other tenants are not revealed).
Building requireAccess(Database &db, const RequestContext &ctx, const std::string &buildingId);

} // namespace buildings

} // namespace kavelo::server
