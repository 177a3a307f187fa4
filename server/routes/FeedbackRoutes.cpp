// Feedback from the companies to the platform: POST /feedback, an
// administrator's report of an error ("BUG") or a suggestion
// ("IMPROVEMENT"), kept as feedback of the company of the request and of its
// author, where the console's inbox reads it.
#include "Routes.h"

#include "DocumentStore.h"
#include "Feedback.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

constexpr std::size_t kMaxTitleLength = 200;
constexpr std::size_t kMaxDescriptionLength = 5000;
constexpr const char *kMissingText = "El título y la descripción son obligatorios";

void sendFeedback(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Company &company = guards::requireCompany(ctx);
    const json body = bodyObject(call.req);
    const std::string type = requireString(body, "type");
    if (!feedback::isOneOf(feedback::kTypes, type))
        throw HttpError(400, "Tipo de comentario inválido");
    json data = {{"type", type},
                 {"title", requireText(body, "title", kMissingText, kMaxTitleLength)},
                 {"description", requireText(body, "description", kMissingText, kMaxDescriptionLength)},
                 {"status", feedback::kNewStatus}};
    DocumentScope scope;
    scope.companyId = company.id;
    scope.ownerId = ctx.user.id;
    const Document created = call.services.documents.create(records::kFeedback, scope, std::move(data), "fbk");
    sendJson(call.res, created.toJson(), 201);
}

} // namespace

void registerFeedbackRoutes(Router &router)
{
    router.post("/feedback", sendFeedback);
}

} // namespace kavelo::server
