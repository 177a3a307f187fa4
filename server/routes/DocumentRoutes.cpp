// Documents published for residents (written and published outside the App):
//   GET /me/documents                 the published documents the caller may read
//   GET /me/documents/{id}/render     one of them with its body text
// A document is for the whole company (no building) or for one building; a
// caller reads the company-wide ones of his company and those of the
// buildings where he lives. Drafts and other companies' documents answer 404.
#include "Routes.h"

#include "Companies.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

#include <set>

namespace kavelo::server {

namespace {

bool readableBy(const Document &doc, const std::string &companyId, const std::set<std::string> &buildings)
{
    if (!doc.scope.companyId || *doc.scope.companyId != companyId)
        return false;
    if (!doc.data.value("isPublished", false))
        return false;
    return !doc.scope.buildingId || buildings.count(*doc.scope.buildingId) > 0;
}

std::set<std::string> callerBuildings(Call &call, const RequestContext &ctx, const Company &company)
{
    const auto ids = residents::buildingIdsOf(call.services.db, ctx.user.id, company.id);
    return {ids.begin(), ids.end()};
}

// Summaries are listed most recently updated first.
void myDocuments(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const auto buildings = callerBuildings(call, ctx, company);
    DocumentScope scope;
    scope.companyId = company.id;
    std::vector<Document> readable;
    for (Document &doc : call.services.documents.list(records::kDocuments, scope)) {
        if (readableBy(doc, company.id, buildings))
            readable.push_back(std::move(doc));
    }
    std::stable_sort(readable.begin(), readable.end(),
                     [](const Document &a, const Document &b) { return a.updatedAt > b.updatedAt; });
    json list = json::array();
    for (const Document &doc : readable) {
        list.push_back({{"id", doc.id},
                        {"title", doc.data.value("title", std::string())},
                        {"type", doc.data.value("type", std::string("OTHER"))},
                        {"updatedAt", doc.updatedAt}});
    }
    sendJson(call.res, list);
}

void renderDocument(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const auto doc = call.services.documents.get(records::kDocuments, call.param("id"));
    if (!doc || !readableBy(*doc, company.id, callerBuildings(call, ctx, company)))
        throw HttpError(404, "Documento no encontrado");
    sendJson(call.res, {{"id", doc->id},
                        {"title", doc->data.value("title", std::string())},
                        {"type", doc->data.value("type", std::string("OTHER"))},
                        {"content", doc->data.value("content", std::string())}});
}

} // namespace

void registerDocumentRoutes(Router &router)
{
    router.get("/me/documents", myDocuments).get("/me/documents/{id}/render", renderDocument);
}

} // namespace kavelo::server
