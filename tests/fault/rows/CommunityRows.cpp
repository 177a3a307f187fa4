#include "FaultRow.h"

#include "screens/community/AdminReclamosScreen.h"
#include "screens/community/CreateClaimSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> communityRows()
{
    return {
        {"reclamos", Admin, screen<AdminReclamosScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/claims", AdminReclamosScreen::LoadError, PageWithoutId},
        {"nuevo reclamo", Resident,
         screen<CreateClaimSheet>({{"title", "Fuga en el baño"}, {"description", "Gotea desde ayer"}}), {}, {"submit"},
         "POST", "/me/claims", CreateClaimSheet::SendError},
    };
}

} // namespace kavelo::test::fault
