// The request traces (SUPER_ADMIN only): GET /superadmin/audit-logs with the
// filters "method", "userId" and "companyId", newest first, paged, with
// "total". Secrets were masked when the traces were written.
#include "Routes.h"

#include "ConsoleAccess.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

json bodyOf(const DbRow &row, const char *column)
{
    // An absent column, or text that is not valid JSON, comes back as null.
    const auto text = row.optText(column);
    if (!text)
        return nullptr;
    // With exceptions turned off, a parse failure gives a discarded value instead of throwing, and
    // that value is turned into null on the next line.
    json parsed = json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? json(nullptr) : parsed;
}

json nullable(const std::optional<std::string> &value)
{
    return value ? json(*value) : json(nullptr);
}

void listTraces(Call &call)
{
    console::requireSuperAdmin(call);
    const PageRequest page = PageRequest::from(call.req, 30, 100);
    // "1 = 1" lets each filter add " AND ..." without tracking which filter comes first.
    std::string where = " WHERE 1 = 1";
    Database::Params params;
    if (call.req.has_param("method") && !call.req.get_param_value("method").empty()) {
        const std::string method = call.req.get_param_value("method");
        // The method must match exactly in uppercase, so "get" answers 400.
        if (method != "GET" && method != "POST" && method != "PUT" && method != "PATCH" && method != "DELETE")
            throw HttpError(400, "Parámetro \"method\" inválido");
        where += " AND method = ?";
        params.push_back(method);
    }
    // Column names come only from this fixed list, and the request values are bound as parameters.
    // Blank or whitespace-only values add no filter.
    for (const auto &[param, column] : {std::pair{"userId", "user_id"}, std::pair{"companyId", "company_id"}}) {
        const std::string value = call.req.has_param(param) ? text::trim(call.req.get_param_value(param)) : "";
        if (value.empty())
            continue;
        where += std::string(" AND ") + column + " = ?";
        params.push_back(value);
    }
    Database &db = call.services.db;
    // The total uses the same filters as the page, before limit and offset are added.
    const std::int64_t total = db.scalar("SELECT count(*) FROM request_traces" + where, params);
    // A copy keeps the count's parameters unchanged. Limit then offset are appended in the order
    // of the placeholders.
    Database::Params pageParams = params;
    pageParams.push_back(std::int64_t(page.limit));
    pageParams.push_back(page.offset());
    json data = json::array();
    // rowid breaks ties between traces with the same created_at, so the order stays fixed across
    // pages and a row is neither repeated nor skipped.
    for (const DbRow &row : db.query("SELECT * FROM request_traces" + where
                                         + " ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?",
                                     pageParams)) {
        data.push_back({{"id", row.text("id")},
                        {"method", row.text("method")},
                        {"path", row.text("path")},
                        {"statusCode", row.integer("status_code")},
                        {"duration", row.integer("duration_ms")},
                        {"userId", nullable(row.optText("user_id"))},
                        {"companyId", nullable(row.optText("company_id"))},
                        {"description", nullable(row.optText("description"))},
                        {"requestBody", bodyOf(row, "request_body")},
                        {"responseBody", bodyOf(row, "response_body")},
                        {"createdAt", row.text("created_at")}});
    }
    sendJson(call.res, pageJson(std::move(data), total, page));
}

} // namespace

void registerConsoleTraceRoutes(Router &router)
{
    router.get("/superadmin/audit-logs", listTraces);
}

} // namespace kavelo::server
