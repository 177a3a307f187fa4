// POST /superadmin/broadcast (SUPER_ADMIN only): a push message to every
// registered device of the platform. The stand-in delivers to the stored
// device tokens: those of active accounts count as sent, those of accounts
// switched off or gone as failed. With --no-push it answers "disabled".
#include "Routes.h"

#include "ConsoleAccess.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Options.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "Users.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

constexpr std::size_t kMaxTitleLength = 200;
constexpr std::size_t kMaxBodyLength = 2000;

void broadcast(Call &call)
{
    const RequestContext ctx = console::requireSuperAdmin(call);
    const json body = bodyObject(call.req);
    const std::string title = text::trim(optionalString(body, "title").value_or(""));
    const std::string message = text::trim(optionalString(body, "body").value_or(""));
    if (title.empty() || message.empty())
        throw HttpError(400, "Título y mensaje son obligatorios");
    if (title.size() > kMaxTitleLength || message.size() > kMaxBodyLength)
        throw HttpError(400, "El título o el mensaje son demasiado largos");
    if (call.services.options.pushDisabled) {
        sendJson(call.res, {{"sent", 0}, {"failed", 0}, {"disabled", true}});
        return;
    }
    std::int64_t sent = 0;
    std::int64_t failed = 0;
    Database &db = call.services.db;
    for (const Document &device : call.services.documents.list(records::kDeviceTokens)) {
        const auto user = device.scope.ownerId ? users::byId(db, *device.scope.ownerId) : std::nullopt;
        if (user && user->isActive)
            ++sent;
        else
            ++failed;
    }
    DocumentScope scope;
    scope.ownerId = ctx.user.id;
    call.services.documents.create(records::kBroadcasts, scope,
                                   {{"title", title}, {"body", message}, {"sent", sent}, {"failed", failed}}, "bcs");
    sendJson(call.res, {{"sent", sent}, {"failed", failed}, {"disabled", false}});
}

} // namespace

void registerConsoleBroadcastRoutes(Router &router)
{
    router.post("/superadmin/broadcast", broadcast);
}

} // namespace kavelo::server
