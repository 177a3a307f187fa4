/*
 * Builds audit entries and reads them back a page at a time. A route computes a field diff with
 * changes or created, wraps it in an Entry and passes it to record. record fills the author from
 * the authenticated caller when none is set, and write inserts the row. page joins each author's
 * name back in for the building's log.
 */
#include "AuditLog.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "Paging.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

namespace kavelo::server::audit {

namespace {

nlohmann::json fieldOf(const nlohmann::json &object, const char *field)
{
    // A side that is not an object, such as null, reads every field as null, as does an object
    // that lacks the field.
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(field);
    return it == object.end() ? nlohmann::json(nullptr) : *it;
}

} // namespace

nlohmann::json changes(const nlohmann::json &before, const nlohmann::json &after,
                       std::initializer_list<const char *> fields)
{
    nlohmann::json out = nlohmann::json::object();
    for (const char *field : fields) {
        nlohmann::json oldValue = fieldOf(before, field);
        nlohmann::json newValue = fieldOf(after, field);
        // Uses JSON equality, so a field that is null on one side and missing on the other is not
        // a change; in created, fields whose new value is null are therefore left out.
        if (oldValue != newValue)
            out[field] = {{"old", std::move(oldValue)}, {"new", std::move(newValue)}};
    }
    return out;
}

nlohmann::json created(const nlohmann::json &after, std::initializer_list<const char *> fields)
{
    return changes(nlohmann::json::object(), after, fields);
}

void write(Database &db, const Entry &entry)
{
    // The changes column holds NULL rather than an empty object when no listed field changed. Each
    // row gets a fresh "aud" id.
    db.exec("INSERT INTO audit_log (id, building_id, entity_type, entity_id, action, changes, user_id, created_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId("aud"), entry.buildingId, entry.entityType, entry.entityId, entry.action,
             entry.changes.is_object() && !entry.changes.empty() ? DbValue(entry.changes.dump()) : DbValue(nullptr),
             entry.userId ? DbValue(*entry.userId) : DbValue(nullptr),
             entry.createdAt.empty() ? clock::nowIso() : entry.createdAt});
}

nlohmann::json page(Database &db, const std::string &buildingId, const std::string &entityType,
                    const PageRequest &request)
{
    std::string where = " WHERE a.building_id = ?";
    Database::Params params{buildingId};
    if (!entityType.empty()) {
        where += " AND a.entity_type = ?";
        params.push_back(entityType);
    }
    // The count binds only the filter's parameters. Limit and offset are appended after it because
    // they fill the last two placeholders of the page query.
    const std::int64_t total = db.scalar("SELECT count(*) FROM audit_log a" + where, params);
    params.push_back(std::int64_t(request.limit));
    params.push_back(request.offset());
    nlohmann::json data = nlohmann::json::array();
    // rowid breaks ties between entries with the same timestamp, so page boundaries stay stable.
    // The LEFT JOIN keeps entries whose user_id is null or matches no user.
    for (const DbRow &row : db.query("SELECT a.*, u.name AS user_name, u.last_name AS user_last_name"
                                     " FROM audit_log a LEFT JOIN users u ON u.id = a.user_id"
                                         + where + " ORDER BY a.created_at DESC, a.rowid DESC LIMIT ? OFFSET ?",
                                     params)) {
        nlohmann::json changes = nullptr;
        if (const auto text = row.optText("changes")) {
            // Parsed without exceptions, so stored text that does not parse yields null instead of
            // failing the whole page.
            changes = nlohmann::json::parse(*text, nullptr, false);
            if (changes.is_discarded())
                changes = nullptr;
        }
        nlohmann::json user = nullptr;
        if (!row.isNull("user_name"))
            user = {{"name", row.text("user_name")}, {"lastName", row.text("user_last_name")}};
        data.push_back({{"id", row.text("id")},
                        {"entityType", row.text("entity_type")},
                        {"entityId", row.text("entity_id")},
                        {"action", row.text("action")},
                        {"changes", std::move(changes)},
                        {"createdAt", row.text("created_at")},
                        {"user", std::move(user)}});
    }
    return pageJson(std::move(data), total, request);
}

void record(Call &call, Entry entry)
{
    // An explicit userId is kept; otherwise the authenticated caller becomes the author.
    if (!entry.userId)
        entry.userId = guards::authenticate(call).user.id;
    write(call.services.db, entry);
}

} // namespace kavelo::server::audit
