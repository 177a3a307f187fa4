// Demo records of daily life in "Torres del Sol", as documents: claims,
// bookings, alerts, fees, today's visits and the residents' vehicles. Dates are relative to the day
// the database is created, so the demo resident always has a debt, open
// claims and a next booking, and the dashboards show visits of today.
#include "Seed.h"

#include "Clock.h"
#include "Crypto.h"
#include "DocumentStore.h"
#include "Records.h"
#include "SeedHelpers.h"

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

// Company of every record built through scope(). Areas take their own company instead, as the gym
// of another company does.
constexpr const char *kCompany = "cmp-tds";
constexpr const char *kBuilding = "bld-tds-1";
// Fees and alerts call this without an owner, while claims, bookings, visits and vehicles pass the
// resident's user id.
DocumentScope scope(const std::string &buildingId, const std::string &ownerId = {})
{
    return documentScope(kCompany, buildingId, ownerId);
}

// A resident as the records embed one: user id and names plus the unit's id and display number.
struct Person {
    const char *userId;
    const char *name;
    const char *lastName;
    const char *unitId;
    const char *unitNumber;
};

// Three residents of the first building. A fourth, in the second building, is built inline where
// used.
const Person kLuis{"usr-tds-residente", "Luis", "García Torres", "unt-tds-1-a-301", "A-301"};
const Person kMaria{"usr-tds-maria", "María", "Quispe Mamani", "unt-tds-1-a-102", "A-102"};
const Person kCarlos{"usr-tds-carlos", "Carlos", "Ramírez Vega", "unt-tds-1-b-201", "B-201"};

struct Provider {
    const char *userId;
    const char *name;
    const char *lastName;
};

// Providers that claims are assigned to.
const Provider kMiguel{"usr-tds-proveedor", "Miguel", "Chávez Ramos"};
const Provider kRaul{"usr-tds-servicios", "Raúl", "Paredes Lima"};

// One step of a claim's history. Each entry is stamped at seeding time, so their order comes from
// array position.
nlohmann::json entry(const std::string &message, const std::string &status, const std::string &author)
{
    return {{"message", message}, {"status", status}, {"author", author}, {"createdAt", clock::nowIso()}};
}

// Creates a claim under a caller-chosen id. Without an assignee the claim keeps assignee null and
// gets no assigneeId key at all.
void claim(DocumentStore &docs, const std::string &id, const Person &p, const std::string &title,
           const std::string &description, const std::string &type, const std::string &status,
           const std::string &priority, json updates = json::array(), const Provider *assignee = nullptr)
{
    json data = {{"title", title}, {"description", description}, {"type", type}, {"status", status},
                 {"priority", priority}, {"unitId", p.unitId}, {"unit", {{"id", p.unitId}, {"number", p.unitNumber}}},
                 {"userId", p.userId}, {"user", {{"id", p.userId}, {"name", p.name}, {"lastName", p.lastName}}},
                 {"assignee", nullptr}, {"photoUrls", json::array()}, {"evidencePhotoUrls", json::array()},
                 {"updates", std::move(updates)}};
    if (assignee) {
        data["assigneeId"] = assignee->userId;
        data["assignee"] = {{"id", assignee->userId}, {"name", assignee->name}, {"lastName", assignee->lastName}};
    }
    // Scoped to the first building and owned by the resident who reported it.
    docs.create(records::kClaims, scope(kBuilding, p.userId), std::move(data), "clm", id);
}

// The date is limaDay(inDays) joined to the start time, so start "19:00" three days ahead gives
// that day plus "T19:00:00".
void booking(DocumentStore &docs, const std::string &id, const Person &p, const std::string &areaId,
             const std::string &areaName, int inDays, const std::string &start, const std::string &end,
             const std::string &status)
{
    // The day at its start, as local (Lima) time without a zone, as the
    // server stores new bookings.
    docs.create(records::kBookings, scope(kBuilding, p.userId),
                {{"areaId", areaId}, {"area", {{"id", areaId}, {"name", areaName}}},
                 {"date", limaDay(inDays) + "T" + start + ":00"}, {"startTime", start}, {"endTime", end},
                 {"status", status}, {"notes", nullptr}, {"unitId", p.unitId},
                 {"unit", {{"id", p.unitId}, {"number", p.unitNumber}}}, {"userId", p.userId},
                 {"user", {{"id", p.userId}, {"name", p.name}, {"lastName", p.lastName}}}},
                "bkg", id);
}

