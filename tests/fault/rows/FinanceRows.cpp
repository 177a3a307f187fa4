#include "FaultRow.h"

#include "screens/finance/AdminCuotasScreen.h"
#include "screens/finance/ResidentCuotasScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> financeRows()
{
    return {
        {"cuotas del edificio", Admin, screen<AdminCuotasScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/fees", AdminCuotasScreen::LoadError, ListWithoutId},
        {"mis cuotas", Resident, screen<ResidentCuotasScreen>(), {}, {"load"}, "GET", "/me/fees",
         ResidentCuotasScreen::LoadError, ListWithoutId},
    };
}

} // namespace kavelo::test::fault
