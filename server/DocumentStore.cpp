/*
 * Stores generic JSON records as rows of a documents table, one row per collection and id. The
 * three scope ids are nullable columns and the fields are serialized JSON text. put and patch each
 * read and then write inside one m_db.transaction call, and every reader turns rows back into
 * Documents through fromRow. list, page and count all build their filter with whereClause, so they
 * agree on which documents a scope matches. Stored data never keeps an "id" field; the id lives in
 * its column and toJson adds it back.
 */
#include "DocumentStore.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "JsonIo.h"

namespace kavelo::server {

namespace {

// An unset scope id is written as SQL NULL rather than as an empty string.
DbValue optional(const std::optional<std::string> &value)
{
    return value ? DbValue(*value) : DbValue(nullptr);
}

Document fromRow(const DbRow &row)
{
    Document d;
    d.collection = row.text("collection");
    d.id = row.text("id");
    d.scope = {row.optText("company_id"), row.optText("building_id"), row.optText("owner_id")};
    // With exceptions off, bad text parses to a discarded value, which the next check replaces
    // with an empty object, so one unreadable row does not fail a whole listing.
    d.data = nlohmann::json::parse(row.text("data"), nullptr, false);
    if (!d.data.is_object())
        d.data = nlohmann::json::object();
    d.createdAt = row.text("created_at");
    d.updatedAt = row.text("updated_at");
    return d;
}

// "WHERE collection = ? [AND company_id = ?] ..." with its parameters.
std::string whereClause(const std::string &collection, const DocumentScope &filter, Database::Params &params)
{
    std::string sql = " WHERE collection = ?";
    params.push_back(collection);
    // Each set filter field appends one condition and one parameter in the same order, keeping
    // placeholders and params aligned.
    const auto add = [&](const char *column, const std::optional<std::string> &value) {
        if (!value)
            return;
        sql += std::string(" AND ") + column + " = ?";
        params.push_back(*value);
    };
    add("company_id", filter.companyId);
    add("building_id", filter.buildingId);
    add("owner_id", filter.ownerId);
    return sql;
}

constexpr const char *kSelect =
    "SELECT collection, id, company_id, building_id, owner_id, data, created_at, updated_at FROM documents";

} // namespace

nlohmann::json Document::toJson() const
{
    nlohmann::json out = data;
    out["id"] = id;
    out["createdAt"] = createdAt;
    out["updatedAt"] = updatedAt;
    return out;
}

DocumentStore::DocumentStore(Database &db) : m_db(db) {}

Document DocumentStore::create(const std::string &collection, const DocumentScope &scope, nlohmann::json data,
                               const std::string &idPrefix, const std::string &id)
{
    Document d;
    d.collection = collection;
    // An empty id asks for a fresh one built from idPrefix; put passes its own id here so the
    // given id is kept.
    d.id = id.empty() ? crypto::newId(idPrefix) : id;
    d.scope = scope;
    d.data = std::move(data);
    // Any "id" in the fields is dropped so the stored JSON cannot disagree with the id column.
    d.data.erase("id");
    d.createdAt = d.updatedAt = clock::nowIso();
    m_db.exec("INSERT INTO documents (collection, id, company_id, building_id, owner_id, data, created_at, updated_at)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {collection, d.id, optional(scope.companyId), optional(scope.buildingId), optional(scope.ownerId),
               dumpJson(d.data), d.createdAt, d.updatedAt});
    return d;
}

Document DocumentStore::put(const std::string &collection, const std::string &id, const DocumentScope &scope,
                            nlohmann::json data)
{
    Document out;
    m_db.transaction([&] {
        const auto existing = get(collection, id);
        if (!existing) {
            // No row yet, so the document is created under the caller's id; this is how put both
            // inserts and replaces.
            out = create(collection, scope, std::move(data), {}, id);
            return;
        }
        // Replacing keeps the original createdAt but swaps in the new scope and the whole field
        // set, so fields absent from data are gone afterwards, unlike patch.
        out = *existing;
        out.scope = scope;
        out.data = std::move(data);
        out.data.erase("id");
        out.updatedAt = clock::nowIso();
        m_db.exec("UPDATE documents SET company_id = ?, building_id = ?, owner_id = ?, data = ?, updated_at = ?"
                  " WHERE collection = ? AND id = ?",
                  {optional(scope.companyId), optional(scope.buildingId), optional(scope.ownerId),
                   dumpJson(out.data), out.updatedAt, collection, id});
    });
    return out;
}

std::optional<Document> DocumentStore::get(const std::string &collection, const std::string &id)
{
    auto row = m_db.queryOne(std::string(kSelect) + " WHERE collection = ? AND id = ?", {collection, id});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

std::optional<Document> DocumentStore::patch(const std::string &collection, const std::string &id,
                                             const nlohmann::json &fields)
{
    std::optional<Document> out;
    m_db.transaction([&] {
        out = get(collection, id);
        if (!out)
            return;
        // Fields merge one by one: a null value deletes the key and any other value overwrites it;
        // scope and createdAt stay as they were.
        for (const auto &[key, value] : fields.items()) {
            if (key == "id")
                continue;
            if (value.is_null())
                out->data.erase(key);
            else
                out->data[key] = value;
        }
        out->updatedAt = clock::nowIso();
        m_db.exec("UPDATE documents SET data = ?, updated_at = ? WHERE collection = ? AND id = ?",
                  {dumpJson(out->data), out->updatedAt, collection, id});
    });
    return out;
}

bool DocumentStore::remove(const std::string &collection, const std::string &id)
{
    // True only when the delete touched a row, so a missing document gives false.
    return m_db.exec("DELETE FROM documents WHERE collection = ? AND id = ?", {collection, id}) > 0;
}

std::vector<Document> DocumentStore::list(const std::string &collection, const DocumentScope &filter)
{
    Database::Params params;
    const std::string where = whereClause(collection, filter, params);
    std::vector<Document> out;
    // rowid breaks ties between documents with the same createdAt text, so later inserts still
    // come first.
    for (const auto &row : m_db.query(std::string(kSelect) + where + " ORDER BY created_at DESC, rowid DESC", params))
        out.push_back(fromRow(row));
    return out;
}

DocumentPage DocumentStore::page(const std::string &collection, const DocumentScope &filter, const PageRequest &page)
{
    Database::Params params;
    const std::string where = whereClause(collection, filter, params);
    DocumentPage out;
    // The count runs before limit and offset are appended, so it uses only the filter parameters
    // and reports every match, not just this page.
    out.total = m_db.scalar("SELECT count(*) FROM documents" + where, params);
    // limit then offset, matching the order of the LIMIT ? OFFSET ? placeholders that follow the
    // filter's.
    params.push_back(std::int64_t(page.limit));
    params.push_back(page.offset());
    for (const auto &row :
         m_db.query(std::string(kSelect) + where + " ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?", params))
        out.items.push_back(fromRow(row));
    return out;
}

std::int64_t DocumentStore::count(const std::string &collection, const DocumentScope &filter)
{
    Database::Params params;
    const std::string where = whereClause(collection, filter, params);
    return m_db.scalar("SELECT count(*) FROM documents" + where, params);
}

} // namespace kavelo::server
