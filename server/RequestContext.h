#pragma once
// Who is calling and for which company, plus the guards routes use.
#include "Companies.h"
#include "TokenService.h"
#include "Users.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace kavelo::server {

class Call;

struct RequestContext {
    User user;
    SessionInfo session;
    // The company the request works in: from X-Tenant or the token. None is
    // global access (a super administrator without a company).
    std::optional<Company> tenant;

    bool isSuperAdmin() const { return user.role == roles::SuperAdmin; }
    bool isAdministrator() const { return roles::isAdministrator(user.role); }
};

namespace guards {

inline constexpr const char *kNoCompanyAccess = "No tienes acceso a esta empresa";
inline constexpr const char *kPasswordChangeFirst = "Debes cambiar tu contraseña antes de continuar";

// Until an account that must change its password has done so, only the
// routes of that change (and of signing out) serve it; the others answer 403
// kPasswordChangeFirst.
enum class PendingPassword { Refused, Allowed };

// The X-Tenant header, trimmed and lower-cased ("" when absent).
std::string tenantHeader(const Call &call);
// The token of "Authorization: Bearer ..." ("" when absent).
std::string bearerToken(const Call &call);

// The bearer token's user and session only; no company checks (401 when the
// token is missing, unknown or expired, or the account is disabled).
RequestContext authenticate(const Call &call, PendingPassword pending = PendingPassword::Refused);

// authenticate(), then the company: X-Tenant must name the token's company
// (403 otherwise; a super administrator without a company may name any), a
// company that is not ACTIVE answers 403 {"message": its status}, and one
// that has switched off the module of the route answers 403
// modules::offMessage (FeatureModules.h).
RequestContext session(const Call &call, PendingPassword pending = PendingPassword::Refused);

// 403 unless the caller is COMPANY_ADMIN, BUILDING_ADMIN or SUPER_ADMIN.
void requireAdministrator(const RequestContext &ctx);
void requireRole(const RequestContext &ctx, std::initializer_list<const char *> allowed);
// The request's company; 403 when the request has none.
const Company &requireCompany(const RequestContext &ctx);
// 404 unless a record of companyId is visible to the request: same company,
// or global access.
void requireVisible(const RequestContext &ctx, const std::string &companyId);

} // namespace guards

} // namespace kavelo::server
