// GET /buildings/{buildingId}/residents (paged, optional "type"),
// POST /buildings/{buildingId}/residents (administrators only)
#include "Routes.h"

#include "Buildings.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Paging.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

// Applies after trimming to each of the four required fields, email and unitId included.
constexpr std::size_t kMaxNameLength = 100;

// Requires an administrator with access to the building. The type filter is optional: absent or
// empty means every type, and any other unknown value gets 400.
void listResidents(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    std::optional<std::string> type;
    if (call.req.has_param("type") && !call.req.get_param_value("type").empty()) {
        type = call.req.get_param_value("type");
        if (!residents::isKnownType(*type))
            throw HttpError(400, "Tipo de residente inválido");
    }
    // Paging is read from the request's query through PageRequest::from, with 20 and 100 passed as
    // its bounds.
    sendJson(call.res, residents::listJson(call.services.db, building.id, type, PageRequest::from(call.req, 20, 100)));
}

// An absent or whitespace-only value gets the message shared by all four fields. A trimmed value
// longer than 100 characters gets a message naming the field. The trimmed text is returned.
std::string requiredText(const json &body, const char *key)
{
    const auto value = optionalString(body, key);
    const std::string trimmed = value ? text::trim(*value) : std::string();
    if (trimmed.empty())
        throw HttpError(400, "Nombre, apellido, correo y unidad son obligatorios");
    if (trimmed.size() > kMaxNameLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return trimmed;
}

void createResident(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    Database &db = call.services.db;
    const Building building = buildings::requireAccess(db, ctx, call.param("buildingId"));
    const json body = bodyObject(call.req);
    NewResident r;
    r.name = requiredText(body, "name");
    r.lastName = requiredText(body, "lastName");
    r.email = text::lower(requiredText(body, "email"));
    r.unitId = requiredText(body, "unitId");
    if (!residents::isEmail(r.email))
        throw HttpError(400, "Correo inválido");
    const auto phone = optionalString(body, "phone");
    // The phone is required. It is trimmed both before the check and before it is stored.
    if (!phone || !residents::isPeruPhone(text::trim(*phone)))
        throw HttpError(400, "Ingresa un celular peruano válido (9 dígitos)");
    r.phone = text::trim(*phone);
    // type defaults to OWNER and then passes the same known-type check as the list filter.
    r.type = optionalString(body, "type").value_or("OWNER");
    if (!residents::isKnownType(r.type))
        throw HttpError(400, "Tipo de residente inválido");

    // prepareCredential runs before and outside the transaction; only the creation itself is
    // inside it.
    residents::prepareCredential(db, r);
    CreatedResident created;
    db.transaction([&] { created = residents::create(db, building.companyId, building.id, r); });
    json answer = {{"id", created.residencyId}, {"userId", created.userId}, {"type", r.type},
                   {"unitId", r.unitId}, {"email", r.email}};
    // Shown to the administrator once; never stored in clear.
    answer["tempPassword"] = created.tempPassword ? json(*created.tempPassword) : json(nullptr);
    sendJson(call.res, answer, 201);
}

} // namespace

void registerResidentRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/residents", listResidents)
        .post("/buildings/{buildingId}/residents", createResident);
}

} // namespace kavelo::server
