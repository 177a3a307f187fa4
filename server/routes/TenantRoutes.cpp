// GET /tenant/{subdomain}: the public company lookup.
#include "Routes.h"

#include "Companies.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

namespace kavelo::server {

namespace {

void tenantInfo(Call &call)
{
    // Trimming and lowercasing first make "Abc" and " abc " find the same company.
    const std::string subdomain = text::lower(text::trim(call.param("subdomain")));
    const auto company = companies::bySubdomain(call.services.db, subdomain);
    // An unknown subdomain answers 404 rather than an empty body.
    if (!company)
        throw HttpError(404, "No encontramos un edificio con ese identificador");
    sendJson(call.res, company->tenantInfoJson());
}

} // namespace

void registerTenantRoutes(Router &router)
{
    router.get("/tenant/{subdomain}", tenantInfo);
}

} // namespace kavelo::server
