// The company's staff accounts (administrators only):
// GET /users (bare list), POST /users, PATCH /users/{userId}/toggle.
// A building administrator cannot create or switch company administrators.
// One limited to his buildings lists the staff assigned to them (plus the
// providers that are assigned to no building: claims are given to them) and
// switches only the staff of his buildings. A switch changes the account's
// access to the caller's company only.
#include "Routes.h"

#include "Buildings.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Passwords.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "Users.h"

namespace kavelo::server {

namespace {

constexpr std::size_t kMinPasswordLength = 8;
constexpr std::size_t kMaxPasswordLength = 128;
constexpr std::size_t kMaxNameLength = 100;
constexpr const char *kMissingFields = "Completa todos los campos (contraseña mínimo 8 caracteres)";

bool isStaffRole(const std::string &role)
{
    return role == roles::Reception || role == roles::BuildingAdmin || role == roles::CompanyAdmin
        || role == roles::Provider;
}

// Only a company administrator (or the platform) manages company administrators.
void requireMayManage(const RequestContext &ctx, const std::string &role)
{
    if (role == roles::CompanyAdmin && ctx.user.role == roles::BuildingAdmin)
        throw HttpError(403, "No tienes permiso para esta acción");
}

json rowJson(const DbRow &row)
{
    const auto phone = row.optText("phone");
    return {{"id", row.text("id")},       {"name", row.text("name")},
            {"lastName", row.text("last_name")}, {"email", row.text("email")},
            {"phone", phone ? json(*phone) : json(nullptr)}, {"role", row.text("role")},
            {"isActive", row.integer("is_active") != 0}, {"createdAt", row.text("created_at")}};
}

constexpr const char *kStaffSelect =
    "SELECT u.id, u.name, u.last_name, u.email, u.phone, u.role, u.is_active AND m.is_active AS is_active,"
    " u.created_at FROM users u JOIN memberships m ON m.user_id = u.id"
    " WHERE m.company_id = ? AND u.role IN ('COMPANY_ADMIN', 'BUILDING_ADMIN', 'RECEPTION', 'PROVIDER')";

// Staff assigned to one of the caller's buildings (? = the caller).
constexpr const char *kInCallersBuildings =
    "u.id IN (SELECT s.user_id FROM building_staff s"
    " JOIN building_staff mine ON mine.building_id = s.building_id WHERE mine.user_id = ?)";

void listUsers(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Company &company = guards::requireCompany(ctx);
    Database &db = call.services.db;
    std::string sql = kStaffSelect;
    Database::Params params{company.id};
    if (buildings::restrictedToAssignments(db, ctx)) {
        sql += std::string(" AND (") + kInCallersBuildings
            + " OR (u.role = 'PROVIDER' AND u.id NOT IN (SELECT user_id FROM building_staff)))";
        params.push_back(ctx.user.id);
    }
    json list = json::array();
    for (const auto &row : db.query(sql + " ORDER BY u.created_at, u.last_name, u.name, u.id", params))
        list.push_back(rowJson(row));
    sendJson(call.res, list);
}

std::string requiredText(const json &body, const char *key)
{
    const auto value = optionalString(body, key);
    const std::string trimmed = value ? text::trim(*value) : std::string();
    if (trimmed.empty())
        throw HttpError(400, kMissingFields);
    if (trimmed.size() > kMaxNameLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return trimmed;
}

void createUser(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Company &company = guards::requireCompany(ctx);
    const json body = bodyObject(call.req);
    User u;
    u.name = requiredText(body, "name");
    u.lastName = requiredText(body, "lastName");
    u.email = text::lower(requiredText(body, "email"));
    if (!residents::isEmail(u.email))
        throw HttpError(400, "Correo inválido");
    const auto password = optionalString(body, "password");
    if (!password || password->size() < kMinPasswordLength)
        throw HttpError(400, kMissingFields);
    if (password->size() > kMaxPasswordLength)
        throw HttpError(400, "La contraseña es demasiado larga");
    const auto phone = optionalString(body, "phone");
    if (!phone || !residents::isPeruPhone(text::trim(*phone)))
        throw HttpError(400, "Ingresa un celular peruano válido (9 dígitos)");
    u.phone = text::trim(*phone);
    u.role = optionalString(body, "role").value_or(roles::Reception);
    if (!isStaffRole(u.role))
        throw HttpError(400, "Rol inválido");
    requireMayManage(ctx, u.role);
    u.id = crypto::newId("usr");
    u.passwordHash = passwords::hash(*password);
    // The password was chosen by the administrator: the person sets his own.
    u.mustChangePassword = true;

    Database &db = call.services.db;
    db.transaction([&] {
        // The same answer wherever the address is registered, so that an
        // administrator does not learn which company holds it.
        if (users::byEmail(db, u.email))
            throw HttpError(409, users::kAddressRefused);
        users::insert(db, u);
        users::addMembership(db, u.id, company.id);
        // Staff made by a building administrator limited to his buildings works there too.
        if (u.role != roles::CompanyAdmin && buildings::restrictedToAssignments(db, ctx))
            db.exec("INSERT INTO building_staff (user_id, building_id)"
                    " SELECT ?, building_id FROM building_staff WHERE user_id = ?",
                    {u.id, ctx.user.id});
    });
    const auto row = db.queryOne(std::string(kStaffSelect) + " AND u.id = ?", {company.id, u.id});
    sendJson(call.res, rowJson(*row), 201);
}

void toggleUser(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Company &company = guards::requireCompany(ctx);
    const std::string &userId = call.param("userId");
    if (userId == ctx.user.id)
        throw HttpError(400, "No puedes desactivar tu propia cuenta");
    Database &db = call.services.db;
    std::optional<DbRow> row;
    db.transaction([&] {
        const auto before = db.queryOne(std::string(kStaffSelect) + " AND u.id = ?", {company.id, userId});
        if (!before)
            throw HttpError(404, "Usuario no encontrado");
        requireMayManage(ctx, before->text("role"));
        if (buildings::restrictedToAssignments(db, ctx)
            && db.scalar(std::string("SELECT count(*) FROM users u WHERE u.id = ? AND ") + kInCallersBuildings,
                         {userId, ctx.user.id})
                == 0)
            throw HttpError(403, "No tienes permiso para esta acción");
        const bool nowActive = before->integer("is_active") == 0;
        db.exec("UPDATE memberships SET is_active = ? WHERE user_id = ? AND company_id = ?",
                {std::int64_t(nowActive), userId, company.id});
        // Switched off here, the account's sessions in this company end at
        // once; those in his other companies go on.
        if (!nowActive)
            db.exec("DELETE FROM sessions WHERE user_id = ? AND company_id = ?", {userId, company.id});
        row = db.queryOne(std::string(kStaffSelect) + " AND u.id = ?", {company.id, userId});
    });
    sendJson(call.res, rowJson(*row));
}

} // namespace

void registerStaffRoutes(Router &router)
{
    router.get("/users", listUsers).post("/users", createUser).patch("/users/{userId}/toggle", toggleUser);
}

} // namespace kavelo::server
