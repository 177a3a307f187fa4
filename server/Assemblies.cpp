/*
 * Runs the votes of building assemblies in three modes: per resident, per unit, and weighted by
 * each unit's participation coefficient. Per-resident ballots live in assembly_votes, one per
 * account; unit ballots live in assembly_unit_votes, one per unit, always joined to
 * assembly_units, the snapshot snapshotUnits copies from units, so it must run before anyone in a
 * unit mode can vote. Coefficients are kept as integers, percent times one million. tallyOf feeds
 * toJson, which adds shares and participation; vote checks status, window and option before
 * insertVote writes, and minutesJson lists the ballots of a closed assembly.
 */
#include "Assemblies.h"

#include "AssemblyResults.h"
#include "Buildings.h"
#include "Clock.h"
#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Residents.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace kavelo::server::assemblies {

using nlohmann::json;

namespace {

std::string modeOf(const Document &assembly)
{
    // A document without votingMode counts as per resident.
    return assembly.data.value("votingMode", std::string(kPerResident));
}

bool byUnit(const std::string &mode)
{
    // PER_UNIT and WEIGHTED both keep one ballot per unit; they differ only in the weight each
    // ballot carries.
    return mode == kPerUnit || mode == kWeighted;
}

std::optional<std::int64_t> quorumOf(const Document &assembly)
{
    const auto it = assembly.data.find("quorumPercent");
    // A missing or non-integer quorumPercent, such as 50.5, means no quorum check.
    if (it == assembly.data.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<std::int64_t>();
}

// Tenths as a JSON number with one decimal (625 → 62.5).
json tenths(std::int64_t value)
{
    return double(value) / 10.0;
}

// What each option got and who could vote, in weights (see AssemblyResults.h).
struct Tally {
    std::map<std::string, std::int64_t> votes;    // per option id
    // Equal to votes except in WEIGHTED mode, where it sums the voting units' coefficients in
    // millionths.
    std::map<std::string, std::int64_t> weights;  // per option id
    std::int64_t voters = 0;
    std::int64_t eligible = 0;        // voters or units that may vote
    // Denominator for participation: eligible itself unless WEIGHTED, then the sum of all snapshot
    // coefficients.
    std::int64_t eligibleWeight = 0;
};

Tally tallyOf(Database &db, const Document &assembly, const std::string &mode)
{
    Tally t;
    // Per resident mode counts accounts from assembly_votes, each ballot weighing 1.
    if (!byUnit(mode)) {
        for (const DbRow &row : db.query("SELECT option_id, count(*) AS n FROM assembly_votes WHERE assembly_id = ?"
                                         " GROUP BY option_id",
                                         {assembly.id})) {
            t.votes[row.text("option_id")] = row.integer("n");
            t.weights[row.text("option_id")] = row.integer("n");
            t.voters += row.integer("n");
        }
        // Everyone living in the building now, and whoever already voted.
        std::set<std::string> eligible;
        // Without a building only past voters are eligible.
        if (assembly.scope.buildingId)
            for (const std::string &id : residents::activeUserIds(db, *assembly.scope.buildingId))
                eligible.insert(id);
        // Adding the voters keeps eligible at least as large as voters: 10 current residents plus
        // 2 voters not among them give 12.
        for (const DbRow &row : db.query("SELECT user_id FROM assembly_votes WHERE assembly_id = ?", {assembly.id}))
            eligible.insert(row.text("user_id"));
        t.eligible = std::int64_t(eligible.size());
        t.eligibleWeight = t.eligible;
        return t;
    }
    const bool weighted = mode == kWeighted;
    // The inner join drops ballots whose unit is missing from the snapshot.
    for (const DbRow &row : db.query("SELECT v.option_id, count(*) AS n, sum(u.coefficient) AS w"
                                     " FROM assembly_unit_votes v JOIN assembly_units u"
                                     " ON u.assembly_id = v.assembly_id AND u.unit_id = v.unit_id"
                                     " WHERE v.assembly_id = ? GROUP BY v.option_id",
                                     {assembly.id})) {
        t.votes[row.text("option_id")] = row.integer("n");
        t.weights[row.text("option_id")] = weighted ? row.integer("w") : row.integer("n");
        t.voters += row.integer("n");
    }
    // An aggregate without GROUP BY always yields one row, so all is never empty; coalesce makes
    // the weight 0 when there are no units or no coefficients.
    const auto all = db.queryOne("SELECT count(*) AS n, coalesce(sum(coefficient), 0) AS w FROM assembly_units"
                                 " WHERE assembly_id = ?",
                                 {assembly.id});
    t.eligible = all->integer("n");
    // PER_UNIT weighs each snapshot unit as 1.
    t.eligibleWeight = weighted ? all->integer("w") : t.eligible;
    return t;
}

// Joins with ", ": {"1A", "3B"} gives "1A, 3B".
std::string unitList(const std::vector<std::string> &numbers)
{
    std::string out;
    for (const std::string &n : numbers)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

// Validates the voting fields of body and returns only those to store; the building's units are
// read only for the two unit modes.
json votingSettings(Database &db, const std::string &buildingId, const json &body)
{
    json out = json::object();
    const std::string mode = optionalString(body, "votingMode").value_or(kPerResident);
    if (mode != kPerResident && mode != kPerUnit && mode != kWeighted)
        throw HttpError(400, "Forma de votación inválida: usa PER_RESIDENT, PER_UNIT o WEIGHTED");
    if (const auto quorum = optionalInteger(body, "quorumPercent", 1, 100,
                                            "El quórum mínimo debe ser un número entero entre 1 y 100"))
        out["quorumPercent"] = *quorum;
    // PER_RESIDENT stores no votingMode; modeOf's default reads it back as per resident.
    if (mode == kPerResident)
        return out;
    out["votingMode"] = mode;
    std::vector<std::string> missing;
    std::int64_t sum = 0, units = 0;
    // Units come sorted by number so the missing list reads in order; sum is in millionths of a
    // percentage point, 100% being 100000000.
    for (const DbRow &row : db.query("SELECT number, participation_coefficient AS c FROM units"
                                     " WHERE building_id = ? ORDER BY number",
                                     {buildingId})) {
        ++units;
        if (row.isNull("c"))
            missing.push_back(row.text("number"));
        else
            sum += coefficientMillionths(row.real("c"));
    }
    // Checked for PER_UNIT too, before it returns below.
    if (units == 0)
        throw HttpError(400, "El edificio no tiene unidades");
    if (mode != kWeighted)
        return out;
    // WEIGHTED then needs every unit's coefficient.
    if (!missing.empty())
        throw HttpError(400, "Faltan coeficientes de participación en: " + unitList(missing)
                                 + ". Configúralos en Servicios.");
    // The tolerance of 500000 is half a point: a sum of 99600000 (99.60%) passes, while 99400000
    // is rejected with the text "99.40".
    if (std::llabs(sum - 100000000) > 500000) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", double(sum) / 1000000.0);
        throw HttpError(400, std::string("Los coeficientes de participación suman ") + text
                                 + "% (deberían sumar 100%). Corrígelos en Servicios.");
    }
    return out;
}

void snapshotUnits(Database &db, const Document &assembly)
{
    // A no-op for per resident mode or an assembly without a building; otherwise freezes the
    // building's current units and coefficients, so later edits to units change neither who votes
    // nor the weights. Coefficients are rounded to integer millionths, and a NULL coefficient
    // stays NULL.
    if (!byUnit(modeOf(assembly)) || !assembly.scope.buildingId)
        return;
    db.exec("INSERT INTO assembly_units (assembly_id, unit_id, unit_number, coefficient)"
            " SELECT ?, id, number, CAST(round(participation_coefficient * 1000000) AS INTEGER)"
            " FROM units WHERE building_id = ?",
            {assembly.id, *assembly.scope.buildingId});
}

json toJson(Database &db, const Document &assembly, const std::optional<std::string> &voterId)
{
    const std::string mode = modeOf(assembly);
    const std::optional<std::int64_t> quorum = quorumOf(assembly);
    // Plain assemblies show counts only, without shares or participation.
    const bool plain = mode == kPerResident && !quorum;
    Tally tally = tallyOf(db, assembly, mode);

    json out = assembly.toJson();
    std::int64_t total = 0;
    std::vector<std::int64_t> weights;
    json options = json::array();
    // Options keep document order; operator[] gives 0 to an option nobody chose, and an option
    // without an id is looked up as "".
    for (const json &option : assembly.data.value("options", json::array())) {
        json o = option;
        const std::string id = option.value("id", std::string());
        o["_count"] = {{"votes", tally.votes[id]}};
        total += tally.votes[id];
        weights.push_back(tally.weights[id]);
        options.push_back(std::move(o));
    }
    out["_count"] = {{"votes", total}};
    if (!plain) {
        // weights is in option order, so shareTenths[i] belongs to options[i].
        const Results results = computeResults(weights, tally.eligibleWeight, quorum);
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i]["sharePercent"] = tenths(results.shareTenths[i]);
        json participation = {{"percent", tenths(results.participationTenths)},
                               {"voters", tally.voters},
                               {"eligible", std::max(tally.eligible, tally.voters)}};
        if (results.quorumReached)
            participation["quorumReached"] = *results.quorumReached;
        out["participation"] = std::move(participation);
    }
    out["options"] = std::move(options);
    // Without a voter, as in minutesJson, no personal fields are added.
    if (!voterId)
        return out;
    if (!byUnit(mode)) {
        const auto mine = db.queryOne("SELECT option_id FROM assembly_votes WHERE assembly_id = ? AND user_id = ?",
                                      {assembly.id, *voterId});
        // Ballots are per account here, so only the caller's own choice is shown, or null.
        out["userVotedOptionId"] = mine ? json(mine->text("option_id")) : json(nullptr);
        return out;
    }
    // Set first so each early return below still carries the key as null.
    out["userVotedOptionId"] = nullptr;
    const auto home = assembly.scope.buildingId ? residents::homeIn(db, *voterId, *assembly.scope.buildingId)
                                                : std::nullopt;
    if (!home)
        return out;
    // The unit's ballot may have been cast by another resident of the same unit; mine tells
    // whether it was the caller.
    const auto cast = db.queryOne("SELECT v.option_id, v.user_id, v.voter_name, v.created_at, u.unit_number"
                                  " FROM assembly_unit_votes v JOIN assembly_units u"
                                  " ON u.assembly_id = v.assembly_id AND u.unit_id = v.unit_id"
                                  " WHERE v.assembly_id = ? AND v.unit_id = ?",
                                  {assembly.id, home->unitId});
    if (!cast)
        return out;
    out["userVotedOptionId"] = cast->text("option_id");
    out["unitVote"] = {{"unitNumber", cast->text("unit_number")},
                       {"optionId", cast->text("option_id")},
                       {"castBy", cast->text("voter_name")},
                       {"castAt", cast->text("created_at")},
                       {"mine", cast->text("user_id") == *voterId}};
    return out;
}

void vote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
          std::int64_t now)
{
    // Checks run in this order: status, time window, option, then insertVote's duplicate checks.
    if (assembly.data.value("status", std::string()) != kActive)
        throw HttpError(409, "La votación no está abierta");
    const auto starts = clock::epochFromIsoUtc(assembly.data.value("startsAt", std::string()));
    const auto ends = clock::epochFromIsoUtc(assembly.data.value("endsAt", std::string()));
    // A bound that epochFromIsoUtc cannot give leaves that side open; both ends are inclusive,
    // since equality passes.
    if (starts && now < *starts)
        throw HttpError(409, "La votación todavía no empieza");
    if (ends && now > *ends)
        throw HttpError(409, "La votación ya cerró");
    bool known = false;
    // A linear scan over the options; once found, known stays true.
    for (const json &option : assembly.data.value("options", json::array()))
        known = known || option.value("id", std::string()) == optionId;
    if (!known)
        throw HttpError(400, "Opción inválida");
    insertVote(db, assembly, userId, optionId);
}

