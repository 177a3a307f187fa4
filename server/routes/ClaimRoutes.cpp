// Claims and their follow-up history:
//   GET /buildings/{b}/claims (paged), PATCH /buildings/{b}/claims/{id}/assign
//   (a provider of the company), PATCH /buildings/{b}/claims/{id}/status (any
//   status, with a reply that goes into the history) — administrators of the
//   building;
//   POST /me/claims (a resident files a claim about his first home; it starts
//   OPEN); GET /me/claims is served with the resident's home reads;
//   GET /me/provider/claims, PATCH /me/provider/claims/{id} (a provider sees
//   and changes only the claims assigned to him: IN_PROGRESS or RESOLVED, with
//   a note and evidence photos, until it is resolved or closed).
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Companies.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "WebUrl.h"
#include "Services.h"
#include "TextUtil.h"
#include "Users.h"

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;
using buildingrecords::requireInBuilding;

// Title limit for a new claim, passed to requireText.
constexpr std::size_t kMaxTitleLength = 200;
// Shared limit for a claim's description, the admin's status message and the provider's note.
constexpr std::size_t kMaxTextLength = 5000;
// Cap on evidence URLs in a single provider request, not on the list the claim accumulates.
constexpr std::size_t kMaxEvidencePhotos = 10;

// The eight accepted "type" values. createClaim uses "OTHER" when none is given.
constexpr std::array<const char *, 8> kClaimTypes{"WATER",  "ELECTRICITY", "ELEVATOR", "SECURITY",
                                                  "NOISE",  "CLEANING",    "BILLING",  "OTHER"};
// Statuses an administrator may set, in any order, including back to "OPEN".
constexpr std::array<const char *, 4> kStatuses{"OPEN", "IN_PROGRESS", "RESOLVED", "CLOSED"};

