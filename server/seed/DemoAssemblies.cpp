// Demo assemblies of "Torres del Sol - San Isidro", seen by the demo resident
// Luis García: one open that he has not voted in, one open that he has voted
// in, one closed with results and one draft (which residents do not see).
// Other residents' votes give the counts. "Torres del Sol - Miraflores" has
// an open one of its own. Three more of San Isidro are weighted by the
// units' participation coefficients (6 % each in Torre A, 5 % in Torre B):
// an open one where Lucía cast the vote of Luis's unit, a closed one that
// reached its quorum and a closed one that did not.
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

Document assembly(DocumentStore &docs, const std::string &id, const std::string &buildingId, const std::string &title,
                  const std::string &description, const std::string &status, int startDays, int endDays,
                  const std::vector<std::string> &labels, const json &settings = json::object())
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
    data.update(settings);
    return docs.create(records::kAssemblies, documentScope("cmp-tds", buildingId), std::move(data), "asm", id);
}

json weighted(int quorumPercent)
{
    return {{"votingMode", assemblies::kWeighted}, {"quorumPercent", quorumPercent}};
}

} // namespace

void demoAssemblies(Database &db)
{
    DocumentStore docs(db);
    // Oldest first: lists show the newest first.
    // Oldest of all, so they close the lists: the open one last.
    const Document open = assembly(docs, "asm-tds-7", "bld-tds-1", "Azotea como área verde",
                                   "Convertir la azotea de la Torre A en jardín común.", assemblies::kActive, -2, 8,
                                   {"A favor", "En contra"}, weighted(50));
    const Document reached = assembly(docs, "asm-tds-5", "bld-tds-1", "Renovación de ascensores",
                                      "Cambio de las cabinas y motores de ambas torres.", assemblies::kClosed, -40,
                                      -20, {"Aprobar", "Rechazar"}, weighted(20));
    const Document missed = assembly(docs, "asm-tds-6", "bld-tds-1", "Cambio de empresa administradora",
                                     "Requiere la mitad de los coeficientes de participación.", assemblies::kClosed,
                                     -60, -45, {"Mantener la administradora", "Cambiar de administradora"},
                                     weighted(50));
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

    for (const Document &a : {missed, reached, open})
        assemblies::snapshotUnits(db, a);

    auto vote = [&](const std::string &id, const char *user, const char *option, int days, int hour) {
        const auto a = docs.get(records::kAssemblies, id);
        assemblies::insertVote(db, *a, user, id + option, limaAt(days, hour));
    };
    vote("asm-tds-3", "usr-tds-residente", "-op2", -29, 10);
    vote("asm-tds-3", "usr-tds-maria", "-op2", -28, 11);
    vote("asm-tds-3", "usr-tds-carlos", "-op1", -25, 12);
    vote("asm-tds-3", "usr-tds-pedro", "-op2", -20, 19);
    vote("asm-tds-2", "usr-tds-residente", "-op2", -3, 10);
    vote("asm-tds-2", "usr-tds-maria", "-op1", -2, 11);
    vote("asm-tds-2", "usr-tds-elena", "-op2", -2, 12);
    vote("asm-tds-1", "usr-tds-carlos", "-op1", -1, 10);
    // Weighted: 11 % of the coefficients against 50 % required.
    vote("asm-tds-6", "usr-tds-pedro", "-op1", -58, 10);
    vote("asm-tds-6", "usr-tds-elena", "-op2", -50, 16);
    // 23 % against 20 %: "Aprobar" 18 of 23 points, "Rechazar" 5.
    vote("asm-tds-5", "usr-tds-residente", "-op1", -39, 9);
    vote("asm-tds-5", "usr-tds-maria", "-op1", -35, 12);
    vote("asm-tds-5", "usr-tds-carlos", "-op2", -30, 15);
    vote("asm-tds-5", "usr-tds-elena", "-op1", -22, 17);
    // Lucía votes for the unit she shares with Luis.
    vote("asm-tds-7", "usr-tds-lucia", "-op1", -1, 20);
    vote("asm-tds-7", "usr-tds-maria", "-op1", -1, 21);
    vote("asm-tds-7", "usr-tds-carlos", "-op2", -1, 22);
}

} // namespace kavelo::server::seed
