// News posts, mass alerts and the notification inbox:
//   GET/POST /buildings/{b}/posts, PATCH /buildings/{b}/posts/{id}/publish,
//   DELETE /buildings/{b}/posts/{id} (administrators of the building);
//   GET /me/news (published posts of the caller's buildings);
//   GET/POST /buildings/{b}/alerts, DELETE /buildings/{b}/alerts/{id}
//   (administrators; an alert notifies every resident of the building);
//   GET /notifications, PATCH /notifications/{id}/read,
//   PATCH /notifications/read-all, DELETE /notifications/{id} (the caller's own).
#include "Routes.h"

#include "BuildingRecords.h"
#include "Buildings.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "WebUrl.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <set>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;
using buildingrecords::requireInBuilding;
using buildingrecords::toList;

// Title limit shared by posts and alerts.
constexpr std::size_t kMaxTitleLength = 200;
// Limit on a post's content and an alert's message.
constexpr std::size_t kMaxBodyLength = 10000;

// The six accepted alert types. sendAlert uses "OTHER" when none is given.
constexpr std::array<const char *, 6> kAlertTypes{"WATER", "ELECTRICITY", "ELEVATOR", "FUMIGATION", "EMERGENCY",
                                                  "OTHER"};

// A post without the field counts as published.
bool isPublished(const Document &post)
{
    return post.data.value("isPublished", true);
}

// ---- posts ----

void listPosts(Call &call)
{
    const Building building = adminBuilding(call);
    // Only the exact query "all=true" keeps unpublished posts. Any other value, or none, filters
    // them out.
    const bool all = call.req.has_param("all") && call.req.get_param_value("all") == "true";
    std::vector<Document> posts = call.services.documents.list(records::kPosts, buildingrecords::scopeOf(building));
    if (!all)
        std::erase_if(posts, [](const Document &p) { return !isPublished(p); });
    sendJson(call.res, toList(posts));
}

void createPost(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string missing = "Título y contenido son obligatorios";
    // New posts are published at once. Title and content share one missing-field message.
    json data = {{"title", requireText(body, "title", missing, kMaxTitleLength)},
                 {"content", requireText(body, "content", missing, kMaxBodyLength)},
                 {"isPublished", true}};
    // "imageUrl" is stored only when webUrl yields a value, so posts may lack the key.
    if (const auto url = webUrl(body, "imageUrl", "URL de imagen inválida"))
        data["imageUrl"] = *url;
    const Document post = call.services.documents.create(records::kPosts, buildingrecords::scopeOf(building), std::move(data), "pst");
    sendJson(call.res, post.toJson(), 201);
}

void togglePublish(Call &call)
{
    const Building building = adminBuilding(call);
    Database &db = call.services.db;
    std::optional<Document> updated;
    // The post is read and its flag flipped inside one transaction.
    db.transaction([&] {
        const Document post = requireInBuilding(call, records::kPosts, building, call.param("postId"));
        // Because a missing flag reads as published, the first toggle on such a post unpublishes
        // it.
        updated = call.services.documents.patch(records::kPosts, post.id, {{"isPublished", !isPublished(post)}});
    });
    sendJson(call.res, updated->toJson());
}

void deletePost(Call &call)
{
    const Building building = adminBuilding(call);
    // Answers 404 for a post out of the building before anything is removed.
    const Document post = requireInBuilding(call, records::kPosts, building, call.param("postId"));
    call.services.documents.remove(records::kPosts, post.id);
    sendJson(call.res, {{"message", "Noticia eliminada"}});
}

