/*
 * Role checks, and reading and writing account rows in the users and memberships tables. Lookups
 * share one column list and fromRow, which turns a row into a User. The two JSON forms then pick
 * what a client sees, and neither includes passwordHash or isActive.
 */
#include "Users.h"

#include "Clock.h"
#include "Database.h"

namespace kavelo::server {

namespace roles {

bool isKnown(const std::string &role)
{
    return role == SuperAdmin || role == CompanyAdmin || role == BuildingAdmin || role == Reception
        || role == Resident || role == Provider;
}

// Reception, Resident and Provider are known roles but not administrators.
bool isAdministrator(const std::string &role)
{
    return role == SuperAdmin || role == CompanyAdmin || role == BuildingAdmin;
}

} // namespace roles

namespace {

// Booleans are stored as integers, and any non-zero value reads as true.
User fromRow(const DbRow &row)
{
    User u;
    u.id = row.text("id");
    u.email = row.text("email");
    u.passwordHash = row.text("password_hash");
    u.name = row.text("name");
    u.lastName = row.text("last_name");
    u.phone = row.optText("phone");
    u.role = row.text("role");
    u.mustChangePassword = row.integer("must_change_password") != 0;
    u.isActive = row.integer("is_active") != 0;
    return u;
}

// Ends with a space so that a WHERE clause can be appended directly.
constexpr const char *kSelect =
    "SELECT id, email, password_hash, name, last_name, phone, role, must_change_password, is_active FROM users ";

} // namespace

// The company is passed in, not read from User, and a missing one is sent as JSON null.
nlohmann::json User::appUserJson(const std::optional<std::string> &companyId) const
{
    return {
        {"id", id},
        {"email", email},
        {"name", name},
        {"lastName", lastName},
        {"role", role},
        {"companyId", companyId ? nlohmann::json(*companyId) : nlohmann::json(nullptr)},
        {"mustChangePassword", mustChangePassword},
    };
}

nlohmann::json User::profileJson() const
{
    return {
        {"id", id},
        {"name", name},
        {"lastName", lastName},
        {"phone", phone ? nlohmann::json(*phone) : nlohmann::json(nullptr)},
        {"email", email},
        {"role", role},
    };
}

namespace users {

std::optional<User> byId(Database &db, const std::string &id)
{
    auto row = db.queryOne(std::string(kSelect) + "WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

std::optional<User> byEmail(Database &db, const std::string &email)
{
    // Matches regardless of letter case, just as the email column itself compares.
    auto row = db.queryOne(std::string(kSelect) + "WHERE email = ? COLLATE NOCASE", {email});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

void insert(Database &db, const User &u)
{
    db.exec("INSERT INTO users (id, email, password_hash, name, last_name, phone, role, must_change_password,"
            " is_active, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {u.id, u.email, u.passwordHash, u.name, u.lastName, u.phone ? DbValue(*u.phone) : DbValue(nullptr),
             u.role, std::int64_t(u.mustChangePassword), std::int64_t(u.isActive), clock::nowIso()});
}

void addMembership(Database &db, const std::string &userId, const std::string &companyId, bool active)
{
    // position is the number of memberships the user already has, so the first company gets 0 and
    // the next gets 1. For a company the user already belongs to, INSERT OR IGNORE keeps the
    // existing row with its position and active flag.
    const std::int64_t position = db.scalar("SELECT count(*) FROM memberships WHERE user_id = ?", {userId});
    db.exec("INSERT OR IGNORE INTO memberships (user_id, company_id, position, is_active) VALUES (?, ?, ?, ?)",
            {userId, companyId, position, std::int64_t(active)});
}

void setPassword(Database &db, const std::string &userId, const std::string &passwordHash)
{
    // Setting a password also clears the must-change flag.
    db.exec("UPDATE users SET password_hash = ?, must_change_password = 0 WHERE id = ?", {passwordHash, userId});
}

void updateProfile(Database &db, const std::string &userId, const std::string &name, const std::string &lastName,
                   const std::optional<std::string> &phone)
{
    db.exec("UPDATE users SET name = ?, last_name = ?, phone = ? WHERE id = ?",
            {name, lastName, phone ? DbValue(*phone) : DbValue(nullptr), userId});
}

} // namespace users

} // namespace kavelo::server
