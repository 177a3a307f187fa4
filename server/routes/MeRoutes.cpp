// GET /me/access, POST /me/device-token
#include "Routes.h"


#include "AccessKeys.h"
#include "Crypto.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

namespace kavelo::server {

namespace {

using records::kDeviceTokens;
constexpr std::size_t kMaxDeviceTokenLength = 4096;

void access(Call &call)
{
    // The role's keys, no data: the sign-in follow-up loads them while the
    // password change page shows.
    const RequestContext ctx = guards::session(call, guards::PendingPassword::Allowed);
    json items = json::array();
    for (const auto &key : accessKeysForRole(ctx.user.role))
        items.push_back({{"key", key}});
    sendJson(call.res, {{"items", std::move(items)}});
}

void registerDeviceToken(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const json body = bodyObject(call.req);
    const std::string token = text::trim(requireString(body, "token"));
    const std::string platform = requireString(body, "platform");
    if (token.empty() || token.size() > kMaxDeviceTokenLength)
        throw HttpError(400, "Token de dispositivo inválido");
    if (platform != "IOS" && platform != "ANDROID")
        throw HttpError(400, "Plataforma inválida");
    // A record belongs to the user who registered the token: another user
    // sending the same token gets a record of his own and never changes
    // this one (nor moves it to his company).
    const std::string id = "dev-" + crypto::sha256Hex(ctx.user.id + '\n' + token).substr(0, 32);
    DocumentScope scope;
    scope.ownerId = ctx.user.id;
    if (ctx.tenant)
        scope.companyId = ctx.tenant->id;
    call.services.documents.put(kDeviceTokens, id, scope,
                                {{"token", token}, {"platform", platform}, {"userId", ctx.user.id}});
    sendJson(call.res, {{"message", "Dispositivo registrado"}});
}

} // namespace

void registerMeRoutes(Router &router)
{
    router.get("/me/access", access).post("/me/device-token", registerDeviceToken);
}

} // namespace kavelo::server
