#pragma once
// What the endpoint groups over a building's document records share: the
// administrator's building, a record of that building, the scope of its
// records and a list answer.
#include "Buildings.h"
#include "DocumentStore.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kavelo::server {

class Call;

namespace buildingrecords {

// The building of the "buildingId" placeholder, for an administrator who may
// work in it: 403 for another role, 404 for a building out of reach.
Building adminBuilding(Call &call);
// The records of the building (its company and id).
DocumentScope scopeOf(const Building &building);
// The document of `collection` with this id in the building; 404 with
// `notFound` otherwise (also when it belongs to another building or company).
Document requireInBuilding(Call &call, const char *collection, const Building &building, const std::string &id,
                           const std::string &notFound = "No encontrado");
// The documents as a JSON list, in the order given.
nlohmann::json toList(const std::vector<Document> &documents);

} // namespace buildingrecords

} // namespace kavelo::server
