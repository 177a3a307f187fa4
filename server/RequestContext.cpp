/*
 * Guards that turn a request into an authenticated RequestContext and then check what it may
 * reach. authenticate resolves the bearer token to a session and an active user. session builds on
 * that result and picks the tenant company from the token's company or, without one, from the
 * X-Tenant header for a super-admin. It then refuses blocked companies and switched-off modules.
 * The require* helpers run on the resulting context, and every refusal is an HttpError with 401,
 * 403 or 404.
 */
#include "RequestContext.h"

#include "FeatureModules.h"
#include "HttpError.h"
#include "RequestTrace.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"

#include <httplib.h>


namespace kavelo::server::guards {

namespace {

std::string bearerOf(const httplib::Request &req)
{
    const std::string header = req.get_header_value("Authorization");
    static const std::string prefix = "Bearer ";
    // The prefix match is case-sensitive and needs at least one character after "Bearer ", so
    // "Bearer " alone or "bearer x" yields an empty token.
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0)
        return {};
    return header.substr(prefix.size());
}

std::string normalisedTenantHeader(const httplib::Request &req)
{
    // Trimmed and lowercased, so " ABC " and "abc" name the same subdomain.
    return text::lower(text::trim(req.get_header_value("X-Tenant")));
}

} // namespace

std::string tenantHeader(const Call &call)
{
    return normalisedTenantHeader(call.req);
}

std::string bearerToken(const Call &call)
{
    return bearerOf(call.req);
}


RequestContext authenticate(const Call &call, PendingPassword pending)
{
    const std::string token = bearerOf(call.req);
    if (token.empty())
        throw HttpError(401, "No autenticado");
    // Unknown and expired tokens get the same 401 text.
    auto session = call.services.tokens.resolveAccessToken(token);
    if (!session)
        throw HttpError(401, "Token inválido o expirado");
    auto user = users::byId(call.services.db, session->userId);
    if (!user || !user->isActive)
        throw HttpError(401, "Cuenta desactivada");
    // A pending password change blocks the request only under PendingPassword::Refused; other
    // values let such a user through.
    if (user->mustChangePassword && pending == PendingPassword::Refused)
        throw HttpError(403, kPasswordChangeFirst);
    // The user is noted on the trace only after every check has passed.
    trace::noteUser(user->id);
    RequestContext ctx;
    ctx.user = std::move(*user);
    ctx.session = std::move(*session);
    return ctx;
}

RequestContext session(const Call &call, PendingPassword pending)
{
    RequestContext ctx = authenticate(call, pending);
    Database &db = call.services.db;
    const std::string header = normalisedTenantHeader(call.req);

    // A token bound to a company fixes the tenant, and the header may only repeat that company's
    // subdomain or be absent. A company id that no longer resolves is answered like a bad token
    // with a 401.
    if (ctx.session.companyId) {
        ctx.tenant = companies::byId(db, *ctx.session.companyId);
        if (!ctx.tenant)
            throw HttpError(401, "Token inválido o expirado");
        if (!header.empty() && header != ctx.tenant->subdomain)
            throw HttpError(403, kNoCompanyAccess);
    } else if (!header.empty()) {
        // Without a company in the token only global access may pick one.
        if (!ctx.isSuperAdmin())
            throw HttpError(403, kNoCompanyAccess);
        ctx.tenant = companies::bySubdomain(db, header);
        if (!ctx.tenant)
            throw HttpError(403, kNoCompanyAccess);
    }

    if (ctx.tenant)
        trace::noteCompany(ctx.tenant->id);
    // The platform administrator still reaches a blocked company; its own
    // users get the block code.
    if (ctx.tenant && !ctx.tenant->isActive() && !ctx.isSuperAdmin())
        throw HttpError(403, ctx.tenant->status);
    // So are a company's users from the routes of a module it has switched off.
    if (ctx.tenant && call.module() && !modules::isOn(*ctx.tenant, call.module()) && !ctx.isSuperAdmin())
        throw HttpError(403, modules::offMessage(call.module()));
    return ctx;
}

void requireAdministrator(const RequestContext &ctx)
{
    if (!ctx.isAdministrator())
        throw HttpError(403, "No tienes permiso para esta acción");
}

void requireRole(const RequestContext &ctx, std::initializer_list<const char *> allowed)
{
    for (const char *role : allowed) {
        // Exact, case-sensitive comparison with each allowed role; an empty list always throws.
        if (ctx.user.role == role)
            return;
    }
    throw HttpError(403, "No tienes permiso para esta acción");
}

const Company &requireCompany(const RequestContext &ctx)
{
    if (!ctx.tenant)
        throw HttpError(403, "Selecciona una empresa");
    return *ctx.tenant;
}

void requireVisible(const RequestContext &ctx, const std::string &companyId)
{
    // With a tenant, the record's company must be that tenant; without one, only a super-admin
    // passes. Any other caller gets a 404, the same answer as for a missing record.
    if (ctx.tenant ? ctx.tenant->id == companyId : ctx.isSuperAdmin())
        return;
    throw HttpError(404, "No encontrado");
}

} // namespace kavelo::server::guards