// Areas take explicit company and building ids, so they can sit in other buildings and companies.
// A null description, capacity or cost leaves that key out.
void area(DocumentStore &docs, const std::string &id, const std::string &companyId, const std::string &buildingId,
          const std::string &name, const char *description, std::optional<int> capacity, std::optional<double> cost,
          bool requiresApproval, const std::string &opensAt, const std::string &closesAt)
{
    DocumentScope s;
    s.companyId = companyId;
    s.buildingId = buildingId;
    json data = {{"name", name}, {"requiresApproval", requiresApproval}, {"opensAt", opensAt}, {"closesAt", closesAt}};
    if (description)
        data["description"] = description;
    if (capacity)
        data["capacity"] = *capacity;
    if (cost)
        data["bookingCost"] = *cost;
    docs.create(records::kAreas, s, std::move(data), "area", id);
}

// dueInDays counts from today and is negative for past dues. Fees have a building scope with no
// owner and are tied to the resident only by unitId.
void fee(DocumentStore &docs, const std::string &id, const Person &p, const std::string &description,
         double amount, double surcharge, const std::string &status, int dueInDays, json payments = json::array())
{
    docs.create(records::kFees, scope(kBuilding),
                {{"unitId", p.unitId}, {"unit", {{"id", p.unitId}, {"number", p.unitNumber}}},
                 {"description", description}, {"amount", amount}, {"surcharge", surcharge}, {"status", status},
                 {"dueDate", limaDay(dueInDays)}, {"receipt", nullptr}, {"payments", std::move(payments)}},
                "fee", id);
}

void visit(DocumentStore &docs, const std::string &id, const std::string &buildingId, const Person &p,
           const std::string &visitor, const std::string &dni, const std::string &purpose, const std::string &status)
{
    // Each visit is valid for four hours from seeding, so expiresAt is now plus 4 × 3600 = 14,400
    // seconds, written by clock::isoUtc.
    constexpr int kHoursValid = 4;
    docs.create(records::kVisits, scope(buildingId, p.userId),
                {{"visitorName", visitor}, {"visitorDni", dni}, {"purpose", purpose}, {"status", status},
                 {"hoursValid", kHoursValid}, {"expiresAt", clock::isoUtc(clock::nowEpoch() + kHoursValid * 3600)},
                 {"qrToken", crypto::newToken()}, {"unitId", p.unitId}, {"destinationUnit", p.unitNumber},
                 {"userId", p.userId}, {"createdBy", {{"name", p.name}, {"lastName", p.lastName}}}},
                "vis", id);
}

// brand, model and color are JSON, so any of them may be null. Each vehicle, like each visit, gets
// a new crypto::newToken() value on every seeding.
void vehicle(DocumentStore &docs, const std::string &id, const std::string &buildingId, const Person &p,
             const std::string &plate, const std::string &type, const json &brand, const json &model,
             const json &color, bool inside)
{
    docs.create(records::kVehicles, scope(buildingId, p.userId),
                {{"plate", plate}, {"type", type}, {"brand", brand}, {"vehicleModel", model}, {"color", color},
                 {"unitId", p.unitId}, {"isInside", inside}, {"qrToken", crypto::newToken()}},
                "veh", id);
}

} // namespace

