#pragma once
// What the building-scoped document routes share: the administrator's
// building of a request, its document scope, and a document of it by id.
#include "Buildings.h"
#include "DocumentStore.h"

#include <string>

namespace kavelo::server {

class Call;

namespace buildingcalls {

// The building of the "buildingId" placeholder, for an administrator who may
// work in it: 403 for another role, 404 for a building he may not see.
Building adminBuilding(Call &call);

DocumentScope scopeOf(const Building &building);

// The document of `collection` with this id in the building; 404 with
// `notFound` otherwise (also when it belongs to another building or company).
Document requireInBuilding(Call &call, const char *collection, const Building &building, const std::string &id,
                           const std::string &notFound = "No encontrado");

} // namespace buildingcalls

} // namespace kavelo::server
