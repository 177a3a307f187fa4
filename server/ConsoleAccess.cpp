/*
 * Validates the session first and then the SUPER_ADMIN role, handing back the caller's context.
 */
#include "ConsoleAccess.h"

#include "Users.h"

namespace kavelo::server::console {

RequestContext requireSuperAdmin(const Call &call)
{
    RequestContext ctx = guards::session(call);
    guards::requireRole(ctx, {roles::SuperAdmin});
    return ctx;
}

} // namespace kavelo::server::console
