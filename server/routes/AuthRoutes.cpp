// POST /auth/login, /auth/select-tenant, /auth/refresh, /auth/logout,
// /auth/forgot-password
#include "Routes.h"

#include "Clock.h"
#include "Companies.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "PasswordAttempt.h"
#include "Passwords.h"
#include "RequestContext.h"
#include "RequestTrace.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "TokenService.h"
#include "Users.h"

#include <httplib.h>

#include <algorithm>

namespace kavelo::server {

namespace {

constexpr const char *kBadCredentials = "Credenciales incorrectas";
constexpr std::int64_t kResetSeconds = 15 * 60;

json tokensJson(const IssuedTokens &tokens)
{
    return {{"accessToken", tokens.accessToken}, {"refreshToken", tokens.refreshToken}};
}

// The user behind an e-mail and password, or 401.
User checkCredentials(Database &db, const std::string &email, const std::string &password)
{
    auto user = users::byEmail(db, email);
    // Unknown addresses cost a hash too, so timing does not reveal accounts.
    static const std::string dummy = passwords::hash("not-a-password");
    const bool ok = passwords::verify(password, user ? user->passwordHash : dummy);
    if (!user || !ok || !user->isActive)
        throw HttpError(401, kBadCredentials);
    return *user;
}

void login(Call &call)
{
    const json body = bodyObject(call.req);
    const std::string email = text::trim(requireString(body, "email"));
    const std::string password = requireString(body, "password");
    Database &db = call.services.db;
    std::optional<User> checked;
    throttledPasswordCheck(call, text::lower(email), [&] { checked = checkCredentials(db, email, password); });
    const User user = std::move(*checked);
    trace::noteUser(user.id);
    const std::string header = guards::tenantHeader(call);

    if (user.role == roles::SuperAdmin) {
        // Global access; a named company must at least exist.
        if (!header.empty() && !companies::bySubdomain(db, header))
            throw HttpError(403, guards::kNoCompanyAccess);
        const IssuedTokens tokens = call.services.tokens.startSession(user.id, std::nullopt);
        json out = tokensJson(tokens);
        out["user"] = user.appUserJson(std::nullopt);
        sendJson(call.res, out);
        return;
    }

    const std::vector<Company> mine = companies::ofUser(db, user.id);
    if (mine.empty()) {
        // Switched off in every company he belongs to: like a disabled account.
        if (db.scalar("SELECT count(*) FROM memberships WHERE user_id = ?", {user.id}) > 0)
            throw HttpError(401, kBadCredentials);
        throw HttpError(403, "Tu cuenta no está asociada a ninguna empresa");
    }
    if (!header.empty()) {
        const bool member = std::any_of(mine.begin(), mine.end(), [&](const Company &c) { return c.subdomain == header; });
        if (!member)
            throw HttpError(403, guards::kNoCompanyAccess);
    }

    if (mine.size() == 1) {
        const Company &company = mine.front();
        if (!company.isActive())
            throw HttpError(403, company.status);
        const IssuedTokens tokens = call.services.tokens.startSession(user.id, company.id);
        json out = tokensJson(tokens);
        out["user"] = user.appUserJson(company.id);
        sendJson(call.res, out);
        return;
    }

    // Several companies: the user picks one with /auth/select-tenant; until
    // then the session has no company.
    json options = json::array();
    for (const Company &c : mine)
        options.push_back(c.optionJson());
    const IssuedTokens tokens = call.services.tokens.startSession(user.id, std::nullopt);
    json out = tokensJson(tokens);
    out["user"] = user.appUserJson(std::nullopt);
    out["companies"] = std::move(options);
    sendJson(call.res, out);
}

void selectTenant(Call &call)
{
    // A company is chosen before the password change page shows.
    const RequestContext ctx = guards::authenticate(call, guards::PendingPassword::Allowed);
    const json body = bodyObject(call.req);
    const std::string companyId = requireString(body, "companyId");
    Database &db = call.services.db;
    const auto company = companies::byId(db, companyId);
    if (!company)
        throw HttpError(404, "Empresa no encontrada");
    if (!ctx.isSuperAdmin()) {
        if (!companies::isMember(db, ctx.user.id, company->id))
            throw HttpError(403, guards::kNoCompanyAccess);
        if (!company->isActive())
            throw HttpError(403, company->status);
    }
    const IssuedTokens tokens = call.services.tokens.startSession(ctx.user.id, company->id);
    // The tokens of the session used to choose are replaced by these.
    call.services.tokens.endSession(ctx.session.sessionId);
    json out = tokensJson(tokens);
    out["user"] = ctx.user.appUserJson(company->id);
    out["company"] = company->selectedJson();
    sendJson(call.res, out);
}

void refresh(Call &call)
{
    const json body = bodyObject(call.req);
    const std::string token = requireString(body, "refreshToken");
    const auto tokens = call.services.tokens.rotate(token);
    if (!tokens)
        throw HttpError(401, "Sesión expirada. Inicia sesión nuevamente.");
    sendJson(call.res, tokensJson(*tokens));
}

void logout(Call &call)
{
    // Ends the session of the bearer token, and the one of the refresh token
    // when one is sent (the app sends {"refreshToken": token or null}; an
    // empty body is fine too). Either way its access and refresh tokens stop.
    TokenService &tokens = call.services.tokens;
    if (const auto session = tokens.resolveAccessToken(guards::bearerToken(call)))
        tokens.endSession(session->sessionId);
    if (!call.req.body.empty()) {
        const json body = bodyObject(call.req);
        if (const auto token = optionalString(body, "refreshToken"))
            tokens.revokeRefreshToken(*token);
    }
    sendJson(call.res, {{"message", "Sesión cerrada"}});
}

void forgotPassword(Call &call)
{
    const json body = bodyObject(call.req);
    const std::string email = text::trim(requireString(body, "email"));
    if (email.empty() || email.find('@') == std::string::npos)
        throw HttpError(400, "Ingresa un correo válido");
    Database &db = call.services.db;
    const std::int64_t now = clock::nowEpoch();
    db.transaction([&] {
        db.exec("DELETE FROM password_resets WHERE expires_at <= ?", {now});
        if (const auto user = users::byEmail(db, email); user && user->isActive) {
            // The reset link would carry this token; only its hash is kept.
            // There is no mail delivery in the stand-in backend. A new link
            // replaces the user's earlier one.
            const std::string token = crypto::newToken();
            db.exec("DELETE FROM password_resets WHERE user_id = ?", {user->id});
            db.exec("INSERT INTO password_resets (token_hash, user_id, expires_at) VALUES (?, ?, ?)",
                    {crypto::sha256Hex(token), user->id, now + kResetSeconds});
        }
    });
    // Same answer whether or not the address exists.
    sendJson(call.res, {{"message", "Si el correo está registrado, te enviamos un enlace para restablecer tu "
                                    "contraseña. Es válido por 15 minutos."}});
}

} // namespace

void registerAuthRoutes(Router &router)
{
    router.post("/auth/login", login)
        .post("/auth/select-tenant", selectTenant)
        .post("/auth/refresh", refresh)
        .post("/auth/logout", logout)
        .post("/auth/forgot-password", forgotPassword);
}

} // namespace kavelo::server
