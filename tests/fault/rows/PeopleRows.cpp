/*
 * Declares the people feature's two rows: the residents list for SanIsidro and the create-resident
 * sheet filled with name, last name, email and phone.
 */
#include "FaultRow.h"

#include "screens/people/AdminResidentesScreen.h"
#include "screens/people/CreateResidentSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> peopleRows()
{
    // The create row's prepare step loadUnits runs before any fault is queued, so its request
    // succeeds and only the later submit meets the fault.
    return {
        {"residentes", Admin, screen<AdminResidentesScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/residents", AdminResidentesScreen::LoadError, PageWithoutId},
        {"crear residente", Admin,
         screen<CreateResidentSheet>(
             {{"buildingId", SanIsidro}, {"name", "Rosa"}, {"lastName", "Vargas"}, {"email", "rosa.vargas@correo.pe"}, {"phone", "987654321"}}),
         {"loadUnits"}, {"submit"}, "POST", "/buildings/*/residents", CreateResidentSheet::CreateError},
    };
}

} // namespace kavelo::test::fault
