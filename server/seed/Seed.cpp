/*
 * Fills a fresh database with either the demo data or nothing, then records which seed kind was
 * used in the meta table, with every step run inside a single db.transaction call.
 */
#include "Seed.h"

#include "Database.h"

namespace kavelo::server {

void seedDatabase(Database &db, const std::string &kind, const std::string &demoPassword)
{
    db.transaction([&] {
        if (kind == "demo") {
            seed::demoCompanies(db);
            seed::demoAccounts(db, demoPassword);
            seed::demoBuildings(db);
            seed::demoActivity(db);
            seed::demoParcels(db);
            seed::demoCommunications(db);
            seed::demoDocuments(db);
            // Before the finance records, so the fee list still opens on those.
            seed::demoCollections(db);
            seed::demoFinance(db);
            seed::demoAudit(db);
            seed::demoAssemblies(db);
            seed::demoAgenda(db);
            seed::demoConsole(db);
        }
        // Runs for every kind, so an "empty" seed is recorded as well as a demo one.
        db.exec("INSERT OR REPLACE INTO meta (key, value) VALUES ('seed', ?)", {kind});
    });
}

} // namespace kavelo::server
