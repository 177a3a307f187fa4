/*
 * Declares the parcels feature's three rows: the admin and reception lists, both for SanIsidro,
 * and the resident's own parcels, each loaded with "load".
 */
#include "FaultRow.h"

#include "screens/parcels/AdminPaquetesScreen.h"
#include "screens/parcels/ReceptionPaquetesScreen.h"
#include "screens/parcels/ResidentPaquetesScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> parcelRows()
{
    // The admin and reception rows queue their fault on the same GET path, so each screen is
    // checked against the same endpoint's failures.
    return {
        {"paquetes del edificio", Admin, screen<AdminPaquetesScreen>({{"buildingId", SanIsidro}}), {}, {"load"},
         "GET", "/buildings/*/parcels", AdminPaquetesScreen::LoadError, PageWithoutId},
        {"paquetes en recepción", Admin, screen<ReceptionPaquetesScreen>({{"buildingId", SanIsidro}}), {}, {"load"},
         "GET", "/buildings/*/parcels", ReceptionPaquetesScreen::LoadError, PageWithoutId},
        {"mis paquetes", Resident, screen<ResidentPaquetesScreen>(), {}, {"load"}, "GET", "/me/parcels",
         ResidentPaquetesScreen::LoadError, ListWithoutId},
    };
}

} // namespace kavelo::test::fault