// The fixed ids make each record addressable by a known id.
void demoActivity(Database &db)
{
    DocumentStore docs(db);

    // Miguel has the leak (open), the corridor light (in progress) and the
    // lift door (resolved); María's noise complaint waits for a provider;
    // Carlos's parking claim was closed by the administrator.
    claim(docs, "clm-tds-5", kCarlos, "Cochera ocupada", "Un auto ajeno estaciona en mi cochera B-12.", "PARKING",
          "CLOSED", "LOW",
          json::array({entry("Reclamo registrado", "OPEN", "RESIDENT"),
                       entry("Se notificó al propietario del vehículo.", "CLOSED", "ADMIN")}),
          &kRaul);
    // The closed parking claim is created before these three, so creation order and id order
    // differ.
    claim(docs, "clm-tds-1", kLuis, "Fuga de agua en el baño", "Gotea el tubo debajo del lavatorio.", "WATER", "OPEN",
          "HIGH", json::array({entry("Reclamo registrado", "OPEN", "RESIDENT")}), &kMiguel);
    claim(docs, "clm-tds-2", kLuis, "Luz del pasillo quemada", "El foco del pasillo del piso 3 no enciende.",
          "ELECTRICITY", "IN_PROGRESS", "MEDIUM",
          json::array({entry("Reclamo recibido", "OPEN", "ADMIN"),
                       entry("El técnico pasará mañana", "IN_PROGRESS", "ADMIN")}),
          &kMiguel);
    claim(docs, "clm-tds-3", kLuis, "Puerta del ascensor", "La puerta del ascensor se cerraba muy rápido.",
          "ELEVATOR", "RESOLVED", "LOW",
          json::array({entry("Reclamo registrado", "OPEN", "RESIDENT"),
                       entry("Se reguló el cierre de la puerta.", "RESOLVED", "PROVIDER")}),
          &kMiguel);
    // Has no updates and no assignee, so this claim shows an empty history and a null assignee.
    claim(docs, "clm-tds-4", kMaria, "Ruido en el piso 2", "Música alta después de las 23:00.", "NOISE", "OPEN",
          "URGENT");

    // Oldest first: lists show the newest first.
    area(docs, "area-tds-piscina", kCompany, kBuilding, "Piscina", "Piscina temperada del último piso.", 20,
         std::nullopt, false, "08:00", "20:00");
    // Cost 0.0 stores bookingCost 0, unlike the pool, where std::nullopt leaves the key out.
    area(docs, "area-tds-parrilla", kCompany, kBuilding, "Zona de parrillas", "Dos parrillas con mesas en la azotea.",
         12, 0.0, false, "10:00", "22:00");
    // The only first-building area that needs approval and charges, at 150.0 per booking.
    area(docs, "area-tds-salon", kCompany, kBuilding, "Salón de eventos", "Salón con cocina, mesas y sillas.", 50,
         150.0, true, "09:00", "23:30");
    // A second-building terrace with no description, capacity or cost: only the name, approval
    // flag and hours are stored.
    area(docs, "area-tds-2-terraza", kCompany, "bld-tds-2", "Terraza", nullptr, std::nullopt, std::nullopt, true,
         "08:00", "22:00");
    // Belongs to another company and building, so it does not use kCompany.
    area(docs, "area-mir-gimnasio", "cmp-mir", "bld-mir-1", "Gimnasio", nullptr, 8, std::nullopt, false, "06:00",
         "22:00");

    // An approved booking three days ahead gives the A-301 resident a next booking. A cancelled
    // one sits one day ahead and a completed one seven days back.
    booking(docs, "bkg-tds-1", kLuis, "area-tds-salon", "Salón de eventos", 3, "19:00", "23:00", "APPROVED");
    booking(docs, "bkg-tds-2", kLuis, "area-tds-parrilla", "Zona de parrillas", 1, "12:00", "16:00", "CANCELLED");
    booking(docs, "bkg-tds-3", kLuis, "area-tds-parrilla", "Zona de parrillas", -7, "12:00", "16:00", "COMPLETED");
    // Pending, as fits the salon's requiresApproval.
    booking(docs, "bkg-tds-4", kCarlos, "area-tds-salon", "Salón de eventos", 5, "18:00", "22:00", "PENDING");

    // Oldest first: the newest alert is listed first.
    docs.create(records::kAlerts, scope(kBuilding),
                {{"type", "WATER"}, {"title", "Corte de agua programado"},
                 {"message", "El jueves de 9:00 a 13:00 no habrá agua en la Torre A."}},
                "alr", "alr-tds-1");
    docs.create(records::kAlerts, scope(kBuilding),
                {{"type", "ELEVATOR"}, {"title", "Mantenimiento de ascensores"},
                 {"message", "Mañana el ascensor de la Torre B estará en mantenimiento."}},
                "alr", "alr-tds-2");

    // Due dates 40 and 10 days ago keep these two overdue whatever the seeding day, and only the
    // later one carries a 17.5 surcharge.
    fee(docs, "fee-tds-1", kLuis, "Mantenimiento - mes anterior (2)", 350.0, 0.0, "OVERDUE", -40);
    fee(docs, "fee-tds-2", kLuis, "Mantenimiento - mes anterior", 350.0, 17.5, "OVERDUE", -10);
    fee(docs, "fee-tds-3", kLuis, "Mantenimiento - mes en curso", 350.0, 0.0, "PENDING", 15);
    // Paid before it was due: the payment is dated 72 days back, against a due date 70 days back.
    fee(docs, "fee-tds-4", kLuis, "Mantenimiento - mes anterior (3)", 350.0, 0.0, "PAID", -70,
        json::array({{{"id", "pay-tds-5"}, {"amount", 350.0}, {"paymentDate", limaDay(-72)}, {"method", "YAPE"},
                     {"voided", false}}}));
    // Partial: 120.0 paid of 320.0 leaves 200.0 open. The payment is by transfer and carries an
    // operation number the other payment lacks.
    fee(docs, "fee-tds-5", kMaria, "Mantenimiento - mes en curso", 320.0, 0.0, "PARTIAL", 15,
        json::array({{{"id", "pay-tds-6"}, {"amount", 120.0}, {"paymentDate", limaDay(-1)}, {"method", "TRANSFER"},
                     {"operationNumber", "00451290"}, {"voided", false}}}));

    // These cover pending, inside and completed visits in the first building, plus a pending one
    // in the second building.
    visit(docs, "vis-tds-1", kBuilding, kLuis, "Andrea Paredes", "45678912", "Visita familiar", "PENDING");
    visit(docs, "vis-tds-2", kBuilding, kMaria, "Técnico de Cable Perú", "40123456", "Instalación", "INSIDE");
    visit(docs, "vis-tds-3", kBuilding, kCarlos, "Jorge Salinas", "47891234", "Reunión", "COMPLETED");
    // The second-building resident in unit 301 is built inline here and again for the last
    // vehicle.
    visit(docs, "vis-tds-4", "bld-tds-2", Person{"usr-tds-sofia", "Sofía", "Torres Paz", "unt-tds-2-301", "301"},
          "Mario Vela", "42345678", "Entrega", "PENDING");

    // Oldest first: the newest vehicle is listed first.
    vehicle(docs, "veh-tds-1", kBuilding, kLuis, "ABC-123", "CAR", "Toyota", "Corolla", "Gris", true);
    // A motorcycle outside the building; of all five vehicles, only the first car is marked
    // inside.
    vehicle(docs, "veh-tds-2", kBuilding, kLuis, "M1-234", "MOTORCYCLE", "Honda", "CB190R", "Rojo", false);
    // The nullptr color is stored as JSON null.
    vehicle(docs, "veh-tds-3", kBuilding, kMaria, "BCD-456", "CAR", "Kia", "Picanto", nullptr, false);
    vehicle(docs, "veh-tds-4", kBuilding, kCarlos, "CDE-789", "TRUCK", "Hyundai", "H-100", "Blanco", false);
    vehicle(docs, "veh-tds-5", "bld-tds-2", Person{"usr-tds-sofia", "Sofía", "Torres Paz", "unt-tds-2-301", "301"},
            "DEF-321", "CAR", "Nissan", "Versa", "Azul", false);
}

} // namespace kavelo::server::seed
