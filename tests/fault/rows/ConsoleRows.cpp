/*
 * Declares the console feature's two rows, both run as SuperAdmin: the companies list, loaded with
 * no properties, and the broadcast screen filled with a title and body.
 */
#include "FaultRow.h"

#include "screens/console/SuperAdminBroadcastScreen.h"
#include "screens/console/SuperAdminEmpresasScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> consoleRows()
{
    // The broadcast row's act list invokes send and then confirm, in that order, so the POST to
    // /superadmin/broadcast is only expected after both steps.
    return {
        {"empresas", SuperAdmin, screen<SuperAdminEmpresasScreen>(), {}, {"load"}, "GET", "/superadmin/companies",
         SuperAdminEmpresasScreen::LoadError, ListWithoutId},
        {"aviso a todos", SuperAdmin,
         screen<SuperAdminBroadcastScreen>({{"title", "Mantenimiento"}, {"body", "El sistema se detiene a las 2."}}), {},
         {"send", "confirm"}, "POST", "/superadmin/broadcast", SuperAdminBroadcastScreen::SendError},
    };
}

} // namespace kavelo::test::fault
