/*
 * Declares the access feature's two fault rows. The visits list is opened for SanIsidro and loads
 * from a building path with * in place of the id; the vehicle sheet, filled with plate, brand and
 * colour, submits to /me/vehicles.
 */
#include "FaultRow.h"

#include "screens/access/AdminVisitasScreen.h"
#include "screens/access/CreateVehicleSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> accessRows()
{
    return {
        {"visitas", Admin, screen<AdminVisitasScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/visits", AdminVisitasScreen::LoadError, PageWithoutId},
        {"registrar vehículo", Resident,
         screen<CreateVehicleSheet>({{"plate", "ABC-123"}, {"brand", "Toyota"}, {"color", "Rojo"}}), {}, {"submit"},
         "POST", "/me/vehicles", CreateVehicleSheet::CreateError, "{}"},
    };
}

} // namespace kavelo::test::fault
