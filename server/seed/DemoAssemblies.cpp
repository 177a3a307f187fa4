// Demo assemblies of "Torres del Sol - San Isidro", seen by the demo resident
// Luis García: one open that he has not voted in, one open that he has voted
// in, one closed with results and one draft (which residents do not see).
// Other residents' votes give the counts. "Torres del Sol - Miraflores" has
// an open one of its own.
#include "Seed.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "Assemblies.h"
#include "Clock.h"
#include "DocumentStore.h"
#include "Records.h"
#include "SeedHelpers.h"
#include "WallClock.h"

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

// `days` from today in Lima at hh:00 Lima time, as a UTC instant.
std::string limaAt(int days, int hour)
{
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:00:00", hour);
    const auto t = wallclock::parse(limaDay(days) + time);
    return clock::isoUtc(wallclock::epochOf(*t, int(clock::kLimaOffsetSeconds)));
}

void assembly(DocumentStore &docs, const std::string &id, const std::string &buildingId, const std::string &title,
              const std::string &description, const std::string &status, int startDays, int endDays,
              const std::vector<std::string> &labels)
{
    json options = json::array();
    for (std::size_t i = 0; i < labels.size(); ++i)
        options.push_back({{"id", id + "-op" + std::to_string(i + 1)}, {"label", labels[i]}, {"order", i}});
    json data = {{"title", title},
                 {"status", status},
                 {"startsAt", limaAt(startDays, 9)},
                 {"endsAt", limaAt(endDays, 18)},
                 {"options", std::move(options)},
                 {"createdBy", {{"id", "usr-tds-empresa"}, {"name", "Carmen"}, {"lastName", "Rojas Huamán"}}}};
    if (!description.empty())
        data["description"] = description;
    docs.create(records::kAssemblies, documentScope("cmp-tds", buildingId), std::move(data), "asm", id);
}

} // namespace

void demoAssemblies(Database &db)
{
    DocumentStore docs(db);
    // Oldest first: lists show the newest first.
    assembly(docs, "asm-tds-3", "bld-tds-1", "Horario de la piscina",
             "¿Hasta qué hora debe abrir la piscina en verano?", assemblies::kClosed, -30, -10,
             {"Hasta las 20:00", "Hasta las 22:00"});
    assembly(docs, "asm-tds-2", "bld-tds-1", "Pintado de fachada", "Color para el pintado de la Torre A.",
             assemblies::kActive, -3, 6, {"Blanco humo", "Gris perla", "Terracota"});
    assembly(docs, "asm-tds-1", "bld-tds-1", "Aprobación de presupuesto 2027",
             "Presupuesto anual de mantenimiento y mejoras del edificio.", assemblies::kActive, -1, 9,
             {"A favor", "En contra", "Abstención"});
    assembly(docs, "asm-tds-4", "bld-tds-1", "Cambio de empresa de vigilancia", "", assemblies::kDraft, 7, 14,
             {"Mantener la empresa actual", "Cambiar de empresa"});
    assembly(docs, "asm-tds2-1", "bld-tds-2", "Instalación de paneles solares", "", assemblies::kActive, -2, 12,
             {"Sí", "No"});

    assemblies::insertVote(db, "asm-tds-3", "usr-tds-residente", "asm-tds-3-op2");
    assemblies::insertVote(db, "asm-tds-3", "usr-tds-maria", "asm-tds-3-op2");
    assemblies::insertVote(db, "asm-tds-3", "usr-tds-carlos", "asm-tds-3-op1");
    assemblies::insertVote(db, "asm-tds-3", "usr-tds-pedro", "asm-tds-3-op2");
    assemblies::insertVote(db, "asm-tds-2", "usr-tds-residente", "asm-tds-2-op2");
    assemblies::insertVote(db, "asm-tds-2", "usr-tds-maria", "asm-tds-2-op1");
    assemblies::insertVote(db, "asm-tds-2", "usr-tds-elena", "asm-tds-2-op2");
    assemblies::insertVote(db, "asm-tds-1", "usr-tds-carlos", "asm-tds-1-op1");
}

} // namespace kavelo::server::seed
