/*
 * Reads the "page" and "limit" query parameters into a PageRequest and wraps a list of items with
 * the page count, total and page number; malformed parameters end the request as a 400 through
 * HttpError.
 */
#include "Paging.h"

#include "HttpError.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

namespace kavelo::server {

namespace {

// An absent parameter gives the fallback. A present one must be a whole decimal int of at least 1:
// "0", "-1", "2a", "" and "+2" all throw 400, since from_chars accepts no '+' or whitespace.
int positiveParam(const httplib::Request &req, const char *name, int fallback)
{
    if (!req.has_param(name))
        return fallback;
    const std::string text = req.get_param_value(name);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1)
        throw HttpError(400, std::string("Parámetro \"") + name + "\" inválido");
    return value;
}

} // namespace

PageRequest PageRequest::from(const httplib::Request &req, int defaultLimit, int maxLimit)
{
    PageRequest out;
    out.page = positiveParam(req, "page", 1);
    // The clamp covers the fallback too, so a defaultLimit above maxLimit is lowered as well.
    out.limit = std::min(positiveParam(req, "limit", defaultLimit), maxLimit);
    return out;
}

nlohmann::json pageJson(nlohmann::json items, std::int64_t total, const PageRequest &page)
{
    // Ceiling division with a floor of 1: total 41 and limit 20 give (41+19)/20 = 3 pages, and
    // total 0 gives 1 page, not 0.
    const std::int64_t pages = std::max<std::int64_t>(1, (total + page.limit - 1) / page.limit);
    return {{"data", std::move(items)}, {"totalPages", pages}, {"total", total}, {"page", page.page}};
}

} // namespace kavelo::server
