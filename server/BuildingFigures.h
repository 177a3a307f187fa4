#pragma once
// The counters of one building's dashboard, computed from the stored records.
#include <nlohmann/json.hpp>

#include <string>

namespace kavelo::server {

class Database;
class DocumentStore;

namespace buildings {

// {"residents": active residents, "visitsToday": visits created on today's
// Lima date, "openClaims": claims OPEN or IN_PROGRESS, "pendingFees": fees
// neither PAID nor CANCELLED}
nlohmann::json dashboardJson(Database &db, DocumentStore &documents, const std::string &buildingId);

} // namespace buildings

} // namespace kavelo::server
