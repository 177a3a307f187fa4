// Demo documents. "Torres del Sol" has the house rules for the whole company,
// a welcome letter and a procedure for "San Isidro" (where the demo resident
// lives), a document of a type the App does not know, a draft, and a notice
// for "Miraflores" only; "Mirador" has its own rules. The house rules use
// every construct the App's renderer draws.
#include "Seed.h"

#include "DocumentStore.h"
#include "Records.h"

namespace kavelo::server::seed {

namespace {

void document(DocumentStore &docs, const std::string &id, const std::string &companyId, const std::string &buildingId,
              const std::string &type, const std::string &title, const std::string &content, bool published = true)
{
    DocumentScope scope;
    scope.companyId = companyId;
    if (!buildingId.empty())
        scope.buildingId = buildingId;
    docs.create(records::kDocuments, scope,
                {{"title", title}, {"type", type}, {"content", content}, {"isPublished", published}}, "dcm", id);
}

constexpr const char *kHouseRules = R"(# Reglamento interno
Este reglamento rige la convivencia en todos los edificios de **Torres del Sol**.

## 1. Áreas comunes
- La piscina abre de 8:00 a 20:00.
- El gimnasio se reserva desde la app.
* Los niños menores de 12 años usan la piscina con un adulto.

## 2. Ruidos
1. De lunes a viernes, silencio desde las 22:00.
2. Sábados y domingos, desde las 23:00.

### Multas
| Falta | Multa |
|---|---|
| Ruidos molestos | S/ 150.00 |
| Mascota sin correa | S/ 80.00 |

---
*Aprobado en asamblea extraordinaria de propietarios*


La administración puede actualizar este reglamento con aviso previo de **15 días**.)";

} // namespace

void demoDocuments(Database &db)
{
    DocumentStore docs(db);

    // Oldest first: the list shows the newest first.
    document(docs, "dcm-tds-reglamento", "cmp-tds", "", "REGULATION", "Reglamento interno", kHouseRules);
    document(docs, "dcm-tds-1-bienvenida", "cmp-tds", "bld-tds-1", "WELCOME", "Carta de bienvenida",
             "# Bienvenido a Torres del Sol - San Isidro\n"
             "Nos alegra tenerte como vecino. En la recepción de la **Torre A** te entregarán tus llaves y tu "
             "tarjeta de acceso.\n\n"
             "## Contactos\n- Administración: administracion@torres-del-sol.pe\n- Recepción: anexo 100\n");
    document(docs, "dcm-tds-1-mudanza", "cmp-tds", "bld-tds-1", "PROCEDURE", "Procedimiento de mudanza",
             "## Antes de la mudanza\n1. Reserva el ascensor de carga con 48 horas de anticipación.\n"
             "2. Informa a recepción la placa del camión.\n\n## El día de la mudanza\n"
             "- Horario: de 9:00 a 17:00.\n- Protege las paredes del ascensor.\n");
    document(docs, "dcm-tds-1-acta", "cmp-tds", "bld-tds-1", "MINUTES", "Acta de la junta directiva",
             "### Acuerdos\n- Cambio de la empresa de limpieza.\n- Revisión de cuotas en marzo.\n");
    document(docs, "dcm-tds-1-borrador", "cmp-tds", "bld-tds-1", "NOTICE", "Comunicado en preparación",
             "Texto por revisar.", false);
    document(docs, "dcm-tds-2-aviso", "cmp-tds", "bld-tds-2", "NOTICE", "Corte de agua en Miraflores",
             "El jueves no habrá agua de 9:00 a 13:00.");
    document(docs, "dcm-mir-reglamento", "cmp-mir", "", "REGULATION", "Reglamento de El Mirador",
             "# Reglamento\nNormas de convivencia de El Mirador.");
}

} // namespace kavelo::server::seed
