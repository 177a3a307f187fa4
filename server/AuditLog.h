#pragma once
// The audit log of a building: one row per change to a sensitive record (a
// fee, a payment, a service, a meter reading, a penalty rule), written by the
// route that makes the change, with the author and each changed field's old
// and new value. Read by GET /buildings/{b}/audit-log.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>

namespace kavelo::server {

class Call;
class Database;
struct PageRequest;

namespace audit {

// Kinds of record.
inline constexpr const char *kFee = "Fee";
inline constexpr const char *kPayment = "Payment";
inline constexpr const char *kService = "Service";
inline constexpr const char *kMeterReading = "MeterReading";
inline constexpr const char *kPenaltyRule = "PenaltyRule";
// Actions.
inline constexpr const char *kCreate = "CREATE";
inline constexpr const char *kUpdate = "UPDATE";
inline constexpr const char *kVoid = "VOID";

// What the log keeps of a new fee (created alone, in bulk or from a service).
inline constexpr std::initializer_list<const char *> kFeeFields{"description", "amount", "dueDate"};
// What it keeps of a meter reading.
inline constexpr std::initializer_list<const char *> kReadingFields{"previousReading", "currentReading", "consumption",
                                                                    "meterReset"};

struct Entry {
    std::string buildingId;
    std::string entityType;
    std::string entityId;
    std::string action;
    // field -> {"old": ..., "new": ...}; an empty object when nothing is listed.
    nlohmann::json changes = nlohmann::json::object();
    std::optional<std::string> userId;
    // ISO date-time; now when empty.
    std::string createdAt;
};

// field -> {"old", "new"} for each listed field whose value differs between
// the two objects; a field missing on one side counts as null.
nlohmann::json changes(const nlohmann::json &before, const nlohmann::json &after,
                       std::initializer_list<const char *> fields);
// The listed fields of a new record, each with "old" null.
nlohmann::json created(const nlohmann::json &after, std::initializer_list<const char *> fields);

void write(Database &db, const Entry &entry);
// One page of the building's entries, newest first, of one kind or (empty)
// of all: {"data": [{id, entityType, entityId, action, changes, createdAt,
// user: {name, lastName} or null}], "totalPages", "total", "page"}.
nlohmann::json page(Database &db, const std::string &buildingId, const std::string &entityType,
                    const PageRequest &request);
// write() with the request's caller as the author.
void record(Call &call, Entry entry);

} // namespace audit

} // namespace kavelo::server
