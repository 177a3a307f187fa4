// Assemblies and their votes:
//   GET/POST /buildings/{b}/assemblies, PATCH /buildings/{b}/assemblies/{id}/status
//   (administrators of the building; a new assembly is a DRAFT, which
//   becomes ACTIVE and then CLOSED, one step at a time);
//   GET /buildings/{b}/assemblies/{id}/minutes (the record of a closed one);
//   GET /me/assemblies (the assemblies of the caller's buildings but drafts,
//   with his vote), POST /me/assemblies/{id}/vote (once per account, or once
//   per unit in a per-unit or weighted assembly, while the assembly is
//   ACTIVE and inside its window).
// Date-times without a zone are Lima wall-clock times; they are stored and
// answered as UTC instants.
#include "Routes.h"

#include "Assemblies.h"
#include "BuildingRecords.h"
#include "Crypto.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WallClock.h"

#include <algorithm>
#include <set>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;
using buildingrecords::requireInBuilding;

// Limits for the create body: the title is capped at 200 characters through requireText, the
// trimmed description at 2000, and each option label at 200.
constexpr std::size_t kMaxTitleLength = 200;
constexpr std::size_t kMaxDescriptionLength = 2000;
constexpr std::size_t kMaxOptionLength = 200;
constexpr std::size_t kMaxOptions = 20;
// castVote uses this one 404 message both for an unknown id and for an assembly the caller may not
// see, so the two cases answer alike.
constexpr const char *kNotFound = "Asamblea no encontrada";

// The instant of a date-time field; one without a zone is Lima time.
std::int64_t instantOf(const json &body, const char *key)
{
    const auto parsed = wallclock::parse(requireString(body, key));
    if (!parsed)
        throw HttpError(400, std::string("Fecha inválida en \"") + key + "\"");
    return wallclock::epochOf(*parsed, int(clock::kLimaOffsetSeconds));
}

// Validates the options array and rebuilds it: options are sorted by their requested order, then
// renumbered 0..n-1 with fresh ids, so any id or gap the client sent is dropped.
json optionsOf(const json &body)
{
    const auto it = body.find("options");
    // An absent key, a value that is not an array, and fewer than two entries all give the same
    // 400.
    if (it == body.end() || !it->is_array() || it->size() < 2)
        throw HttpError(400, "Se necesitan al menos dos opciones");
    if (it->size() > kMaxOptions)
        throw HttpError(400, "Demasiadas opciones");
    struct Entry {
        std::int64_t order;
        std::size_t position;
        std::string label;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json &option = (*it)[i];
        if (!option.is_object())
            throw HttpError(400, "Opción inválida");
        const std::string label = requireText(option, "label", "Todas las opciones deben tener un nombre",
                                              kMaxOptionLength);
        // An option without order takes its index; e.g. [A order 5, B, C order 0] gets orders 5,
        // 1, 0, sorts to C, B, A and is stored with orders 0, 1, 2.
        const auto order = optionalInteger(option, "order", 0, 1000, "Orden de opción inválido");
        entries.push_back({order.value_or(std::int64_t(i)), i, label});
    }
    // stable_sort keeps body order among equal orders, so two options both sent with order 3 stay
    // as listed.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.order < b.order; });
    json options = json::array();
    for (std::size_t i = 0; i < entries.size(); ++i)
        options.push_back({{"id", crypto::newId("opt")}, {"label", entries[i].label}, {"order", i}});
    return options;
}

void listAssemblies(Call &call)
{
    // Drafts are included here, unlike /me/assemblies; the whole list goes in one page, so
    // totalPages is always 1.
    const Building building = adminBuilding(call);
    json list = json::array();
    for (const Document &a : call.services.documents.list(records::kAssemblies, buildingrecords::scopeOf(building)))
        list.push_back(assemblies::toJson(call.services.db, a));
    sendJson(call.res, {{"data", std::move(list)}, {"totalPages", 1}});
}

void createAssembly(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    const Building building = buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
    const json body = bodyObject(call.req);
    json data = {{"title", requireText(body, "title", "El título es obligatorio", kMaxTitleLength)}};
    if (const auto description = optionalString(body, "description")) {
        // The description is trimmed before its length check; a blank one is left out of the
        // document rather than stored empty.
        const std::string trimmed = text::trim(*description);
        if (trimmed.size() > kMaxDescriptionLength)
            throw HttpError(400, "La descripción es demasiado larga");
        if (!trimmed.empty())
            data["description"] = trimmed;
    }
    // Both instants are parsed before the comparison; an end equal to the start is rejected as
    // well as one before it.
    const std::int64_t starts = instantOf(body, "startsAt"), ends = instantOf(body, "endsAt");
    if (ends <= starts)
        throw HttpError(400, "El cierre debe ser posterior al inicio");
    data["startsAt"] = clock::isoUtc(starts);
    data["endsAt"] = clock::isoUtc(ends);
    data["status"] = assemblies::kDraft;
    // Options are checked after the dates, so a body with a bad date and bad options reports the
    // date.
    data["options"] = optionsOf(body);
    data["createdBy"] = {{"id", ctx.user.id}, {"name", ctx.user.name}, {"lastName", ctx.user.lastName}};
    Database &db = call.services.db;
    std::optional<Document> created;
    // Voting settings, the new document and the unit snapshot are written in one transaction; a
    // throw from any step leaves created unset, and only the error is answered.
    db.transaction([&] {
        // The settings returned for this building and body are merged into data, replacing any key
        // of the same name.
        data.update(assemblies::votingSettings(db, building.id, body));
        created = call.services.documents.create(records::kAssemblies, buildingrecords::scopeOf(building),
                                                 std::move(data), "asm");
        assemblies::snapshotUnits(db, *created);
    });
    sendJson(call.res, assemblies::toJson(db, *created), 201);
}

