#include "Assemblies.h"

#include "Clock.h"
#include "Database.h"
#include "HttpError.h"

#include <map>

namespace kavelo::server::assemblies {

using nlohmann::json;

json toJson(Database &db, const Document &assembly, const std::optional<std::string> &voterId)
{
    std::map<std::string, std::int64_t> counts;
    for (const DbRow &row : db.query("SELECT option_id, count(*) AS n FROM assembly_votes WHERE assembly_id = ?"
                                     " GROUP BY option_id",
                                     {assembly.id}))
        counts[row.text("option_id")] = row.integer("n");

    json out = assembly.toJson();
    std::int64_t total = 0;
    json options = json::array();
    for (const json &option : assembly.data.value("options", json::array())) {
        json o = option;
        const std::int64_t n = counts[option.value("id", std::string())];
        o["_count"] = {{"votes", n}};
        total += n;
        options.push_back(std::move(o));
    }
    out["options"] = std::move(options);
    out["_count"] = {{"votes", total}};
    if (voterId) {
        const auto mine = db.queryOne("SELECT option_id FROM assembly_votes WHERE assembly_id = ? AND user_id = ?",
                                      {assembly.id, *voterId});
        out["userVotedOptionId"] = mine ? json(mine->text("option_id")) : json(nullptr);
    }
    return out;
}

void vote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
          std::int64_t now)
{
    if (assembly.data.value("status", std::string()) != kActive)
        throw HttpError(409, "La votación no está abierta");
    const auto starts = clock::epochFromIsoUtc(assembly.data.value("startsAt", std::string()));
    const auto ends = clock::epochFromIsoUtc(assembly.data.value("endsAt", std::string()));
    if (starts && now < *starts)
        throw HttpError(409, "La votación todavía no empieza");
    if (ends && now > *ends)
        throw HttpError(409, "La votación ya cerró");
    bool known = false;
    for (const json &option : assembly.data.value("options", json::array()))
        known = known || option.value("id", std::string()) == optionId;
    if (!known)
        throw HttpError(400, "Opción inválida");
    if (db.scalar("SELECT count(*) FROM assembly_votes WHERE assembly_id = ? AND user_id = ?", {assembly.id, userId})
        > 0)
        throw HttpError(409, kAlreadyVoted);
    insertVote(db, assembly.id, userId, optionId);
}

void insertVote(Database &db, const std::string &assemblyId, const std::string &userId, const std::string &optionId)
{
    db.exec("INSERT INTO assembly_votes (assembly_id, user_id, option_id, created_at) VALUES (?, ?, ?, ?)",
            {assemblyId, userId, optionId, clock::nowIso()});
}

} // namespace kavelo::server::assemblies
