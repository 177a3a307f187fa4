#pragma once
// Generic records for plain CRUD features: each document lives in a
// collection under an id, optionally tied to a company, a building and an
// owner (user), with its fields as one JSON object.
#include "Paging.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

class Database;

struct DocumentScope {
    std::optional<std::string> companyId;
    std::optional<std::string> buildingId;
    std::optional<std::string> ownerId;
};

struct Document {
    std::string collection;
    std::string id;
    DocumentScope scope;
    nlohmann::json data;
    std::string createdAt;
    std::string updatedAt;

    // The fields plus "id", "createdAt" and "updatedAt".
    nlohmann::json toJson() const;
};

struct DocumentPage {
    std::vector<Document> items;
    std::int64_t total = 0;
};

class DocumentStore {
public:
    explicit DocumentStore(Database &db);

    // Creates a document; a new id (prefix + random) is made when id is empty.
    Document create(const std::string &collection, const DocumentScope &scope, nlohmann::json data,
                    const std::string &idPrefix = "doc", const std::string &id = {});
    // Creates or replaces the document with this id.
    Document put(const std::string &collection, const std::string &id, const DocumentScope &scope,
                 nlohmann::json data);
    std::optional<Document> get(const std::string &collection, const std::string &id);
    // Merges fields into the document (a null value removes the field).
    std::optional<Document> patch(const std::string &collection, const std::string &id, const nlohmann::json &fields);
    bool remove(const std::string &collection, const std::string &id);

    // Newest first. Unset scope fields match anything.
    std::vector<Document> list(const std::string &collection, const DocumentScope &filter = {});
    DocumentPage page(const std::string &collection, const DocumentScope &filter, const PageRequest &page);
    std::int64_t count(const std::string &collection, const DocumentScope &filter = {});

private:
    Database &m_db;
};

} // namespace kavelo::server
