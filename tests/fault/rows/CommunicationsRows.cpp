/*
 * Declares the communications rows. The news list loads the SanIsidro posts and ends with
 * ListWithoutId; the post sheet, filled with title and content, submits to the same posts path and
 * gives no missing-key body.
 */
#include "FaultRow.h"

#include "screens/communications/AdminNoticiasScreen.h"
#include "screens/communications/CreatePostSheet.h"

namespace kavelo::test::fault {

QList<FaultRow> communicationsRows()
{
    return {
        {"noticias", Admin, screen<AdminNoticiasScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/posts", AdminNoticiasScreen::LoadError, ListWithoutId},
        {"crear noticia", Admin,
         screen<CreatePostSheet>({{"buildingId", SanIsidro}, {"title", "Corte de agua"}, {"content", "El lunes de 9 a 12."}}),
         {}, {"submit"}, "POST", "/buildings/*/posts", CreatePostSheet::CreateError},
    };
}

} // namespace kavelo::test::fault
