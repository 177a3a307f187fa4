// The feedback companies send, as the platform console reads it
// (SUPER_ADMIN only): GET /superadmin/feedback (filters "type" and "status",
// paged, with "total"), PATCH /superadmin/feedback/{feedbackId}/status.
#include "Routes.h"

#include "ConsoleAccess.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Feedback.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

using feedback::isOneOf;
using feedback::kStatuses;
using feedback::kTypes;

// The query filter, checked against its codes; nullopt when not given.
template<std::size_t N>
std::optional<std::string> filter(const httplib::Request &req, const char *name,
                                  const std::array<const char *, N> &codes)
{
    // A missing or empty parameter means no filter, so "?type=" lists every type.
    if (!req.has_param(name) || req.get_param_value(name).empty())
        return std::nullopt;
    const std::string value = req.get_param_value(name);
    // An unknown code answers 400 instead of giving an empty list.
    if (!isOneOf(codes, value))
        throw HttpError(400, std::string("Parámetro \"") + name + "\" inválido");
    return value;
}

// "user" and "company" are added only when their rows exist. A deleted user or company leaves the
// key out rather than setting it to null.
json itemJson(Database &db, const Document &doc)
{
    json item = doc.toJson();
    if (doc.scope.ownerId) {
        if (const auto row = db.queryOne("SELECT name, last_name, email FROM users WHERE id = ?",
                                         {*doc.scope.ownerId}))
            item["user"] = {{"name", row->text("name")}, {"lastName", row->text("last_name")},
                            {"email", row->text("email")}};
    }
    if (doc.scope.companyId) {
        if (const auto row = db.queryOne("SELECT name, subdomain FROM companies WHERE id = ?", {*doc.scope.companyId}))
            item["company"] = {{"id", *doc.scope.companyId}, {"name", row->text("name")},
                               {"subdomain", row->text("subdomain")}};
    }
    return item;
}

void listFeedback(Call &call)
{
    console::requireSuperAdmin(call);
    const auto type = filter(call.req, "type", kTypes);
    const auto status = filter(call.req, "status", kStatuses);
    const PageRequest page = PageRequest::from(call.req, 20, 100);
    std::vector<Document> items = call.services.documents.list(records::kFeedback);
    // Filtering happens in memory over every feedback document. A document without a type compares
    // as "BUG" and one without a status compares as "OPEN".
    std::erase_if(items, [&](const Document &d) {
        return (type && d.data.value("type", std::string("BUG")) != *type)
            || (status && d.data.value("status", std::string("OPEN")) != *status);
    });
    json data = json::array();
    // Both ends are clamped to the filtered count, so a page past the end gives an empty array
    // with the real total. With 45 items and a limit of 20: offset 40 gives items 40 to 44, and
    // offset 60 gives first = last = 45 and no items.
    const auto first = std::min<std::int64_t>(page.offset(), std::int64_t(items.size()));
    const auto last = std::min<std::int64_t>(first + page.limit, std::int64_t(items.size()));
    for (auto i = first; i < last; ++i)
        data.push_back(itemJson(call.services.db, items[std::size_t(i)]));
    // The total counts every filtered item, not only this page.
    sendJson(call.res, pageJson(std::move(data), std::int64_t(items.size()), page));
}

void changeStatus(Call &call)
{
    console::requireSuperAdmin(call);
    const json body = bodyObject(call.req);
    const std::string status = requireString(body, "status");
    if (!isOneOf(kStatuses, status))
        throw HttpError(400, "Estado inválido");
    // A null result means no feedback has that id, which answers 404.
    const auto updated = call.services.documents.patch(records::kFeedback, call.param("feedbackId"),
                                                       {{"status", status}});
    if (!updated)
        throw HttpError(404, "Feedback no encontrado");
    // The answer has the same shape as the list items, with user and company attached.
    sendJson(call.res, itemJson(call.services.db, *updated));
}

} // namespace

void registerConsoleFeedbackRoutes(Router &router)
{
    router.get("/superadmin/feedback", listFeedback).patch("/superadmin/feedback/{feedbackId}/status", changeStatus);
}

} // namespace kavelo::server
