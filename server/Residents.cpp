/*
 * Creates residencies and answers questions about who lives where, all through SQL over
 * residencies, units, users, memberships and buildings. Account creation is split in two:
 * prepareCredential or newCredential does the slow hashing first, and create, run by its caller
 * inside a transaction, stores the prepared hash or hashes itself when none was prepared. The
 * queries look only at active residencies, and those returning accounts only at enabled users;
 * each sorts its rows so repeated calls and pages come back in the same order.
 */
#include "Residents.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "Passwords.h"
#include "Users.h"

#include <regex>

namespace kavelo::server::residents {

namespace {

// 12 characters from an alphabet without look-alikes (0/O, 1/l/I).
std::string temporaryPassword()
{
    // 24 lower-case letters, 24 upper-case letters and 8 digits: 56 characters.
    static const std::string alphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const std::string bytes = crypto::randomBytes(12);
    std::string out;
    for (unsigned char b : bytes)
        out += alphabet[b % alphabet.size()];
    return out;
}

} // namespace

TemporaryCredential newCredential()
{
    TemporaryCredential c;
    // The plain password is kept beside its hash so the caller can show it.
    c.password = temporaryPassword();
    c.hash = passwords::hash(c.password);
    return c;
}


void prepareCredential(Database &db, NewResident &r)
{
    // Skipped when a credential is already set or the address has an account; if an account
    // appears before create runs, create takes the existing-account branch and the credential goes
    // unused.
    if (!r.credential && !users::byEmail(db, r.email))
        r.credential = newCredential();
}

bool isKnownType(const std::string &type)
{
    return type == "OWNER" || type == "TENANT" || type == "FAMILY";
}

bool isPeruPhone(const std::string &phone)
{
    // regex_match needs the whole text to match, so "+51987654321" passes while a trailing space
    // or a tenth digit fails.
    static const std::regex pattern("\\+51[0-9]{9}");
    return std::regex_match(phone, pattern);
}

bool isEmail(const std::string &email)
{
    static const std::regex pattern("[^@\\s]+@[^@\\s]+\\.[^@\\s]+");
    return email.size() <= 254 && std::regex_match(email, pattern);
}

CreatedResident create(Database &db, const std::string &companyId, const std::string &buildingId,
                       const NewResident &r)
{
    // The unit check runs first, so a unit of another building answers 400 before the address is
    // looked at.
    if (db.scalar("SELECT count(*) FROM units WHERE id = ? AND building_id = ?", {r.unitId, buildingId}) == 0)
        throw HttpError(400, "La unidad no pertenece a este edificio");

    CreatedResident out;
    if (const auto existing = users::byEmail(db, r.email)) {
        const bool sameCompany = db.scalar("SELECT count(*) FROM memberships WHERE user_id = ? AND company_id = ?",
                                           {existing->id, companyId}) > 0;
        // Role and membership are checked before the duplicate residency, so a staff address
        // always answers kAddressRefused.
        if (existing->role != roles::Resident || !sameCompany)
            throw HttpError(409, users::kAddressRefused);
        // Only an active residency in this same unit conflicts; the person may hold residencies in
        // other units, and an inactive one here does not block a new one.
        if (db.scalar("SELECT count(*) FROM residencies WHERE user_id = ? AND unit_id = ? AND is_active = 1",
                      {existing->id, r.unitId}) > 0)
            throw HttpError(409, "Esta persona ya es residente de la unidad");
        // No tempPassword on this path: the account keeps its own password.
        out.userId = existing->id;
    } else {
        User u;
        u.id = crypto::newId("usr");
        u.email = r.email;
        u.name = r.name;
        u.lastName = r.lastName;
        u.phone = r.phone;
        u.role = roles::Resident;
        // The account starts with a password it must change before other routes serve it.
        u.mustChangePassword = true;
        // Callers prepare it before their transaction; made here only when they did not.
        const TemporaryCredential credential = r.credential ? *r.credential : newCredential();
        u.passwordHash = credential.hash;
        users::insert(db, u);
        users::addMembership(db, u.id, companyId);
        out.userId = u.id;
        out.tempPassword = credential.password;
    }
    out.residencyId = crypto::newId("res");
    db.exec("INSERT INTO residencies (id, unit_id, user_id, type, created_at) VALUES (?, ?, ?, ?, ?)",
            {out.residencyId, r.unitId, out.userId, r.type, clock::nowIso()});
    // Sets OCCUPIED on every new residency, even when the unit already was.
    db.exec("UPDATE units SET status = 'OCCUPIED' WHERE id = ?", {r.unitId});
    return out;
}

nlohmann::json listJson(Database &db, const std::string &buildingId, const std::optional<std::string> &type,
                        const PageRequest &page)
{
    std::string where = " WHERE u.building_id = ? AND r.is_active = 1";
    Database::Params params{buildingId};
    if (type) {
        where += " AND r.type = ?";
        params.push_back(*type);
    }
    const std::string from = " FROM residencies r JOIN units u ON u.id = r.unit_id JOIN users p ON p.id = r.user_id";
    // The count runs before limit and offset are appended, so both queries share one filter.
    const std::int64_t total = db.scalar("SELECT count(*)" + from + where, params);
    params.push_back(std::int64_t(page.limit));
    params.push_back(page.offset());
    // r.id breaks ties between equal unit numbers and names, so pages neither repeat nor skip
    // rows.
    const auto rows = db.query(
        "SELECT r.id, r.type, r.is_active, r.created_at, u.id AS unit_id, u.number, p.id AS user_id, p.name,"
        " p.last_name, p.email, p.phone" + from + where
            + " ORDER BY u.number, p.last_name, p.name, r.id LIMIT ? OFFSET ?",
        params);
    nlohmann::json items = nlohmann::json::array();
    for (const auto &row : rows) {
        const auto phone = row.optText("phone");
        // isActive is always true here, since only active residencies are selected; a missing
        // phone becomes JSON null.
        items.push_back({
            {"id", row.text("id")},
            {"type", row.text("type")},
            {"isActive", row.integer("is_active") != 0},
            {"createdAt", row.text("created_at")},
            {"unit", {{"id", row.text("unit_id")}, {"number", row.text("number")}}},
            {"user",
             {{"id", row.text("user_id")}, {"name", row.text("name")}, {"lastName", row.text("last_name")},
              {"email", row.text("email")}, {"phone", phone ? nlohmann::json(*phone) : nlohmann::json(nullptr)}}},
        });
    }
    return pageJson(std::move(items), total, page);
}

std::int64_t countActive(Database &db, const std::string &buildingId)
{
    // Counts residencies, not people: one person in two units of the building counts twice, and
    // disabled accounts count too.
    return db.scalar("SELECT count(*) FROM residencies r JOIN units u ON u.id = r.unit_id"
                     " WHERE u.building_id = ? AND r.is_active = 1",
                     {buildingId});
}

std::vector<std::string> activeUserIds(Database &db, const std::string &buildingId)
{
    std::vector<std::string> out;
    // DISTINCT keeps one entry per person, even with several units in the building.
    for (const auto &row : db.query("SELECT DISTINCT r.user_id FROM residencies r JOIN units u ON u.id = r.unit_id"
                                    " JOIN users s ON s.id = r.user_id"
                                    " WHERE u.building_id = ? AND r.is_active = 1 AND s.is_active = 1"
                                    " ORDER BY r.user_id",
                                    {buildingId}))
        out.push_back(row.text("user_id"));
    return out;
}

std::vector<std::string> unitUserIds(Database &db, const std::string &unitId)
{
    std::vector<std::string> out;
    for (const auto &row : db.query("SELECT DISTINCT r.user_id FROM residencies r JOIN users s ON s.id = r.user_id"
                                    " WHERE r.unit_id = ? AND r.is_active = 1 AND s.is_active = 1"
                                    " ORDER BY r.user_id",
                                    {unitId}))
        out.push_back(row.text("user_id"));
    return out;
}

std::vector<std::string> buildingIdsOf(Database &db, const std::string &userId, const std::string &companyId)
{
    std::vector<std::string> out;
    for (const auto &row : db.query("SELECT DISTINCT b.id FROM residencies r JOIN units u ON u.id = r.unit_id"
                                    " JOIN buildings b ON b.id = u.building_id"
                                    " WHERE r.user_id = ? AND r.is_active = 1 AND b.company_id = ? ORDER BY b.id",
                                    {userId, companyId}))
        out.push_back(row.text("id"));
    return out;
}

std::optional<Home> homeIn(Database &db, const std::string &userId, const std::string &buildingId)
{
    // With several residencies in the building, the earliest by created_at, then by id, wins.
    const auto row = db.queryOne("SELECT u.id, u.number FROM residencies r JOIN units u ON u.id = r.unit_id"
                                 " WHERE r.user_id = ? AND r.is_active = 1 AND u.building_id = ?"
                                 " ORDER BY r.created_at, r.id LIMIT 1",
                                 {userId, buildingId});
    if (!row)
        return std::nullopt;
    return Home{row->text("id"), row->text("number")};
}

} // namespace kavelo::server::residents

namespace kavelo::server::residents {

std::vector<std::string> unitIdsOf(Database &db, const std::string &userId, const std::string &companyId)
{
    std::vector<std::string> out;
    // The company is matched through the unit's building, as in buildingIdsOf.
    for (const auto &row : db.query("SELECT DISTINCT u.id FROM residencies r JOIN units u ON u.id = r.unit_id"
                                    " JOIN buildings b ON b.id = u.building_id"
                                    " WHERE r.user_id = ? AND r.is_active = 1 AND b.company_id = ? ORDER BY u.id",
                                    {userId, companyId}))
        out.push_back(row.text("id"));
    return out;
}

} // namespace kavelo::server::residents
