#include "FaultRow.h"

#include "screens/settings/AdminAuditoriaScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> settingsRows()
{
    return {
        {"auditoría", Admin, screen<AdminAuditoriaScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/audit-log*", AdminAuditoriaScreen::LoadError, PageWithoutId},
    };
}

} // namespace kavelo::test::fault
