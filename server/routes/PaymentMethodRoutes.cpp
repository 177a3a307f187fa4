// The ways a building offers its residents to pay (administrators of the
// building): GET/POST /buildings/{b}/payment-methods,
// PATCH/DELETE /buildings/{b}/payment-methods/{m}.
#include "Routes.h"

#include "BuildingRecords.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "PublicUrl.h"
#include "Records.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WebUrl.h"

#include <algorithm>
#include <array>

namespace kavelo::server {

namespace {

// Accepted values of type; anything else, including a missing type read as an empty string,
// answers 400.
constexpr std::array<const char *, 4> kMethodTypes{"YAPE", "PLIN", "TRANSFER", "OTHER"};
const char *const kNotFound = "Método de pago no encontrado";

using buildingrecords::adminBuilding;

json methodJson(const Call &call, const Document &method)
{
    // The stored document as toJson gives it, with imageUrl rewritten against the public base URL.
    json out = method.toJson();
    publicurl::resolve(out, "imageUrl", call.services.publicBaseUrl);
    return out;
}

void listMethods(Call &call)
{
    const Building building = adminBuilding(call);
    json list = json::array();
    for (const Document &m : call.services.documents.list(records::kPaymentMethods, buildingrecords::scopeOf(building)))
        list.push_back(methodJson(call, m));
    sendJson(call.res, list);
}

void createMethod(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    const std::string type = optionalString(body, "type").value_or("");
    if (std::find(kMethodTypes.begin(), kMethodTypes.end(), type) == kMethodTypes.end())
        throw HttpError(400, "Tipo de método inválido");
    // A new method always starts active; a missing name and a missing image answer with the same
    // message.
    json data = {{"type", type},
                 {"name", requireText(body, "name", "Nombre e imagen QR son obligatorios", 100)},
                 {"isActive", true}};
    const auto image = webUrl(body, "imageUrl", "URL de imagen inválida");
    if (!image)
        throw HttpError(400, "Nombre e imagen QR son obligatorios");
    data["imageUrl"] = *image;
    // accountInfo is trimmed, a blank value is dropped, and more than 100 characters after
    // trimming answers 400.
    if (const auto account = optionalString(body, "accountInfo"); account && !text::trim(*account).empty()) {
        if (text::trim(*account).size() > 100)
            throw HttpError(400, "El campo \"accountInfo\" es demasiado largo");
        data["accountInfo"] = text::trim(*account);
    }
    const Document method = call.services.documents.create(records::kPaymentMethods, buildingrecords::scopeOf(building),
                                                           std::move(data), "pm");
    sendJson(call.res, methodJson(call, method), 201);
}

void updateMethod(Call &call)
{
    const Building building = adminBuilding(call);
    const json body = bodyObject(call.req);
    // Only isActive can change; the body is checked before the method lookup, so an invalid body
    // answers 400 even for an unknown method id.
    const auto active = body.find("isActive");
    if (active == body.end() || !active->is_boolean())
        throw HttpError(400, "El campo \"isActive\" debe ser verdadero o falso");
    const Document method = buildingrecords::requireInBuilding(call, records::kPaymentMethods, building,
                                                             call.param("methodId"), kNotFound);
    const auto updated = call.services.documents.patch(records::kPaymentMethods, method.id,
                                                       {{"isActive", active->get<bool>()}});
    sendJson(call.res, methodJson(call, *updated));
}

void deleteMethod(Call &call)
{
    const Building building = adminBuilding(call);
    const Document method = buildingrecords::requireInBuilding(call, records::kPaymentMethods, building,
                                                             call.param("methodId"), kNotFound);
    // The document is removed outright, only after requireInBuilding has confirmed that it belongs
    // to the building.
    call.services.documents.remove(records::kPaymentMethods, method.id);
    sendJson(call.res, {{"message", "Método de pago eliminado"}});
}

} // namespace

void registerPaymentMethodRoutes(Router &router)
{
    // All four routes take buildingId and resolve it through adminBuilding, so only administrators
    // of the building reach them.
    router.get("/buildings/{buildingId}/payment-methods", listMethods)
        .post("/buildings/{buildingId}/payment-methods", createMethod)
        .patch("/buildings/{buildingId}/payment-methods/{methodId}", updateMethod)
        .del("/buildings/{buildingId}/payment-methods/{methodId}", deleteMethod);
}

} // namespace kavelo::server
