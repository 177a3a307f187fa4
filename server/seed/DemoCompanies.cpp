// Demo companies: one per status, one with some modules off.
#include "Seed.h"

#include "Companies.h"

namespace kavelo::server::seed {

// Inserts four companies with companies::insert; every one has all modules on except cmp-mir,
// which gets someOff.
void demoCompanies(Database &db)
{
    nlohmann::json someOff = allFeaturesOn();
    someOff["finanzas"] = false;
    someOff["cobranza"] = false;
    someOff["asambleas"] = false;

    // Company is built positionally; only the MAINTENANCE company sets the field before the
    // feature map, to a message, while the others leave it std::nullopt.
    const Company list[] = {
        {"cmp-tds", "torres-del-sol", "Torres del Sol", std::nullopt, "FULL", "CONDOMINIUM", "ACTIVE", std::nullopt,
         allFeaturesOn()},
        {"cmp-mir", "mirador", "Residencial Mirador", std::nullopt, "INTERMEDIATE", "BUILDING", "ACTIVE",
         std::nullopt, someOff},
        {"cmp-pag", "pagos-pendientes", "Condominio Las Palmeras", std::nullopt, "BASIC", "CONDOMINIUM",
         "BLOCKED_PAYMENT", std::nullopt, allFeaturesOn()},
        {"cmp-man", "en-mantenimiento", "Edificio Los Olivos", std::nullopt, "INTERMEDIATE", "BUILDING",
         "MAINTENANCE", std::string("Estamos actualizando la plataforma. Volvemos a las 18:00."), allFeaturesOn()},
    };
    for (const Company &c : list)
        companies::insert(db, c);
}

} // namespace kavelo::server::seed
