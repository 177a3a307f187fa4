// Demo agenda of "Torres del Sol - San Isidro": events of every frequency
// (once, every other day until a date, every other week on Monday and
// Thursday, monthly and all day) with occurrences in the coming weeks, plus a
// weekly event of "Torres del Sol - Miraflores" that San Isidro never sees.
// Times are Lima wall-clock values without a zone, as the App sends them.
#include "Seed.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "DocumentStore.h"
#include "Records.h"
#include "SeedHelpers.h"

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

struct Event {
    const char *id;
    const char *buildingId;
    const char *title;
    const char *description;
    const char *location;
    bool allDay;
    int startDays;
    const char *time;     // "HH:MM"
    const char *endTime;  // same day; nullptr = no end
    const char *frequency;
    int interval;
    std::vector<int> daysOfWeek;
    std::optional<int> untilDays;
};

void event(DocumentStore &docs, const Event &e)
{
    const std::string day = limaDay(e.startDays);
    json data = {{"title", e.title},
                 {"allDay", e.allDay},
                 {"startsAt", day + "T" + e.time + ":00"},
                 {"frequency", e.frequency},
                 {"interval", e.interval},
                 {"daysOfWeek", e.daysOfWeek}};
    if (e.description)
        data["description"] = e.description;
    if (e.location)
        data["location"] = e.location;
    if (e.endTime)
        data["endsAt"] = day + "T" + e.endTime + ":00";
    if (e.untilDays)
        data["recurUntil"] = limaDay(*e.untilDays) + "T00:00:00";
    docs.create(records::kAgendaEvents, documentScope("cmp-tds", e.buildingId), std::move(data), "evt", e.id);
}

} // namespace

void demoAgenda(Database &db)
{
    DocumentStore docs(db);
    const std::vector<Event> events{
        {"evt-tds-ascensores", "bld-tds-1", "Mantenimiento de ascensores",
         "El ascensor en mantenimiento queda fuera de servicio durante la mañana.", "Torres A y B", false, -7,
         "09:00", "12:00", "WEEKLY", 2, {1, 4}, std::nullopt},
        {"evt-tds-reciclaje", "bld-tds-1", "Recojo de reciclaje", nullptr, "Cuarto de basura, sótano", false, -3,
         "08:00", nullptr, "DAILY", 2, {}, 20},
        {"evt-tds-fumigacion", "bld-tds-1", "Fumigación de áreas comunes",
         "Mantengan a sus mascotas dentro de casa durante el día.", nullptr, true, 4, "00:00", nullptr, "MONTHLY", 1,
         {}, std::nullopt},
        {"evt-tds-junta", "bld-tds-1", "Reunión de junta directiva",
         "Revisión del presupuesto y de las obras del trimestre.", "Salón comunal", false, 6, "19:00", "21:00",
         "NONE", 1, {}, std::nullopt},
        {"evt-tds-cisternas", "bld-tds-1", "Limpieza de cisternas", "Habrá corte de agua de 9:00 a 13:00.",
         "Cisterna, sótano 1", true, 12, "00:00", nullptr, "NONE", 1, {}, std::nullopt},
        {"evt-tds2-portones", "bld-tds-2", "Revisión de portones", nullptr, "Ingreso vehicular", false, 1, "10:00",
         nullptr, "WEEKLY", 1, {5}, std::nullopt},
    };
    for (const Event &e : events)
        event(docs, e);
}

} // namespace kavelo::server::seed
