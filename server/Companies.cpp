/*
 * Describes companies: the fixed list of module keys, the modules each plan switches on, reading
 * and writing company rows, and the JSON shapes sent to clients. Every read goes through kColumns
 * and fromRow, so the selected columns and the fields filled always match. Stored features pass
 * through normalisedFeatures before tenantInfoJson and selectedJson send them.
 */
#include "Companies.h"

#include "Clock.h"
#include "Database.h"
#include "JsonIo.h"

namespace kavelo::server {

const std::vector<std::string> &featureKeys()
{
    // Built once on first call and shared by every caller.
    static const std::vector<std::string> keys = {
        "visitas", "reservas", "reclamos", "noticias", "asambleas", "documentos", "finanzas",
        "cobranza", "vehiculos", "alertas", "faq", "agenda", "notificacionesEmail",
        "notificacionesWhatsapp",
    };
    return keys;
}

nlohmann::json allFeaturesOn()
{
    nlohmann::json features = nlohmann::json::object();
    for (const auto &key : featureKeys())
        features[key] = true;
    return features;
}

bool isKnownPlan(const std::string &plan)
{
    return plan == "BASIC" || plan == "INTERMEDIATE" || plan == "FULL";
}

nlohmann::json planFeatures(const std::string &plan)
{
    // Any plan other than FULL and INTERMEDIATE, including an unknown one, gets only the basic
    // set; INTERMEDIATE adds six keys to the basic four, so ten of the fourteen are on.
    if (plan == "FULL")
        return allFeaturesOn();
    static const std::vector<std::string> basic = {"visitas", "reclamos", "faq", "notificacionesEmail"};
    static const std::vector<std::string> intermediate = {"noticias", "reservas", "vehiculos", "finanzas",
                                                          "documentos", "agenda"};
    nlohmann::json features = nlohmann::json::object();
    // Every key starts false, so the result always carries all fourteen keys and not only the
    // switched-on ones.
    for (const auto &key : featureKeys())
        features[key] = false;
    for (const auto &key : basic)
        features[key] = true;
    if (plan == "INTERMEDIATE") {
        for (const auto &key : intermediate)
            features[key] = true;
    }
    return features;
}

bool isKnownCompanyStatus(const std::string &status)
{
    return status == "ACTIVE" || status == "BLOCKED_PAYMENT" || status == "MAINTENANCE" || status == "SUSPENDED";
}

nlohmann::json normalisedFeatures(const nlohmann::json &stored)
{
    nlohmann::json out = nlohmann::json::object();
    // Keys missing from the stored object default to on, and stored keys override them. Extra keys
    // outside featureKeys are kept, and a non-boolean stored value such as "yes" or 1 becomes
    // false. If stored is not an object, every key is on.
    for (const auto &key : featureKeys())
        out[key] = true;
    if (stored.is_object()) {
        for (const auto &[key, value] : stored.items())
            out[key] = value.is_boolean() ? value.get<bool>() : false;
    }
    return out;
}

namespace {

nlohmann::json nullable(const std::optional<std::string> &value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

Company fromRow(const DbRow &row)
{
    Company c;
    c.id = row.text("id");
    c.subdomain = row.text("subdomain");
    c.name = row.text("name");
    c.logoUrl = row.optText("logo_url");
    c.plan = row.text("plan");
    c.type = row.text("type");
    c.status = row.text("status");
    c.blockNote = row.optText("block_note");
    // Parsing with exceptions off yields a discarded value on bad text, which fails is_object, so
    // a broken features column reads as an empty object instead of throwing.
    c.features = nlohmann::json::parse(row.text("features"), nullptr, false);
    if (!c.features.is_object())
        c.features = nlohmann::json::object();
    return c;
}

constexpr const char *kColumns =
    "c.id, c.subdomain, c.name, c.logo_url, c.plan, c.type, c.status, c.block_note, c.features";

} // namespace

nlohmann::json Company::tenantInfoJson() const
{
    // features here is normalised, so a company with an empty stored object shows every module on.
    return {
        {"id", id},
        {"name", name},
        {"logoUrl", nullable(logoUrl)},
        {"subdomain", subdomain},
        {"plan", plan},
        {"type", type},
        {"status", status},
        {"features", normalisedFeatures(features)},
        {"blockNote", nullable(blockNote)},
    };
}

nlohmann::json Company::optionJson() const
{
    return {{"id", id}, {"name", name}, {"subdomain", subdomain}, {"logoUrl", nullable(logoUrl)}, {"status", status}};
}

nlohmann::json Company::selectedJson() const
{
    // Extends the login option with features, plan, type and blockNote.
    nlohmann::json out = optionJson();
    out["features"] = normalisedFeatures(features);
    out["plan"] = plan;
    out["type"] = type;
    out["blockNote"] = nullable(blockNote);
    return out;
}

namespace companies {

std::optional<Company> byId(Database &db, const std::string &id)
{
    auto row = db.queryOne(std::string("SELECT ") + kColumns + " FROM companies c WHERE c.id = ?", {id});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

std::optional<Company> bySubdomain(Database &db, const std::string &subdomain)
{
    auto row = db.queryOne(std::string("SELECT ") + kColumns + " FROM companies c WHERE c.subdomain = ?",
                           {subdomain});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

std::vector<Company> ofUser(Database &db, const std::string &userId)
{
    std::vector<Company> out;
    for (const auto &row : db.query(std::string("SELECT ") + kColumns
                                        + " FROM companies c JOIN memberships m ON m.company_id = c.id"
                                          " WHERE m.user_id = ? AND m.is_active = 1 ORDER BY m.position, c.name",
                                    {userId}))
        out.push_back(fromRow(row));
    return out;
}

bool isMember(Database &db, const std::string &userId, const std::string &companyId)
{
    // Any active membership row counts, so duplicate rows still give true.
    return db.scalar("SELECT count(*) FROM memberships WHERE user_id = ? AND company_id = ? AND is_active = 1",
                     {userId, companyId})
        > 0;
}

void insert(Database &db, const Company &c)
{
    // Absent optionals are stored as NULL, features is stored as JSON text, and created_at is
    // taken from the shifted clock.
    db.exec("INSERT INTO companies (id, subdomain, name, logo_url, plan, type, status, block_note, features, created_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {c.id, c.subdomain, c.name, c.logoUrl ? DbValue(*c.logoUrl) : DbValue(nullptr), c.plan, c.type, c.status,
             c.blockNote ? DbValue(*c.blockNote) : DbValue(nullptr), dumpJson(c.features), clock::nowIso()});
}

void updateStatus(Database &db, const std::string &id, const std::string &status,
                  const std::optional<std::string> &blockNote)
{
    // Both columns are always written: a blockNote of nullopt clears any stored note to NULL.
    db.exec("UPDATE companies SET status = ?, block_note = ? WHERE id = ?",
            {status, blockNote ? DbValue(*blockNote) : DbValue(nullptr), id});
}

void updateFeatures(Database &db, const std::string &id, const nlohmann::json &features)
{
    db.exec("UPDATE companies SET features = ? WHERE id = ?", {dumpJson(features), id});
}

std::vector<Company> all(Database &db)
{
    std::vector<Company> out;
    // Oldest first by created_at, with id breaking ties between companies created in the same
    // second.
    for (const auto &row : db.query(std::string("SELECT ") + kColumns + " FROM companies c ORDER BY c.created_at, c.id"))
        out.push_back(fromRow(row));
    return out;
}

} // namespace companies

} // namespace kavelo::server