// Checks no status, window or option, so callers such as vote must do so; castAt sets the ballot
// time, otherwise now is used.
void insertVote(Database &db, const Document &assembly, const std::string &userId, const std::string &optionId,
                const std::optional<std::string> &castAt)
{
    const std::string at = castAt.value_or(clock::nowIso());
    if (!byUnit(modeOf(assembly))) {
        // Counts, then inserts; a second ballot from the same account is rejected with
        // kAlreadyVoted.
        if (db.scalar("SELECT count(*) FROM assembly_votes WHERE assembly_id = ? AND user_id = ?",
                      {assembly.id, userId})
            > 0)
            throw HttpError(409, kAlreadyVoted);
        db.exec("INSERT INTO assembly_votes (assembly_id, user_id, option_id, created_at) VALUES (?, ?, ?, ?)",
                {assembly.id, userId, optionId, at});
        return;
    }
    const auto home = assembly.scope.buildingId ? residents::homeIn(db, userId, *assembly.scope.buildingId)
                                                : std::nullopt;
    // The caller's unit must be in the snapshot, so a unit-mode assembly without snapshotUnits
    // accepts no ballot.
    if (!home || db.scalar("SELECT count(*) FROM assembly_units WHERE assembly_id = ? AND unit_id = ?",
                           {assembly.id, home->unitId})
                     == 0)
        throw HttpError(409, "Tu unidad no participa en esta asamblea");
    // The primary key (assembly, unit) keeps a second vote of the unit out
    // even if this check were skipped.
    if (db.scalar("SELECT count(*) FROM assembly_unit_votes WHERE assembly_id = ? AND unit_id = ?",
                  {assembly.id, home->unitId})
        > 0)
        throw HttpError(409, kUnitAlreadyVoted);
    // The voter's name is stored with the ballot; an unknown user id stores an empty name.
    const auto user = db.queryOne("SELECT name, last_name FROM users WHERE id = ?", {userId});
    const std::string name = user ? user->text("name") + " " + user->text("last_name") : std::string();
    db.exec("INSERT INTO assembly_unit_votes (assembly_id, unit_id, user_id, voter_name, option_id, created_at)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            {assembly.id, home->unitId, userId, name, optionId, at});
}

json minutesJson(Database &db, const Building &building, const Document &assembly)
{
    // Minutes exist only for closed assemblies.
    if (assembly.data.value("status", std::string()) != kClosed)
        throw HttpError(409, "El acta solo está disponible para asambleas cerradas");
    json votes = json::array();
    // Unit modes read unit and coefficient from the snapshot; otherwise each voter's earliest
    // active residency in this building supplies them, null when there is none, and that
    // coefficient is the raw real, not millionths.
    if (byUnit(modeOf(assembly))) {
        // Millionths go back to percent, so 2500000 becomes 2.5, and a unit without a coefficient
        // at snapshot time gives null; rows run by cast time, then unit number.
        for (const DbRow &row : db.query("SELECT u.unit_number, u.coefficient, v.created_at"
                                         " FROM assembly_unit_votes v JOIN assembly_units u"
                                         " ON u.assembly_id = v.assembly_id AND u.unit_id = v.unit_id"
                                         " WHERE v.assembly_id = ? ORDER BY v.created_at, u.unit_number",
                                         {assembly.id}))
            votes.push_back({{"unitNumber", row.text("unit_number")},
                             {"coefficient", row.isNull("coefficient")
                                                 ? json(nullptr)
                                                 : json(double(row.integer("coefficient")) / 1000000.0)},
                             {"castAt", row.text("created_at")}});
    } else {
        // One line per account, with the unit he lives in today.
        for (const DbRow &row : db.query(
                 "SELECT v.created_at, (SELECT u.number FROM residencies r JOIN units u ON u.id = r.unit_id"
                 "  WHERE r.user_id = v.user_id AND r.is_active = 1 AND u.building_id = ?"
                 "  ORDER BY r.created_at, r.id LIMIT 1) AS number,"
                 " (SELECT u.participation_coefficient FROM residencies r JOIN units u ON u.id = r.unit_id"
                 "  WHERE r.user_id = v.user_id AND r.is_active = 1 AND u.building_id = ?"
                 "  ORDER BY r.created_at, r.id LIMIT 1) AS c"
                 " FROM assembly_votes v WHERE v.assembly_id = ? ORDER BY v.created_at, number",
                 {building.id, building.id, assembly.id}))
            votes.push_back({{"unitNumber", row.isNull("number") ? json(nullptr) : json(row.text("number"))},
                             {"coefficient", row.isNull("c") ? json(nullptr) : json(row.real("c"))},
                             {"castAt", row.text("created_at")}});
    }
    // toJson gets no voter, so the minutes carry tallies but no personal vote.
    return {{"building", {{"id", building.id}, {"name", building.name}}},
            {"assembly", toJson(db, assembly)},
            {"votes", std::move(votes)}};
}

} // namespace kavelo::server::assemblies
