#pragma once
// The units a finance route works on, read from the building's structure.
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

class Database;

struct FinanceUnit {
    std::string id;
    std::string number;
    std::optional<double> coefficient;   // participation, in percent
};

namespace financeunits {

// Every unit of the building, by number.
std::vector<FinanceUnit> ofBuilding(Database &db, const std::string &buildingId);
// The unit if it belongs to the building.
std::optional<FinanceUnit> inBuilding(Database &db, const std::string &buildingId, const std::string &unitId);

} // namespace financeunits

} // namespace kavelo::server
