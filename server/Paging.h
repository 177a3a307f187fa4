#pragma once
// Paged lists: "page" (from 1) and "limit" in the query; answers
// {"data": [...], "totalPages": n, "total": count, "page": page}.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace httplib {
struct Request;
}

namespace kavelo::server {

struct PageRequest {
    int page = 1;
    int limit = 20;
    std::int64_t offset() const { return std::int64_t(page - 1) * limit; }

    // Reads "page" and "limit"; a value that is not a positive integer is a 400.
    // A limit above maxLimit is lowered to it.
    static PageRequest from(const httplib::Request &req, int defaultLimit = 20, int maxLimit = 200);
};

nlohmann::json pageJson(nlohmann::json items, std::int64_t total, const PageRequest &page);

} // namespace kavelo::server