// Exact, case-sensitive membership test over either constant array, comparing the string with each
// C string.
bool oneOf(const std::string &value, const auto &allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// The timestamp is taken at the moment the entry is built. The author is a role label ("ADMIN",
// "RESIDENT" or "PROVIDER"), not a user id.
json historyEntry(const std::string &message, const std::string &status, const std::string &author)
{
    return {{"message", message}, {"status", status}, {"author", author}, {"createdAt", clock::nowIso()}};
}

// The claim's history with one more entry.
json withEntry(const Document &claim, json entry)
{
    // A missing or non-array "updates" starts a new one-entry list instead of failing. The claim
    // itself is left unchanged because the list is copied.
    json updates = claim.data.contains("updates") && claim.data["updates"].is_array() ? claim.data["updates"]
                                                                                      : json::array();
    updates.push_back(std::move(entry));
    return updates;
}

// ---- administrators ----

void listClaims(Call &call)
{
    // A non-administrator, or a building out of reach, is stopped here, before any paging
    // parameters are read.
    const Building building = adminBuilding(call);
    const PageRequest request = PageRequest::from(call.req, 20, 100);
    const DocumentPage page
        = call.services.documents.page(records::kClaims, buildingrecords::scopeOf(building), request);
    sendJson(call.res, pageJson(buildingrecords::toList(page.items), page.total, request));
}

// The claim is looked up before the body is read, so an unknown claim answers 404 even when the
// body is bad.
void assignClaim(Call &call)
{
    const Building building = adminBuilding(call);
    // A claim out of reach is not found, whatever the body says.
    requireInBuilding(call, records::kClaims, building, call.param("claimId"));
    // The id of the user to assign, required as a string.
    const std::string assigneeId = requireString(bodyObject(call.req), "assigneeId");
    Database &db = call.services.db;
    // The provider must exist, have the Provider role, be active and belong to the building's
    // company. Every failure gives the same 400, so the reply does not say which check failed.
    const auto provider = users::byId(db, assigneeId);
    if (!provider || provider->role != roles::Provider || !provider->isActive
        || !companies::isMember(db, provider->id, building.companyId))
        throw HttpError(400, "El proveedor no existe en esta empresa");
    std::optional<Document> updated;
    // The claim is read again inside the transaction, so the appended history builds on the copy
    // that the patch replaces.
    db.transaction([&] {
        const Document claim = requireInBuilding(call, records::kClaims, building, call.param("claimId"));
        const std::string fullName = provider->name + " " + provider->lastName;
        // Assignment does not change the status. The history entry repeats the claim's current
        // status, or "OPEN" when the field is absent.
        updated = call.services.documents.patch(
            records::kClaims, claim.id,
            {{"assigneeId", provider->id},
             {"assignee", {{"id", provider->id}, {"name", provider->name}, {"lastName", provider->lastName}}},
             {"updates", withEntry(claim, historyEntry("Reclamo asignado a " + fullName,
                                                       claim.data.value("status", std::string("OPEN")), "ADMIN"))}});
    });
    // Reached only after the transaction has set updated, because a throw inside it skips this
    // line.
    sendJson(call.res, updated->toJson());
}

void setClaimStatus(Call &call)
{
    const Building building = adminBuilding(call);
    // The claim is looked up before the status is validated, so an unknown claim is a 404 even
    // with an invalid status.
    requireInBuilding(call, records::kClaims, building, call.param("claimId"));
    const json body = bodyObject(call.req);
    const std::string status = requireString(body, "status");
    if (!oneOf(status, kStatuses))
        throw HttpError(400, "Estado inválido");
    // A missing or blank message becomes "Estado actualizado". The length limit applies to the
    // trimmed text.
    std::string message = text::trim(optionalString(body, "message").value_or(std::string()));
    if (message.empty())
        message = "Estado actualizado";
    if (message.size() > kMaxTextLength)
        throw HttpError(400, "El mensaje es demasiado largo");
    std::optional<Document> updated;
    // The claim is re-read inside the transaction, as in assignClaim, before its history is
    // extended.
    call.services.db.transaction([&] {
        const Document claim = requireInBuilding(call, records::kClaims, building, call.param("claimId"));
        updated = call.services.documents.patch(
            records::kClaims, claim.id,
            {{"status", status}, {"updates", withEntry(claim, historyEntry(message, status, "ADMIN"))}});
    });
    sendJson(call.res, updated->toJson());
}

// ---- residents ----

void createClaim(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const json body = bodyObject(call.req);
    // An absent "type" defaults to "OTHER", which then passes the check below.
    const std::string type = optionalString(body, "type").value_or("OTHER");
    if (!oneOf(type, kClaimTypes))
        throw HttpError(400, "Tipo de reclamo inválido");
    // The same message is used whether the title or the description is the one missing.
    const std::string missing = "Título y descripción son obligatorios";
    const std::string title = requireText(body, "title", missing, kMaxTitleLength);
    const std::string description = requireText(body, "description", missing, kMaxTextLength);

    Database &db = call.services.db;
    // The claim is about his home in the first of his buildings.
    std::optional<std::string> buildingId;
    std::optional<residents::Home> home;
    // Buildings are tried in the order buildingIdsOf returns them, and the first with a home wins.
    // If the first has no home and the second has one, the claim goes to the second.
    for (const std::string &b : residents::buildingIdsOf(db, ctx.user.id, company.id)) {
        if ((home = residents::homeIn(db, ctx.user.id, b))) {
            buildingId = b;
            break;
        }
    }
    // Reached when no building yields a home. A caller with no buildings at all also lands here.
    if (!home)
        throw HttpError(403, "Solo los residentes pueden registrar reclamos");
    // The owner is set in the scope to the resident, along with the company and the building that
    // was found.
    DocumentScope scope;
    scope.companyId = company.id;
    scope.buildingId = *buildingId;
    scope.ownerId = ctx.user.id;
    // Copies of the unit and the user are stored beside their ids. "assignee" stays null until
    // assignClaim, and the history starts with one "Reclamo registrado" entry.
    json data = {{"title", title},
                 {"description", description},
                 {"type", type},
                 {"status", "OPEN"},
                 {"priority", "MEDIUM"},
                 {"unitId", home->unitId},
                 {"unit", {{"id", home->unitId}, {"number", home->unitNumber}}},
                 {"userId", ctx.user.id},
                 {"user", {{"id", ctx.user.id}, {"name", ctx.user.name}, {"lastName", ctx.user.lastName}}},
                 {"assignee", nullptr},
                 {"photoUrls", json::array()},
                 {"evidencePhotoUrls", json::array()},
                 {"updates", json::array({historyEntry("Reclamo registrado", "OPEN", "RESIDENT")})}};
    const Document claim = call.services.documents.create(records::kClaims, scope, std::move(data), "clm");
    sendJson(call.res, claim.toJson(), 201);
}

// ---- providers ----

RequestContext providerSession(Call &call)
{
    // Requires a session, the Provider role and a company. Both provider handlers start here.
    const RequestContext ctx = guards::session(call);
    guards::requireRole(ctx, {roles::Provider});
    guards::requireCompany(ctx);
    return ctx;
}

bool assignedTo(const Document &claim, const RequestContext &ctx)
{
    // Both the company and the assignee must match, so the same assigneeId on a claim of another
    // company does not count.
    return claim.scope.companyId == ctx.tenant->id && claim.data.value("assigneeId", std::string()) == ctx.user.id;
}

void providerClaims(Call &call)
{
    const RequestContext ctx = providerSession(call);
    DocumentScope scope;
    scope.companyId = ctx.tenant->id;
    std::vector<Document> mine;
    // Lists every claim of the caller's company, then keeps only those assigned to the caller.
    for (Document &claim : call.services.documents.list(records::kClaims, scope)) {
        if (assignedTo(claim, ctx))
            mine.push_back(std::move(claim));
    }
    sendJson(call.res, buildingrecords::toList(mine));
}

// An absent or null field gives an empty list. A non-array, more than 10 entries, or any entry
// that is not a string accepted by isWebUrl answers 400. Order is kept.
std::vector<std::string> evidenceUrls(const json &body)
{
    std::vector<std::string> urls;
    const auto it = body.find("evidencePhotoUrls");
    if (it == body.end() || it->is_null())
        return urls;
    if (!it->is_array())
        throw HttpError(400, "El campo \"evidencePhotoUrls\" debe ser una lista");
    if (it->size() > kMaxEvidencePhotos)
        throw HttpError(400, "Demasiadas fotos de evidencia");
    for (const json &url : *it) {
        if (!url.is_string() || !isWebUrl(url.get<std::string>()))
            throw HttpError(400, "URL de imagen inválida");
        urls.push_back(url.get<std::string>());
    }
    return urls;
}

void providerUpdate(Call &call)
{
    const RequestContext ctx = providerSession(call);
    const json body = bodyObject(call.req);
    const std::string status = requireString(body, "status");
    // Providers may only move a claim to these two statuses. "OPEN" and "CLOSED" are left to
    // administrators.
    if (status != "IN_PROGRESS" && status != "RESOLVED")
        throw HttpError(400, "Estado inválido: usa IN_PROGRESS o RESOLVED");
    // A note is required even for "IN_PROGRESS".
    const std::string message = requireText(body, "message",
                                                              "Describe brevemente el trabajo realizado", kMaxTextLength);
    const std::vector<std::string> urls = evidenceUrls(body);
    // "RESOLVED" needs at least one URL in this request. Photos sent earlier do not count toward
    // it.
    if (status == "RESOLVED" && urls.empty())
        throw HttpError(400, "Debes subir al menos una foto de evidencia para resolver el reclamo");

    std::optional<Document> updated;
    call.services.db.transaction([&] {
        const auto claim = call.services.documents.get(records::kClaims, call.param("claimId"));
        // A missing claim and a claim assigned to someone else both answer the same 404.
        if (!claim || !assignedTo(*claim, ctx))
            throw HttpError(404, "Reclamo no encontrado");
        const std::string current = claim->data.value("status", std::string("OPEN"));
        // Once a claim is "RESOLVED" or "CLOSED" the provider can no longer change it. Repeated
        // "IN_PROGRESS" updates are allowed and each adds a note.
        if (current == "RESOLVED" || current == "CLOSED")
            throw HttpError(409, "Este reclamo ya fue resuelto");
        // New URLs are appended to those already stored. If stored evidence is missing or not an
        // array, it starts empty.
        json evidence = claim->data.contains("evidencePhotoUrls") && claim->data["evidencePhotoUrls"].is_array()
                            ? claim->data["evidencePhotoUrls"]
                            : json::array();
        for (const std::string &url : urls)
            evidence.push_back(url);
        updated = call.services.documents.patch(records::kClaims, claim->id,
                                                {{"status", status},
                                                 {"evidencePhotoUrls", std::move(evidence)},
                                                 {"updates", withEntry(*claim, historyEntry(message, status, "PROVIDER"))}});
    });
    sendJson(call.res, updated->toJson());
}

} // namespace

void registerClaimRoutes(Router &router)
{
    // Administrator routes live under a building, while resident and provider routes live under
    // /me.
    router.get("/buildings/{buildingId}/claims", listClaims)
        .patch("/buildings/{buildingId}/claims/{claimId}/assign", assignClaim)
        .patch("/buildings/{buildingId}/claims/{claimId}/status", setClaimStatus)
        .post("/me/claims", createClaim)
        .get("/me/provider/claims", providerClaims)
        .patch("/me/provider/claims/{claimId}", providerUpdate);
}

} // namespace kavelo::server
