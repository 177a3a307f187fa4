#pragma once
// Assemblies: a vote put to the residents of a building. The assembly is a
// document (title, description, status, startsAt/endsAt as UTC instants,
// options [{id, label, order}], createdBy); each account votes once per
// assembly, in the assembly_votes table, and the counts are read from there.
#include "DocumentStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server {

class Database;

namespace assemblies {

inline constexpr const char *kDraft = "DRAFT";
inline constexpr const char *kActive = "ACTIVE";
inline constexpr const char *kClosed = "CLOSED";
inline constexpr const char *kAlreadyVoted = "Ya has votado en esta asamblea";

// The shape clients read: the fields plus "_count": {"votes": total} and, on
// each option, "_count": {"votes": n}. With a voter, "userVotedOptionId" is
// his option or null.
nlohmann::json toJson(Database &db, const Document &assembly, const std::optional<std::string> &voterId = {});

// Records the vote of userId at `now` (epoch seconds). Refusals: 409 while
// the assembly is not ACTIVE or outside its window, 400 for an option of
// another assembly, 409 kAlreadyVoted for a second vote. The caller runs it
// inside a transaction.
void vote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
          std::int64_t now);

// Inserts a vote as it stands (demo data).
void insertVote(Database &db, const std::string &assemblyId, const std::string &userId, const std::string &optionId);

} // namespace assemblies

} // namespace kavelo::server