void myNews(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    // Only buildings where the caller lives count. Posts of other buildings, and posts with no
    // buildingId, are dropped.
    const auto ids = residents::buildingIdsOf(call.services.db, ctx.user.id, company.id);
    const std::set<std::string> mine(ids.begin(), ids.end());
    DocumentScope scope;
    scope.companyId = company.id;
    std::vector<Document> news;
    for (Document &post : call.services.documents.list(records::kPosts, scope)) {
        if (post.scope.buildingId && mine.count(*post.scope.buildingId) && isPublished(post))
            news.push_back(std::move(post));
    }
    json list = json::array();
    for (const Document &post : news) {
        // Only these fields, plus "imageUrl" when present, reach the resident. The publish flag is
        // left out.
        json item = {{"id", post.id},
                     {"title", post.data.value("title", std::string())},
                     {"content", post.data.value("content", std::string())},
                     {"createdAt", post.createdAt}};
        if (post.data.contains("imageUrl"))
            item["imageUrl"] = post.data["imageUrl"];
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

// ---- alerts ----

void listAlerts(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, toList(call.services.documents.list(records::kAlerts, buildingrecords::scopeOf(building))));
}

void sendAlert(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string type = optionalString(body, "type").value_or("OTHER");
    if (std::find(kAlertTypes.begin(), kAlertTypes.end(), type) == kAlertTypes.end())
        throw HttpError(400, "Tipo de alerta inválido");
    const std::string missing = "Título y mensaje son obligatorios";
    const std::string title = requireText(body, "title", missing, kMaxTitleLength);
    const std::string message = requireText(body, "message", missing, kMaxBodyLength);

    Database &db = call.services.db;
    DocumentStore &docs = call.services.documents;
    std::string alertId;
    std::size_t notified = 0;
    // The alert and every notification are created in one transaction.
    db.transaction([&] {
        const Document alert = docs.create(records::kAlerts, buildingrecords::scopeOf(building),
                                           {{"type", type}, {"title", title}, {"message", message}}, "alr");
        alertId = alert.id;
        // One notification per active resident of the building, each owned by that user. With no
        // residents the alert is still created and notifiedCount is 0.
        const std::vector<std::string> users = residents::activeUserIds(db, building.id);
        for (const std::string &userId : users) {
            DocumentScope scope = buildingrecords::scopeOf(building);
            scope.ownerId = userId;
            docs.create(records::kNotifications, scope,
                        {{"title", title}, {"message", message}, {"isRead", false}, {"alertId", alert.id},
                         {"type", type}},
                        "ntf");
        }
        notified = users.size();
    });
    sendJson(call.res, {{"id", alertId}, {"notifiedCount", notified}}, 201);
}

void deleteAlert(Call &call)
{
    const Building building = adminBuilding(call);
    const Document alert = requireInBuilding(call, records::kAlerts, building, call.param("alertId"));
    // Only the alert record is removed here. Notifications carrying its alertId are not touched by
    // this handler.
    call.services.documents.remove(records::kAlerts, alert.id);
    sendJson(call.res, {{"message", "Alerta eliminada"}});
}

// ---- notifications ----

DocumentScope inbox(const RequestContext &ctx)
{
    // The inbox is scoped to the caller's company and to the caller as owner. A caller without a
    // company is stopped by requireCompany.
    DocumentScope scope;
    scope.companyId = guards::requireCompany(ctx).id;
    scope.ownerId = ctx.user.id;
    return scope;
}

// The caller's own notification in the request's company; 404 otherwise.
Document requireOwnNotification(Call &call, const RequestContext &ctx)
{
    const DocumentScope scope = inbox(ctx);
    auto doc = call.services.documents.get(records::kNotifications, call.param("id"));
    // Another user's notification, or one from another company, answers the same 404 as a missing
    // one.
    if (!doc || doc->scope.ownerId != scope.ownerId || doc->scope.companyId != scope.companyId)
        throw HttpError(404, "Notificación no encontrada");
    return std::move(*doc);
}

void listNotifications(Call &call)
{
    const RequestContext ctx = guards::session(call);
    sendJson(call.res, toList(call.services.documents.list(records::kNotifications, inbox(ctx))));
}

void markRead(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Document n = requireOwnNotification(call, ctx);
    call.services.documents.patch(records::kNotifications, n.id, {{"isRead", true}});
    sendJson(call.res, {{"message", "Notificación leída"}});
}

void markAllRead(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const DocumentScope scope = inbox(ctx);
    call.services.db.transaction([&] {
        // Only unread notifications are patched, all inside one transaction.
        for (const Document &n : call.services.documents.list(records::kNotifications, scope)) {
            if (!n.data.value("isRead", false))
                call.services.documents.patch(records::kNotifications, n.id, {{"isRead", true}});
        }
    });
    sendJson(call.res, {{"message", "Notificaciones leídas"}});
}

void deleteNotification(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Document n = requireOwnNotification(call, ctx);
    call.services.documents.remove(records::kNotifications, n.id);
    sendJson(call.res, {{"message", "Notificación eliminada"}});
}

} // namespace

void registerCommunicationRoutes(Router &router)
{
    // Each notification route works on the caller's own inbox, as scoped by inbox().
    router.get("/buildings/{buildingId}/posts", listPosts)
        .post("/buildings/{buildingId}/posts", createPost)
        .patch("/buildings/{buildingId}/posts/{postId}/publish", togglePublish)
        .del("/buildings/{buildingId}/posts/{postId}", deletePost)
        .get("/me/news", myNews)
        .get("/buildings/{buildingId}/alerts", listAlerts)
        .post("/buildings/{buildingId}/alerts", sendAlert)
        .del("/buildings/{buildingId}/alerts/{alertId}", deleteAlert)
        .get("/notifications", listNotifications)
        .patch("/notifications/read-all", markAllRead)
        .patch("/notifications/{id}/read", markRead)
        .del("/notifications/{id}", deleteNotification);
}

} // namespace kavelo::server