void setStatus(Call &call)
{
    const Building building = adminBuilding(call);
    // Only the two forward states are accepted, so this route cannot return an assembly to DRAFT.
    const std::string status = requireString(bodyObject(call.req), "status");
    if (status != assemblies::kActive && status != assemblies::kClosed)
        throw HttpError(400, "Estado inválido: usa ACTIVE o CLOSED");
    std::optional<Document> updated;
    call.services.db.transaction([&] {
        // The assembly is read inside the transaction so the state check and the patch see the
        // same status.
        const Document a = requireInBuilding(call, records::kAssemblies, building, call.param("assemblyId"), kNotFound);
        const std::string current = a.data.value("status", std::string());
        // Allowed steps are DRAFT to ACTIVE and ACTIVE to CLOSED; DRAFT to CLOSED, CLOSED to
        // ACTIVE or ACTIVE to ACTIVE each give 409, and a missing status reads as empty and fails
        // both.
        if (status == assemblies::kActive && current != assemblies::kDraft)
            throw HttpError(409, "Solo se puede activar una asamblea en borrador");
        if (status == assemblies::kClosed && current != assemblies::kActive)
            throw HttpError(409, "Solo se puede cerrar una asamblea activa");
        updated = call.services.documents.patch(records::kAssemblies, a.id, {{"status", status}});
    });
    sendJson(call.res, assemblies::toJson(call.services.db, *updated));
}

void minutes(Call &call)
{
    const Building building = adminBuilding(call);
    // No status is checked here; any assembly of the building, a draft included, reaches
    // minutesJson.
    const Document a = requireInBuilding(call, records::kAssemblies, building, call.param("assemblyId"), kNotFound);
    sendJson(call.res, assemblies::minutesJson(call.services.db, building, a));
}

void myAssemblies(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const auto ids = residents::buildingIdsOf(call.services.db, ctx.user.id, company.id);
    const std::set<std::string> mine(ids.begin(), ids.end());
    DocumentScope scope;
    scope.companyId = company.id;
    json list = json::array();
    // All assemblies of the company are read and filtered here: one without a building, one in a
    // building not among the caller's, and a draft are each skipped.
    for (const Document &a : call.services.documents.list(records::kAssemblies, scope)) {
        if (a.scope.buildingId && mine.count(*a.scope.buildingId)
            && a.data.value("status", std::string()) != assemblies::kDraft)
            list.push_back(assemblies::toJson(call.services.db, a, ctx.user.id));
    }
    sendJson(call.res, list);
}

void castVote(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const std::string optionId = requireString(bodyObject(call.req), "optionId");
    Database &db = call.services.db;
    std::optional<Document> voted;
    db.transaction([&] {
        // Fetched by id alone, so the scope and residence checks below decide what the caller may
        // see.
        auto a = call.services.documents.get(records::kAssemblies, call.param("assemblyId"));
        // Only residents of the assembly's building see it; drafts are not shown.
        if (!a || a->scope.companyId != company.id || !a->scope.buildingId
            || !residents::homeIn(db, ctx.user.id, *a->scope.buildingId)
            || a->data.value("status", std::string()) == assemblies::kDraft)
            throw HttpError(404, kNotFound);
        // The vote itself is left to assemblies::vote with the current instant; a throw from it
        // ends the transaction before voted is set.
        assemblies::vote(db, *a, ctx.user.id, optionId, clock::nowEpoch());
        voted = std::move(a);
    });
    sendJson(call.res, assemblies::toJson(db, *voted, ctx.user.id), 201);
}

} // namespace

void registerAssemblyRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/assemblies", listAssemblies)
        .post("/buildings/{buildingId}/assemblies", createAssembly)
        .patch("/buildings/{buildingId}/assemblies/{assemblyId}/status", setStatus)
        .get("/buildings/{buildingId}/assemblies/{assemblyId}/minutes", minutes)
        .get("/me/assemblies", myAssemblies)
        .post("/me/assemblies/{assemblyId}/vote", castVote);
}

} // namespace kavelo::server
