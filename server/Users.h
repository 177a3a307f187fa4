#pragma once
// User accounts: lookup, creation and their JSON shapes.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kavelo::server {

class Database;

namespace roles {
inline constexpr const char *SuperAdmin = "SUPER_ADMIN";
inline constexpr const char *CompanyAdmin = "COMPANY_ADMIN";
inline constexpr const char *BuildingAdmin = "BUILDING_ADMIN";
inline constexpr const char *Reception = "RECEPTION";
inline constexpr const char *Resident = "RESIDENT";
inline constexpr const char *Provider = "PROVIDER";
bool isKnown(const std::string &role);
bool isAdministrator(const std::string &role);   // COMPANY_ADMIN, BUILDING_ADMIN, SUPER_ADMIN
} // namespace roles

struct User {
    std::string id;
    std::string email;
    std::string passwordHash;
    std::string name;
    std::string lastName;
    std::optional<std::string> phone;
    std::string role;
    bool mustChangePassword = false;
    bool isActive = true;

    // The AppUser object of the sign-in answers; companyId is the company
    // the session works in (null for global access).
    nlohmann::json appUserJson(const std::optional<std::string> &companyId) const;
    // GET /users/me
    nlohmann::json profileJson() const;
};

namespace users {
// The refusal of an address already registered, the same whoever holds it,
// so that one company does not learn who has an account elsewhere.
inline constexpr const char *kAddressRefused = "No se puede crear una cuenta con ese correo";

std::optional<User> byId(Database &db, const std::string &id);
std::optional<User> byEmail(Database &db, const std::string &email);
void insert(Database &db, const User &user);
void addMembership(Database &db, const std::string &userId, const std::string &companyId, bool active = true);
void setPassword(Database &db, const std::string &userId, const std::string &passwordHash);
void updateProfile(Database &db, const std::string &userId, const std::string &name,
                   const std::string &lastName, const std::optional<std::string> &phone);
} // namespace users

} // namespace kavelo::server
