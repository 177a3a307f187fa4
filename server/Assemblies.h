#pragma once
// Assemblies: a vote put to the residents of a building. The assembly is a
// document (title, description, status, startsAt/endsAt as UTC instants,
// options [{id, label, order}], createdBy, and optionally votingMode and
// quorumPercent).
//
// Voting forms:
// - PER_RESIDENT (the default, stored as no votingMode): each account votes
//   once, in the assembly_votes table;
// - PER_UNIT and WEIGHTED: the units of the building when the assembly is
//   created make up its electorate (assembly_units, with each unit's
//   participation coefficient), and each unit votes once, cast by the first
//   of its residents who votes (assembly_unit_votes). WEIGHTED weighs each
//   unit by its coefficient and needs the building's coefficients to add up
//   to 100 within half a point.
// A quorum (1..100 %) compares the weight that voted with the weight that
// may vote (see AssemblyResults.h).
#include "DocumentStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server {

class Database;
struct Building;

namespace assemblies {

inline constexpr const char *kDraft = "DRAFT";
inline constexpr const char *kActive = "ACTIVE";
inline constexpr const char *kClosed = "CLOSED";
inline constexpr const char *kPerResident = "PER_RESIDENT";
inline constexpr const char *kPerUnit = "PER_UNIT";
inline constexpr const char *kWeighted = "WEIGHTED";
inline constexpr const char *kAlreadyVoted = "Ya has votado en esta asamblea";
inline constexpr const char *kUnitAlreadyVoted = "Tu unidad ya votó en esta asamblea";

// The voting settings of a creation body ("votingMode", "quorumPercent"),
// checked against the building (WEIGHTED: every unit has a coefficient and
// they add up to 100 within 0.5, else 400 naming the units or the sum). The
// answer holds only the keys that differ from a plain assembly.
nlohmann::json votingSettings(Database &db, const std::string &buildingId, const nlohmann::json &body);

// Records the electorate of a new per-unit or weighted assembly: the
// building's units with their coefficients. Nothing for a plain one.
void snapshotUnits(Database &db, const Document &assembly);

// The shape clients read: the fields plus "_count": {"votes": total} and, on
// each option, "_count": {"votes": n}. With a voter, "userVotedOptionId" is
// his option (his unit's, in a per-unit or weighted assembly) or null.
// Per-unit and weighted assemblies, and those with a quorum, also carry
// "participation": {"percent", "voters", "eligible", "quorumReached" (with
// a quorum)} and, on each option, "sharePercent" (one decimal); for a
// voter whose unit voted, "unitVote": {"unitNumber", "optionId", "castBy",
// "castAt", "mine"}.
nlohmann::json toJson(Database &db, const Document &assembly, const std::optional<std::string> &voterId = {});

// Records the vote of userId at `now` (epoch seconds). Refusals: 409 while
// the assembly is not ACTIVE or outside its window, 400 for an option of
// another assembly, 409 kAlreadyVoted for a second vote of the account, 409
// kUnitAlreadyVoted once his unit voted. The caller runs it inside a
// transaction.
void vote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
          std::int64_t now);

// The record of a closed assembly: {"building": {id, name}, "assembly":
// toJson, "votes": [{"unitNumber", "coefficient" (or null), "castAt"}]} in
// the order the votes were cast. 409 while it is not closed.
nlohmann::json minutesJson(Database &db, const Building &building, const Document &assembly);

// Inserts a vote as it stands (demo data): the account's own vote in a plain
// assembly, his unit's in a per-unit or weighted one; at castAt (ISO-8601
// UTC), or now. 409 as `vote` for a second vote.
void insertVote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
                const std::optional<std::string> &castAt = {});

} // namespace assemblies

} // namespace kavelo::server
