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

Document requireInBuilding(Call &call, const char *collection, const Building &building, const std::string &id)
{
    auto doc = call.services.documents.get(collection, id);
    if (!doc || doc->scope.buildingId != building.id || doc->scope.companyId != building.companyId)
        throw HttpError(404, "No encontrado");
    return std::move(*doc);
}

nlohmann::json toList(const std::vector<Document> &documents)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Document &d : documents)
        list.push_back(d.toJson());
    return list;
}

std::string requiredText(const nlohmann::json &body, const char *key, const std::string &missing,
                         std::size_t maxLength)
{
    const auto value = optionalString(body, key);
    const std::string trimmed = value ? text::trim(*value) : std::string();
    if (trimmed.empty())
        throw HttpError(400, missing);
    if (trimmed.size() > maxLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return trimmed;
}

bool isImageUrl(const std::string &url)
{
    constexpr std::size_t kMaxUrlLength = 2000;
    const std::string lowered = text::lower(url);
    const bool web = lowered.rfind("https://", 0) == 0 || lowered.rfind("http://", 0) == 0;
    return web && url.size() <= kMaxUrlLength && url.find_first_of(" \t\r\n") == std::string::npos;
}

} // namespace kavelo::server::buildingrecords
