/*
 * Declares the finance feature's four rows: fees, services and the account statement for SanIsidro
 * as Admin, and the resident's own fees. Every one is a GET that loads on "load" and must show its
 * screen's LoadError.
 */
#include "FaultRow.h"

#include "screens/finance/AdminCuentasPorCobrarScreen.h"
#include "screens/finance/AdminCuotasScreen.h"
#include "screens/finance/AdminServiciosScreen.h"
#include "screens/finance/ResidentCuotasScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> financeRows()
{
    // All four end with ListWithoutId, so each also gets the missing-key case; the
    // account-statement path extends the fees path with a further segment.
    return {
        {"cuotas del edificio", Admin, screen<AdminCuotasScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/fees", AdminCuotasScreen::LoadError, ListWithoutId},
        {"mis cuotas", Resident, screen<ResidentCuotasScreen>(), {}, {"load"}, "GET", "/me/fees",
         ResidentCuotasScreen::LoadError, ListWithoutId},
        {"servicios", Admin, screen<AdminServiciosScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/services", AdminServiciosScreen::LoadError, ListWithoutId},
        {"cuentas por cobrar", Admin, screen<AdminCuentasPorCobrarScreen>({{"buildingId", SanIsidro}}), {}, {"load"},
         "GET", "/buildings/*/fees/account-statement", AdminCuentasPorCobrarScreen::LoadError, ListWithoutId},
    };
}

} // namespace kavelo::test::fault
