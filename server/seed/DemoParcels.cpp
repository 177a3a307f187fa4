// Parcels at the front desk of San Isidro: three waiting (two for A-301,
// the demo resident's unit, one with a photo of its label; one for A-102),
// and a history handed over by code and by name, one of them older than the
// resident's 30-day window; one waiting in Miraflores. Times are relative to
// the moment the database is made; pickup codes are drawn fresh.
#include "Seed.h"

#include "Clock.h"
#include "Database.h"
#include "DemoImages.h"
#include "DocumentStore.h"
#include "PickupCodes.h"
#include "Records.h"
#include "SeedHelpers.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace kavelo::server::seed {

namespace {

using json = nlohmann::json;

struct Unit {
    const char *buildingId;
    const char *id;
    const char *number;
};

const Unit kA301{"bld-tds-1", "unt-tds-1-a-301", "A-301"};
const Unit kA102{"bld-tds-1", "unt-tds-1-a-102", "A-102"};
const Unit kB201{"bld-tds-1", "unt-tds-1-b-201", "B-201"};
const Unit k301{"bld-tds-2", "unt-tds-2-301", "301"};

const json kDesk = {{"name", "Rosa"}, {"lastName", "Flores Paredes"}};

std::string hoursAgo(double hours)
{
    return clock::isoUtc(clock::nowEpoch() - std::int64_t(hours * 3600));
}

class Parcels
{
public:
    explicit Parcels(Database &db)
        : m_db(db)
        , m_docs(db)
    {
    }

    void waiting(const std::string &id, const Unit &unit, const std::string &carrier, const std::string &description,
                 double arrivedHoursAgo, bool withPhoto = false)
    {
        std::set<std::string> &taken = m_taken[unit.buildingId];
        const std::string code = pickup::newCode([&](const std::string &c) { return taken.count(c) > 0; });
        taken.insert(code);
        json data = base(unit, carrier, description, arrivedHoursAgo);
        data["status"] = "WAITING";
        data["pickupCode"] = code;
        if (withPhoto)
            data["photoUrl"] = storeDemoImage(m_db, "parcels", id, DemoImage::Receipt);
        store(id, unit, std::move(data));
    }

    void delivered(const std::string &id, const Unit &unit, const std::string &carrier,
                   const std::string &description, double arrivedHoursAgo, double deliveredHoursAgo,
                   const char *receivedBy)
    {
        json data = base(unit, carrier, description, arrivedHoursAgo);
        data["status"] = "DELIVERED";
        // A used code stays with its parcel, so that showing it again is
        // answered as a second hand-over.
        data["pickupCode"] = pickup::newCode([](const std::string &) { return false; });
        data["deliveredAt"] = hoursAgo(deliveredHoursAgo);
        data["receivedBy"] = receivedBy ? json(receivedBy) : json(nullptr);
        data["deliveredWith"] = receivedBy ? "NAME" : "CODE";
        data["handedOverBy"] = kDesk;
        store(id, unit, std::move(data));
    }

private:
    static json base(const Unit &unit, const std::string &carrier, const std::string &description,
                     double arrivedHoursAgo)
    {
        return {{"unitId", unit.id},
                {"unitNumber", unit.number},
                {"carrier", carrier},
                {"description", description},
                {"photoUrl", nullptr},
                {"arrivedAt", hoursAgo(arrivedHoursAgo)},
                {"registeredBy", kDesk}};
    }

    void store(const std::string &id, const Unit &unit, json data)
    {
        m_docs.create(records::kParcels, documentScope("cmp-tds", unit.buildingId), std::move(data), "prc", id);
    }

    Database &m_db;
    DocumentStore m_docs;
    std::map<std::string, std::set<std::string>> m_taken;
};

} // namespace

void demoParcels(Database &db)
{
    Parcels p(db);
    p.waiting("prc-tds-1", kA301, "Olva Courier", "Caja mediana", 2, true);
    p.waiting("prc-tds-2", kA301, "Mercado Libre", "Sobre acolchado", 26);
    p.waiting("prc-tds-3", kA102, "Serpost", "Paquete pequeño", 5);
    p.delivered("prc-tds-4", kA301, "Amazon", "Caja grande", 4 * 24, 3 * 24 - 2, nullptr);
    p.delivered("prc-tds-5", kA301, "Shalom", "Documentos", 11 * 24, 10 * 24, "Lucía García");
    p.delivered("prc-tds-6", kA301, "DHL", "Caja pequeña", 46 * 24, 45 * 24, nullptr);
    p.delivered("prc-tds-7", kB201, "Olva Courier", "Bolsa de ropa", 30, 20, nullptr);
    p.waiting("prc-tds2-1", k301, "Rappi", "Pedido de farmacia", 1);
}

} // namespace kavelo::server::seed
