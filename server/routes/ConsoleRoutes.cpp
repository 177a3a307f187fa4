// The platform console's companies and figures (SUPER_ADMIN only):
//   GET /superadmin/stats;
//   GET/POST /superadmin/companies, PUT /superadmin/companies/{companyId},
//   PATCH /superadmin/companies/{companyId}/status and .../features.
// A new company gets its first administrator and its buildings with their
// floors; a status other than ACTIVE blocks its users' next request.
#include "Routes.h"

#include "Clock.h"
#include "Companies.h"
#include "ConsoleAccess.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Passwords.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "Users.h"

#include <httplib.h>

#include <regex>

namespace kavelo::server {

namespace {

constexpr std::size_t kMaxNameLength = 200;
constexpr std::size_t kMaxNoteLength = 500;
// The bounds 20 and 100 and the minimum of 8 are repeated in the error texts in readNewCompany, so
// a change here needs the message changed too.
constexpr std::int64_t kMaxBuildings = 20;
constexpr std::int64_t kMaxFloors = 100;
constexpr std::size_t kMinPasswordLength = 8;

json nullable(const std::optional<std::string> &value)
{
    return value ? json(*value) : json(nullptr);
}

// An absent value is bound as SQL NULL, not as an empty string.
DbValue dbText(const std::optional<std::string> &value)
{
    return value ? DbValue(*value) : DbValue(nullptr);
}

// A company as the console lists it, with its contact data and counts.
json companyJson(Database &db, const Company &c)
{
    // Contact data and creation time are read from the companies table with a second query on top
    // of what Company carries.
    const auto row = db.queryOne("SELECT email, phone, tax_id, custom_domain, created_at FROM companies WHERE id = ?",
                                 {c.id});
    json out = c.tenantInfoJson();
    out["email"] = nullable(row->optText("email"));
    out["phone"] = nullable(row->optText("phone"));
    out["taxId"] = nullable(row->optText("tax_id"));
    out["customDomain"] = nullable(row->optText("custom_domain"));
    out["createdAt"] = row->text("created_at");
    // "users" counts only active memberships in this company, while "buildings" counts every
    // building row.
    out["_count"] = {
        {"buildings", db.scalar("SELECT count(*) FROM buildings WHERE company_id = ?", {c.id})},
        {"users", db.scalar("SELECT count(*) FROM memberships WHERE company_id = ? AND is_active = 1", {c.id})},
    };
    return out;
}

Company requireCompany(Database &db, const std::string &id)
{
    auto company = companies::byId(db, id);
    if (!company)
        throw HttpError(404, "Empresa no encontrada");
    return std::move(*company);
}

bool isSubdomain(const std::string &value)
{
    // Accepts 1 to 63 characters of lowercase letters, digits and hyphens, with no hyphen first or
    // last. So "a" and "a-b" pass, and "-ab" and "ab-" fail.
    static const std::regex pattern("^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$");
    return std::regex_match(value, pattern);
}

bool isDomain(const std::string &value)
{
    // Needs at least one label ending in a dot before a top-level part of 2 to 63 letters. So a
    // bare name without a dot fails, and so does anything over 253 characters.
    static const std::regex pattern(R"(^([a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?\.)+[a-z]{2,63}$)");
    return value.size() <= 253 && std::regex_match(value, pattern);
}

bool isPhoneText(const std::string &value)
{
    // An optional plus, then a digit, then 5 to 19 digits or spaces. That makes 6 to 20 characters
    // after the plus.
    static const std::regex pattern(R"(^\+?[0-9][0-9 ]{5,19}$)");
    return std::regex_match(value, pattern);
}

std::string requiredPlan(const json &body)
{
    // A missing plan means BASIC, so a PUT without a plan sets the company to BASIC.
    const std::string plan = optionalString(body, "plan").value_or("BASIC");
    if (!isKnownPlan(plan))
        throw HttpError(400, "Plan inválido");
    return plan;
}

// ---- figures ----

void stats(Call &call)
{
    console::requireSuperAdmin(call);
    Database &db = call.services.db;
    // "users" counts every user row on the platform, unlike the per-company active memberships in
    // companyJson.
    sendJson(call.res, {
                           {"companies", db.scalar("SELECT count(*) FROM companies")},
                           {"activeCompanies", db.scalar("SELECT count(*) FROM companies WHERE status = 'ACTIVE'")},
                           {"buildings", db.scalar("SELECT count(*) FROM buildings")},
                           {"users", db.scalar("SELECT count(*) FROM users")},
                       });
}

// ---- companies ----

void listCompanies(Call &call)
{
    console::requireSuperAdmin(call);
    Database &db = call.services.db;
    json list = json::array();
    for (const Company &c : companies::all(db))
        list.push_back(companyJson(db, c));
    sendJson(call.res, list);
}

// The validated body of a company creation. Defaults are applied when the fields are absent.
struct NewCompany {
    std::string name;
    std::string subdomain;
    std::string email;
    std::string adminEmail;
    std::string adminPhone;
    std::string phone;
    std::optional<std::string> taxId;
    std::string plan;
    std::string type;
    std::int64_t buildingCount = 1;
    std::int64_t floorsPerBuilding = 10;
    // The administrator's password as chosen, or a temporary one answered once.
    std::optional<std::string> adminPassword;
};

// The checks run in order, and the first one that fails answers 400. Nothing is written before the
// body passes all of them.
NewCompany readNewCompany(const json &body)
{
    NewCompany c;
    const auto name = optionalText(body, "name", kMaxNameLength);
    const auto subdomain = optionalText(body, "subdomain", 63);
    const auto email = optionalText(body, "email", 254);
    if (!name || !subdomain || !email)
        throw HttpError(400, "Nombre, subdominio y correo son obligatorios");
    c.name = *name;
    // The subdomain is lowercased before the pattern check, so "MiEdificio" is stored as
    // "miedificio" and passes.
    c.subdomain = text::lower(*subdomain);
    if (!isSubdomain(c.subdomain))
        throw HttpError(400, "Subdominio inválido: usa minúsculas, números y guiones");
    c.email = text::lower(*email);
    if (!residents::isEmail(c.email))
        throw HttpError(400, "Correo de contacto inválido");
    // Without an adminEmail the administrator signs in with the contact email, lowercased like it.
    c.adminEmail = text::lower(optionalText(body, "adminEmail", 254).value_or(c.email));
    if (!residents::isEmail(c.adminEmail))
        throw HttpError(400, "Correo del administrador inválido");
    // Absent phones become empty strings before the check. Whether they may be left out depends on
    // what residents::isPeruPhone accepts for an empty string.
    c.adminPhone = optionalText(body, "adminPhone", 20).value_or("");
    c.phone = optionalText(body, "phone", 20).value_or("");
    if (!residents::isPeruPhone(c.adminPhone) || !residents::isPeruPhone(c.phone))
        throw HttpError(400, "El celular de contacto y el del administrador deben ser celulares peruanos");
    c.taxId = optionalText(body, "taxId", 30);
    c.plan = requiredPlan(body);
    c.type = optionalString(body, "type").value_or("BUILDING");
    if (c.type != "BUILDING" && c.type != "CONDO")
        throw HttpError(400, "Tipo de propiedad inválido");
    c.buildingCount = optionalInteger(body, "buildingCount", 1, kMaxBuildings,
                                      "El número de edificios debe ser un entero entre 1 y 20")
                          .value_or(1);
    c.floorsPerBuilding = optionalInteger(body, "floorsPerBuilding", 1, kMaxFloors,
                                          "Los pisos por edificio deben ser un entero entre 1 y 100")
                              .value_or(10);
    // Not trimmed inside: a password is taken as typed, minus outer blanks.
    c.adminPassword = optionalText(body, "adminPassword", 200);
    // The length is counted in bytes, so each accented character counts more than once toward the
    // 8.
    if (c.adminPassword && c.adminPassword->size() < kMinPasswordLength)
        throw HttpError(400, "La contraseña del administrador debe tener al menos 8 caracteres");
    return c;
}

void createCompany(Call &call)
{
    console::requireSuperAdmin(call);
    const NewCompany input = readNewCompany(bodyObject(call.req));
    Database &db = call.services.db;

    // Hashing is slow on purpose: done before the database is held.
    std::optional<std::string> temporary;
    std::string passwordHash;
    if (input.adminPassword) {
        passwordHash = passwords::hash(*input.adminPassword);
    } else {
        // With no chosen password, a generated one is kept in plain text only to answer it once.
        // mustChangePassword is then set below.
        TemporaryCredential credential = residents::newCredential();
        temporary = std::move(credential.password);
        passwordHash = std::move(credential.hash);
    }

    Company company;
    company.id = crypto::newId("cmp");
    company.subdomain = input.subdomain;
    company.name = input.name;
    company.plan = input.plan;
    company.type = input.type;
    company.status = "ACTIVE";
    // The new company's modules start as its plan's defaults.
    company.features = planFeatures(input.plan);

    // Both uniqueness checks run before any insert, so a 409 is thrown before this transaction has
    // written anything.
    db.transaction([&] {
        if (companies::bySubdomain(db, input.subdomain))
            throw HttpError(409, "El subdominio ya está en uso");
        if (users::byEmail(db, input.adminEmail))
            throw HttpError(409, "Ya existe una cuenta con el correo del administrador");
        companies::insert(db, company);
        // Email, phone and tax id are not set on Company here, so they are written by a second
        // statement inside the same transaction.
        db.exec("UPDATE companies SET email = ?, phone = ?, tax_id = ? WHERE id = ?",
                {input.email, input.phone, dbText(input.taxId), company.id});

        User admin;
        admin.id = crypto::newId("usr");
        admin.email = input.adminEmail;
        admin.passwordHash = passwordHash;
        // The administrator is named "Administrador" with the company name as last name, and the
        // chosen phone is kept.
        admin.name = "Administrador";
        admin.lastName = input.name;
        admin.phone = input.adminPhone;
        admin.role = roles::CompanyAdmin;
        admin.mustChangePassword = temporary.has_value();
        users::insert(db, admin);
        users::addMembership(db, admin.id, company.id);

        // With buildingCount 3 and name "Sol", the buildings are "Sol - Edificio 1" to "Sol -
        // Edificio 3". With 1, the building takes the company's name. Each building gets floors
        // numbered from 1 to floorsPerBuilding, so at most 20 × 100 = 2000 floor rows.
        for (std::int64_t b = 1; b <= input.buildingCount; ++b) {
            const std::string buildingId = crypto::newId("bld");
            const std::string buildingName =
                input.buildingCount == 1 ? input.name : input.name + " - Edificio " + std::to_string(b);
            db.exec("INSERT INTO buildings (id, company_id, name, address, total_floors, created_at)"
                    " VALUES (?, ?, ?, '', ?, ?)",
                    {buildingId, company.id, buildingName, input.floorsPerBuilding, clock::nowIso()});
            for (std::int64_t f = 1; f <= input.floorsPerBuilding; ++f)
                db.exec("INSERT INTO floors (id, building_id, tower_id, number) VALUES (?, ?, NULL, ?)",
                        {crypto::newId("flr"), buildingId, f});
        }
    });

    // The company is read back after the transaction so the answer shows the stored rows and
    // counts.
    json out = companyJson(db, *companies::byId(db, company.id));
    out["adminEmail"] = input.adminEmail;
    if (temporary)
        out["temporaryPassword"] = *temporary;
    sendJson(call.res, out, 201);
}

void updateCompany(Call &call)
{
    console::requireSuperAdmin(call);
    const json body = bodyObject(call.req);
    const auto name = optionalText(body, "name", kMaxNameLength);
    // The name is required on every update, and a missing plan falls back to BASIC, so a PUT must
    // send both to keep them.
    if (!name)
        throw HttpError(400, "El nombre no puede estar vacío");
    const std::string plan = requiredPlan(body);
    // An absent phone or custom domain leaves the stored value as it is, so this route cannot
    // clear them.
    const auto phone = optionalText(body, "phone", 20);
    if (phone && !isPhoneText(*phone))
        throw HttpError(400, "Teléfono inválido");
    auto customDomain = optionalText(body, "customDomain", 253);
    if (customDomain) {
        customDomain = text::lower(*customDomain);
        if (!isDomain(*customDomain))
            throw HttpError(400, "Dominio personalizado inválido");
    }

    Database &db = call.services.db;
    db.transaction([&] {
        // The company is looked up inside the transaction, so an unknown id answers 404 before
        // anything is updated.
        const Company company = requireCompany(db, call.param("companyId"));
        db.exec("UPDATE companies SET name = ?, plan = ? WHERE id = ?", {*name, plan, company.id});
        if (phone)
            db.exec("UPDATE companies SET phone = ? WHERE id = ?", {*phone, company.id});
        if (customDomain)
            db.exec("UPDATE companies SET custom_domain = ? WHERE id = ?", {*customDomain, company.id});
        // Features change only when the plan changes. Then every key of the new plan's defaults is
        // overwritten, undoing manual toggles of those modules.
        if (plan != company.plan) {
            // A new plan brings its own modules; keys outside the known
            // modules stay as they were.
            json features = company.features;
            const json defaults = planFeatures(plan);
            for (const auto &[key, value] : defaults.items())
                features[key] = value;
            companies::updateFeatures(db, company.id, features);
        }
    });
    sendJson(call.res, companyJson(db, *companies::byId(db, call.param("companyId"))));
}

void changeStatus(Call &call)
{
    console::requireSuperAdmin(call);
    const json body = bodyObject(call.req);
    const std::string status = requireString(body, "status");
    if (!isKnownCompanyStatus(status))
        throw HttpError(400, "Estado inválido");
    // An absent note is passed on as nullopt to updateStatus.
    const auto note = optionalText(body, "blockNote", kMaxNoteLength);

    Database &db = call.services.db;
    db.transaction([&] {
        const Company company = requireCompany(db, call.param("companyId"));
        companies::updateStatus(db, company.id, status, note);
    });
    sendJson(call.res, companyJson(db, *companies::byId(db, call.param("companyId"))));
}

void changeFeatures(Call &call)
{
    console::requireSuperAdmin(call);
    const json body = bodyObject(call.req);
    Database &db = call.services.db;
    db.transaction([&] {
        const Company company = requireCompany(db, call.param("companyId"));
        const auto &known = featureKeys();
        json features = company.features;
        for (const auto &[key, value] : body.items()) {
            const bool isKnown = std::find(known.begin(), known.end(), key) != known.end();
            // Only keys from featureKeys or keys the company already has are accepted. A bad key
            // or a non-boolean value throws before updateFeatures, so a partly valid body writes
            // nothing.
            if (!isKnown && !company.features.contains(key))
                throw HttpError(400, "Funcionalidad desconocida: " + key);
            if (!value.is_boolean())
                throw HttpError(400, "El valor de \"" + key + "\" debe ser verdadero o falso");
            // Only the keys in the body change. Every other key keeps its stored value.
            features[key] = value;
        }
        companies::updateFeatures(db, company.id, features);
    });
    sendJson(call.res, companyJson(db, *companies::byId(db, call.param("companyId"))));
}

} // namespace

void registerConsoleRoutes(Router &router)
{
    router.get("/superadmin/stats", stats)
        .get("/superadmin/companies", listCompanies)
        .post("/superadmin/companies", createCompany)
        .put("/superadmin/companies/{companyId}", updateCompany)
        .patch("/superadmin/companies/{companyId}/status", changeStatus)
        .patch("/superadmin/companies/{companyId}/features", changeFeatures);
}

} // namespace kavelo::server
