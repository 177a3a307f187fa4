#pragma once
// Residents: people linked to a unit as owner, tenant or family member, each
// with an account of role RESIDENT in the unit's company.
#include "Paging.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kavelo::server {

class Database;

// A temporary password and its hash. Hashing is slow on purpose (about 25 ms),
// so it is done before a transaction opens, not while the database is held.
struct TemporaryCredential {
    std::string password;
    std::string hash;
};

struct NewResident {
    std::string name;
    std::string lastName;
    std::string email;
    std::optional<std::string> phone;   // "+51" and nine digits
    std::string type;                   // OWNER, TENANT, FAMILY
    std::string unitId;
    // The account's password, should a new account be needed (see
    // residents::prepareCredential).
    std::optional<TemporaryCredential> credential;
};

struct CreatedResident {
    std::string residencyId;
    std::string userId;
    // Set when a new account was made for the resident; shown once.
    std::optional<std::string> tempPassword;
};

namespace residents {

bool isKnownType(const std::string &type);
// A new random temporary password (12 characters without look-alikes) and
// its hash.
TemporaryCredential newCredential();
// "+51" followed by nine digits.
bool isPeruPhone(const std::string &phone);
// A plausible e-mail address (one "@", a dot in the domain, no spaces).
bool isEmail(const std::string &email);

// Makes r.credential when r.email has no account yet. Call it before the
// transaction that runs create().
void prepareCredential(Database &db, NewResident &r);

// Links the person to the unit (which must belong to buildingId of companyId).
// A new address gets a RESIDENT account with a random temporary password that
// must be changed at first sign-in; an existing resident of the same company
// gets one more residency. Throws HttpError 409 when the address belongs to
// someone else (staff, another company) or the person already lives there.
// The caller runs it inside a transaction.
CreatedResident create(Database &db, const std::string &companyId, const std::string &buildingId,
                       const NewResident &resident);

// Active residents of the building, by unit number then name, optionally of
// one type. {"data": [{id, type, isActive, createdAt, unit{id, number},
// user{id, name, lastName, email, phone}}], "totalPages", ...}
nlohmann::json listJson(Database &db, const std::string &buildingId, const std::optional<std::string> &type,
                        const PageRequest &page);

// Number of active residents of a building.
std::int64_t countActive(Database &db, const std::string &buildingId);

// The accounts living in the building: distinct users with an active
// residency there and an enabled account, in id order.
std::vector<std::string> activeUserIds(Database &db, const std::string &buildingId);
// The accounts living in the unit, the same way.
std::vector<std::string> unitUserIds(Database &db, const std::string &unitId);

// The unit of the user's first active residency in the building.
struct Home {
    std::string unitId;
    std::string unitNumber;
};
std::optional<Home> homeIn(Database &db, const std::string &userId, const std::string &buildingId);
// The buildings of companyId where the user has an active residency.
std::vector<std::string> buildingIdsOf(Database &db, const std::string &userId, const std::string &companyId);

// The units of companyId where the user has an active residency.
std::vector<std::string> unitIdsOf(Database &db, const std::string &userId, const std::string &companyId);

} // namespace residents

} // namespace kavelo::server
