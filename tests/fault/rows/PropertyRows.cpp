/*
 * Declares the property feature's two rows: the buildings list, opened with no properties, and the
 * building sheet filled with name and address, both on /buildings (GET for the list, POST for the
 * sheet).
 */
#include "FaultRow.h"

#include "screens/property/AdminEdificiosScreen.h"
#include "screens/property/CreateBuildingSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> propertyRows()
{
    return {
        {"edificios", Admin, screen<AdminEdificiosScreen>(), {}, {"load"}, "GET", "/buildings",
         AdminEdificiosScreen::LoadError, PageWithoutId},
        {"crear edificio", Admin, screen<CreateBuildingSheet>({{"name", "Torre Norte"}, {"address", "Av. Arequipa 100"}}),
         {}, {"submit"}, "POST", "/buildings", CreateBuildingSheet::CreateError},
    };
}

} // namespace kavelo::test::fault
