#pragma once
// What the demo data files share: dates relative to the day the database is
// made, and document scopes.
#include "Clock.h"
#include "DocumentStore.h"

#include <string>

namespace kavelo::server::seed {

// The Lima date `days` from today ("YYYY-MM-DD").
inline std::string limaDay(int days)
{
    return clock::limaDate(clock::nowEpoch() + std::int64_t(days) * 24 * 3600);
}

inline DocumentScope documentScope(const std::string &companyId, const std::string &buildingId,
                                   const std::string &ownerId = {})
{
    DocumentScope s;
    s.companyId = companyId;
    s.buildingId = buildingId;
    if (!ownerId.empty())
        s.ownerId = ownerId;
    return s;
}

} // namespace kavelo::server::seed
