#pragma once
// The guard of the platform console's routes.
#include "RequestContext.h"

namespace kavelo::server::console {

// The caller's context; 401 without a valid session, 403 unless SUPER_ADMIN.
RequestContext requireSuperAdmin(const Call &call);

} // namespace kavelo::server::console
