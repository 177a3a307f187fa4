// Demo news posts and notification inboxes. "Torres del Sol - San Isidro"
// has published posts and a draft; the demo resident's inbox holds the
// notifications of the demo alerts, one read and one unread, plus a welcome
// note. Another company's building has a post of its own, which the
// residents of "Torres del Sol" never see.
#include "Seed.h"

#include "DocumentStore.h"
#include "Records.h"
#include "SeedHelpers.h"

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

void post(DocumentStore &docs, const std::string &id, const std::string &companyId, const std::string &buildingId,
          const std::string &title, const std::string &content, bool published)
{
    docs.create(records::kPosts, documentScope(companyId, buildingId),
                {{"title", title}, {"content", content}, {"isPublished", published}}, "pst", id);
}

void notification(DocumentStore &docs, const std::string &id, const std::string &userId, const std::string &title,
                  const std::string &message, bool read)
{
    docs.create(records::kNotifications, documentScope("cmp-tds", "bld-tds-1", userId),
                {{"title", title}, {"message", message}, {"isRead", read}}, "ntf", id);
}

} // namespace

void demoCommunications(Database &db)
{
    DocumentStore docs(db);

    // Oldest first: lists show the newest first.
    post(docs, "pst-tds-1", "cmp-tds", "bld-tds-1", "Bienvenidos al nuevo sistema",
         "Desde este mes los comunicados, cuotas y reservas del edificio se gestionan desde la app. "
         "Cualquier consulta, escríbanos a administración.",
         true);
    post(docs, "pst-tds-2", "cmp-tds", "bld-tds-1", "Pintado de fachada",
         "Del 10 al 20 del próximo mes se pintará la fachada de la Torre A. Mantengan las ventanas cerradas "
         "durante el horario de trabajo (8:00 a 17:00).",
         true);
    post(docs, "pst-tds-3", "cmp-tds", "bld-tds-1", "Asamblea ordinaria (borrador)",
         "Se convoca a asamblea ordinaria de propietarios. Agenda por confirmar.", false);
    post(docs, "pst-mir-1", "cmp-mir", "bld-mir-1", "Cambio de horario del portero",
         "El portero de noche entra ahora a las 22:00.", true);

    notification(docs, "ntf-tds-1", "usr-tds-residente", "Bienvenido a Torres del Sol",
                 "Ya puedes pagar tus cuotas y reservar áreas comunes desde la app.", true);
    notification(docs, "ntf-tds-2", "usr-tds-residente", "Corte de agua programado",
                 "El jueves de 9:00 a 13:00 no habrá agua en la Torre A.", true);
    notification(docs, "ntf-tds-3", "usr-tds-residente", "Mantenimiento de ascensores",
                 "Mañana el ascensor de la Torre B estará en mantenimiento.", false);
    notification(docs, "ntf-tds-4", "usr-tds-maria", "Mantenimiento de ascensores",
                 "Mañana el ascensor de la Torre B estará en mantenimiento.", false);
}

} // namespace kavelo::server::seed
