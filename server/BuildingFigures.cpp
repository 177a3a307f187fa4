/*
 * Computes the dashboard counters of one building. For each record collection it loads every
 * document of the building and counts those a predicate keeps; the resident count comes from the
 * database instead.
 */
#include "BuildingFigures.h"

#include "Clock.h"
#include "DocumentStore.h"
#include "Records.h"
#include "Residents.h"

namespace kavelo::server::buildings {

namespace {

template <typename Predicate>
std::int64_t countWhere(DocumentStore &documents, const char *collection, const std::string &buildingId,
                        Predicate keep)
{
    DocumentScope scope;
    scope.buildingId = buildingId;
    std::int64_t n = 0;
    for (const Document &d : documents.list(collection, scope)) {
        if (keep(d))
            ++n;
    }
    return n;
}

} // namespace

nlohmann::json dashboardJson(Database &db, DocumentStore &documents, const std::string &buildingId)
{
    const std::string today = clock::limaToday();
    const auto visitsToday = countWhere(documents, records::kVisits, buildingId, [&](const Document &d) {
        // createdAt is read as a UTC instant and compared by its Lima calendar date, so a visit at
        // 02:00 UTC counts toward the previous Lima day. A timestamp that does not parse is not
        // counted.
        const auto created = clock::epochFromIsoUtc(d.createdAt);
        return created && clock::limaDate(*created) == today;
    });
    const auto openClaims = countWhere(documents, records::kClaims, buildingId,
                                       [](const Document &d) { return records::isOpenClaim(d.data); });
    const auto pendingFees = countWhere(documents, records::kFees, buildingId,
                                        [](const Document &d) { return records::isPendingFee(d.data); });
    const auto parcelsWaiting = countWhere(documents, records::kParcels, buildingId, [](const Document &d) {
        // A parcel with no status reads as an empty string and is not counted.
        return d.data.value("status", std::string()) == "WAITING";
    });
    return {
        {"residents", residents::countActive(db, buildingId)},
        {"visitsToday", visitsToday},
        {"openClaims", openClaims},
        {"pendingFees", pendingFees},
        {"parcelsWaiting", parcelsWaiting},
    };
}

} // namespace kavelo::server::buildings
