/*
 * Declares the community feature's five fault rows: two admin screens opened for SanIsidro
 * (claims, assemblies) and three resident ones (new claim, own assemblies, agenda). Each names the
 * screen's error constant as the message the matrix expects to see.
 */
#include "FaultRow.h"

#include "screens/community/AdminAsambleasScreen.h"
#include "screens/community/AdminReclamosScreen.h"
#include "screens/community/ResidentAgendaScreen.h"
#include "screens/community/ResidentAsambleasScreen.h"
#include "screens/community/CreateClaimSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> communityRows()
{
    // The agenda path ends in *, so its fault pattern also covers whatever follows /me/agenda; the
    // claims row ends with PageWithoutId, the list rows with ListWithoutId, and the claim sheet
    // gives no missing-key body.
    return {
        {"reclamos", Admin, screen<AdminReclamosScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/claims", AdminReclamosScreen::LoadError, PageWithoutId},
        {"nuevo reclamo", Resident,
         screen<CreateClaimSheet>({{"title", "Fuga en el baño"}, {"description", "Gotea desde ayer"}}), {}, {"submit"},
         "POST", "/me/claims", CreateClaimSheet::SendError},
        {"asambleas del edificio", Admin, screen<AdminAsambleasScreen>({{"buildingId", SanIsidro}}), {}, {"load"},
         "GET", "/buildings/*/assemblies", AdminAsambleasScreen::LoadError, ListWithoutId},
        {"mis asambleas", Resident, screen<ResidentAsambleasScreen>(), {}, {"load"}, "GET", "/me/assemblies",
         ResidentAsambleasScreen::LoadError, ListWithoutId},
        {"mi agenda", Resident, screen<ResidentAgendaScreen>(), {}, {"load"}, "GET", "/me/agenda*",
         ResidentAgendaScreen::LoadError, ListWithoutId},
    };
}

} // namespace kavelo::test::fault
