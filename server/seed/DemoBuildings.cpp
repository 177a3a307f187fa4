// Demo buildings with towers, floors and units; residents in their units and
// staff assigned to buildings. Ids are stable so later data can refer to them
// (for example "bld-tds-1", "unt-tds-1-a-301").
#include "Seed.h"

#include "Clock.h"
#include "Database.h"

#include <string>
#include <vector>

namespace kavelo::server::seed {

namespace {

// Writes the building structure straight to SQL tables, one INSERT per call. It keeps a reference
// to the Database, so the database must outlive the writer.
class StructureWriter {
public:
    explicit StructureWriter(Database &db) : m_db(db) {}

    void building(const std::string &id, const std::string &companyId, const std::string &name,
                  const std::string &address, const std::string &district)
    {
        // The city is always 'Lima' and created_at is the time the seed runs, so these values
        // differ between runs.
        m_db.exec("INSERT INTO buildings (id, company_id, name, address, district, city, created_at)"
                  " VALUES (?, ?, ?, ?, ?, 'Lima', ?)",
                  {id, companyId, name, address, district, clock::nowIso()});
    }

    void tower(const std::string &id, const std::string &buildingId, const std::string &name)
    {
        m_db.exec("INSERT INTO towers (id, building_id, name) VALUES (?, ?, ?)", {id, buildingId, name});
    }

    void floor(const std::string &id, const std::string &buildingId, const std::string &towerId, int number)
    {
        // An empty towerId is stored as SQL NULL. Buildings seeded without towers, such as
        // Miraflores and Mirador, pass "" here.
        m_db.exec("INSERT INTO floors (id, building_id, tower_id, number) VALUES (?, ?, ?, ?)",
                  {id, buildingId, towerId.empty() ? DbValue(nullptr) : DbValue(towerId), std::int64_t(number)});
    }

    void unit(const std::string &id, const std::string &buildingId, const std::string &floorId,
              const std::string &towerId, const std::string &number, double sqMeters, const std::string &status,
              const std::string &type = "APARTMENT")
    {
        m_db.exec("INSERT INTO units (id, building_id, floor_id, tower_id, number, sq_meters, status, type)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, buildingId, floorId, towerId.empty() ? DbValue(nullptr) : DbValue(towerId), number, sqMeters,
                   status, type});
    }

    void resident(const std::string &unitId, const std::string &userId, const std::string &type)
    {
        // The residency id drops the first four characters of the user id, so "usr-tds-maria"
        // becomes "res-tds-maria". userId must be at least four characters long, or substr throws
        // std::out_of_range.
        m_db.exec("INSERT INTO residencies (id, unit_id, user_id, type, created_at) VALUES (?, ?, ?, ?, ?)",
                  {"res-" + userId.substr(4), unitId, userId, type, clock::nowIso()});
        // Overrides the cycled status set by floorsWithUnits, so it must run after the unit
        // exists. For example, unt-tds-1-a-301 is created FOR_RENT (k = 4) and ends up OCCUPIED.
        m_db.exec("UPDATE units SET status = 'OCCUPIED' WHERE id = ?", {unitId});
    }

    void staff(const std::string &userId, const std::string &buildingId)
    {
        m_db.exec("INSERT INTO building_staff (user_id, building_id) VALUES (?, ?)", {userId, buildingId});
    }

    // floors 1..floorCount, unitsPerFloor units each, numbered <prefix><floor>0<n>.
    // Ids: flr-<key>-<floor>, unt-<key>-<floor and unit digits>.
    void floorsWithUnits(const std::string &buildingId, const std::string &key, const std::string &towerId,
                         const std::string &numberPrefix, int floorCount, int unitsPerFloor)
    {
        // k counts units across every floor of one call and restarts at 0 on each call. In Torre
        // A, for example, 101 and 102 are OCCUPIED, 201 is AVAILABLE, 202 is OCCUPIED, 301 is
        // FOR_RENT and 302 is FOR_SALE.
        static const char *statuses[] = {"OCCUPIED", "OCCUPIED", "AVAILABLE", "OCCUPIED", "FOR_RENT", "FOR_SALE"};
        int k = 0;
        for (int f = 1; f <= floorCount; ++f) {
            const std::string floorId = "flr-" + key + "-" + std::to_string(f);
            floor(floorId, buildingId, towerId, f);
            for (int n = 1; n <= unitsPerFloor; ++n) {
                // Floor 3, unit 1 gives "301", which becomes the id unt-tds-1-a-301 and the number
                // "A-301". The area grows with the position on the floor: 75, 85 and 95 m² for n =
                // 1, 2 and 3.
                const std::string digits = std::to_string(f * 100 + n);
                unit("unt-" + key + "-" + digits, buildingId, floorId, towerId, numberPrefix + digits, 65.0 + 10 * n,
                     statuses[k++ % 6]);
            }
        }
    }

private:
    Database &m_db;
};

} // namespace

