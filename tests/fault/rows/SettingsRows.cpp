/*
 * Declares the settings feature's two rows: the SanIsidro audit log, whose path ends in * to cover
 * what follows it, and the feedback form, whose send posts to /feedback.
 */
#include "FaultRow.h"

#include "screens/settings/AdminAuditoriaScreen.h"
#include "screens/settings/FeedbackForm.h"

namespace kavelo::test::fault {

QList<FaultRow> settingsRows()
{
    return {
        {"auditoría", Admin, screen<AdminAuditoriaScreen>({{"buildingId", SanIsidro}}), {}, {"load"}, "GET",
         "/buildings/*/audit-log*", AdminAuditoriaScreen::LoadError, PageWithoutId},
        {"enviar comentario", Admin,
         screen<FeedbackForm>({{"type", "IMPROVEMENT"}, {"title", "Exportar"}, {"description", "Un botón más"}}), {},
         {"send"}, "POST", "/feedback", FeedbackForm::SendError},
    };
}

} // namespace kavelo::test::fault
