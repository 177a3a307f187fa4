/*
 * Helpers the building-scoped record routes share: they resolve and authorize the administrator's
 * building, then fetch its documents by id or list them.
 */
#include "BuildingRecords.h"

#include "HttpError.h"
#include "JsonIo.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

namespace kavelo::server::buildingrecords {

Building adminBuilding(Call &call)
{
    const RequestContext ctx = guards::session(call);
    // The role check runs before the building lookup, so a non-administrator gets 403 even for a
    // building that does not exist.
    guards::requireAdministrator(ctx);
    return buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
}

DocumentScope scopeOf(const Building &building)
{
    DocumentScope scope;
    scope.companyId = building.companyId;
    scope.buildingId = building.id;
    return scope;
}

Document requireInBuilding(Call &call, const char *collection, const Building &building, const std::string &id,
                           const std::string &notFound)
{
    auto doc = call.services.documents.get(collection, id);
    // Both the building and the company must match. A missing document and one held elsewhere get
    // the same 404.
    if (!doc || doc->scope.buildingId != building.id || doc->scope.companyId != building.companyId)
        throw HttpError(404, notFound);
    return std::move(*doc);
}

nlohmann::json toList(const std::vector<Document> &documents)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Document &d : documents)
        list.push_back(d.toJson());
    return list;
}

} // namespace kavelo::server::buildingrecords