void demoBuildings(Database &db)
{
    StructureWriter w(db);

    // Torres del Sol: two buildings.
    w.building("bld-tds-1", "cmp-tds", "Torres del Sol - San Isidro", "Av. Javier Prado Este 1450", "San Isidro");
    w.tower("twr-tds-1-a", "bld-tds-1", "Torre A");
    w.tower("twr-tds-1-b", "bld-tds-1", "Torre B");
    w.floorsWithUnits("bld-tds-1", "tds-1-a", "twr-tds-1-a", "A-", 5, 2);
    w.floorsWithUnits("bld-tds-1", "tds-1-b", "twr-tds-1-b", "B-", 4, 2);
    w.building("bld-tds-2", "cmp-tds", "Torres del Sol - Miraflores", "Calle Schell 340", "Miraflores");
    // Miraflores has no towers and no prefix, so its floors and units carry a NULL tower and plain
    // numbers like "301".
    w.floorsWithUnits("bld-tds-2", "tds-2", "", "", 4, 3);
    // This unit goes on floor flr-tds-2-1, which only exists once the call above has run.
    w.unit("unt-tds-2-local-1", "bld-tds-2", "flr-tds-2-1", "", "L-01", 48.0, "FOR_RENT", "COMMERCIAL");

    w.resident("unt-tds-1-a-301", "usr-tds-residente", "OWNER");
    w.resident("unt-tds-1-a-102", "usr-tds-maria", "OWNER");
    w.resident("unt-tds-1-b-201", "usr-tds-carlos", "TENANT");
    // This is the second residency on A-301, next to the owner's. It adds a FAMILY link, and the
    // status update changes nothing because the unit is already OCCUPIED.
    w.resident("unt-tds-1-a-301", "usr-tds-lucia", "FAMILY");
    w.resident("unt-tds-1-b-102", "usr-tds-pedro", "TENANT");
    w.resident("unt-tds-1-a-202", "usr-tds-elena", "OWNER");
    w.resident("unt-tds-2-301", "usr-tds-sofia", "OWNER");
    w.resident("unt-tds-2-101", "usr-tds-nuevo", "TENANT");
    w.staff("usr-tds-edificio", "bld-tds-1");
    w.staff("usr-tds-recepcion", "bld-tds-1");

    // A new building with nothing inside yet.
    w.building("bld-tds-3", "cmp-tds", "Torres del Sol - Surco", "Av. Caminos del Inca 1200", "Santiago de Surco");

    // Residencial Mirador.
    w.building("bld-mir-1", "cmp-mir", "Residencial Mirador", "Av. Salaverry 2020", "Jesús María");
    w.floorsWithUnits("bld-mir-1", "mir-1", "", "", 6, 2);
    w.resident("unt-mir-1-502", "usr-mir-residente", "OWNER");

    // The blocked companies keep their buildings too.
    w.building("bld-pag-1", "cmp-pag", "Condominio Las Palmeras", "Av. Primavera 880", "Santiago de Surco");
    w.floorsWithUnits("bld-pag-1", "pag-1", "", "", 3, 2);
    w.building("bld-man-1", "cmp-man", "Edificio Los Olivos", "Av. Carlos Izaguirre 455", "Los Olivos");
    w.floorsWithUnits("bld-man-1", "man-1", "", "", 3, 2);
}

} // namespace kavelo::server::seed
