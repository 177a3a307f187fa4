// The building's agenda:
//   GET/POST /buildings/{b}/agenda/events, PATCH/DELETE
//   /buildings/{b}/agenda/events/{id}, GET /buildings/{b}/agenda/occurrences
//   (administrators of the building);
//   GET /me/agenda (the occurrences of the caller's buildings).
// Event times are wall-clock values stored exactly as sent; occurrences are
// expanded by Recurrence over a window of Lima days: from today (30 days
// back for administrators, so recent events can still be edited) to 90 days
// ahead.
#include "Routes.h"

#include "BuildingRecords.h"
#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "Records.h"
#include "Recurrence.h"
#include "RequestContext.h"
#include "Residents.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "WallClock.h"

#include <algorithm>
#include <array>
#include <set>

namespace kavelo::server {

namespace {

using buildingrecords::adminBuilding;
using buildingrecords::requireInBuilding;
using buildingrecords::toList;

// The limits compare std::string::size() of the trimmed text, so they count bytes, and each
// accented letter in a Spanish title takes more than one.
constexpr std::size_t kMaxTitleLength = 200;
constexpr std::size_t kMaxDescriptionLength = 2000;
constexpr std::size_t kMaxLocationLength = 200;
// The expansion window is counted in Lima days around today: administrators get today − 30 through
// today + 90, and residents get today through today + 90.
constexpr int kDaysAhead = 90;
constexpr int kAdminDaysBack = 30;
// std::find compares each const char* here with a std::string through operator==, so it matches by
// text and is case-sensitive: "weekly" is rejected.
constexpr std::array<const char *, 4> kFrequencies{"NONE", "DAILY", "WEEKLY", "MONTHLY"};
constexpr const char *kNotFound = "Evento no encontrado";

// A trimmed optional text, kept only when not empty.
void optionalText(const json &body, json &data, const char *key, std::size_t maxLength)
{
    // An absent key, or text that is empty after trimming, leaves the key out of data entirely. It
    // is not stored as an empty string.
    const auto value = optionalString(body, key);
    if (!value)
        return;
    const std::string trimmed = text::trim(*value);
    // The length is checked after trimming, so surrounding spaces never make a value too long.
    if (trimmed.size() > maxLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    if (!trimmed.empty())
        data[key] = trimmed;
}

// A date-time field as sent (trimmed) and read.
std::pair<std::string, wallclock::DateTime> dateTimeField(const std::string &value, const char *message)
{
    // The trimmed text is what gets stored. The parsed value is only used for the ordering checks
    // below.
    const std::string trimmed = text::trim(value);
    const auto parsed = wallclock::parse(trimmed);
    if (!parsed)
        throw HttpError(400, message);
    return {trimmed, *parsed};
}

// The event fields of a POST or PATCH body; every key is replaced.
json eventFields(const json &body)
{
    json data = {{"title", requireText(body, "title", "El título es obligatorio", kMaxTitleLength)}};
    optionalText(body, data, "description", kMaxDescriptionLength);
    optionalText(body, data, "location", kMaxLocationLength);
    bool allDay = false;
    // A null "allDay" counts as absent and means false. A string such as "true" is rejected with
    // 400.
    if (const auto it = body.find("allDay"); it != body.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw HttpError(400, "El campo \"allDay\" debe ser verdadero o falso");
        allDay = it->get<bool>();
    }
    data["allDay"] = allDay;

    const auto [startsAt, start] = dateTimeField(requireString(body, "startsAt"), "Fecha de inicio inválida");
    data["startsAt"] = startsAt;
    if (const auto value = optionalString(body, "endsAt")) {
        const auto [endsAt, end] = dateTimeField(*value, "Fecha de fin inválida");
        // All-day events compare calendar days only, so an end at 09:00 on the start's day passes
        // even when the start is 18:00. Timed events compare wall seconds, which rejects that
        // case. An end equal to the start is accepted in both cases.
        const bool before = allDay ? wallclock::dayOf(end) < wallclock::dayOf(start)
                                   : wallclock::wallSeconds(end) < wallclock::wallSeconds(start);
        if (before)
            throw HttpError(400, "El fin no puede ser anterior al inicio");
        data["endsAt"] = endsAt;
    }

    // A missing frequency becomes "NONE". Any other value must match kFrequencies exactly.
    const std::string frequency = optionalString(body, "frequency").value_or("NONE");
    if (std::find(kFrequencies.begin(), kFrequencies.end(), frequency) == kFrequencies.end())
        throw HttpError(400, "Frecuencia inválida: usa NONE, DAILY, WEEKLY o MONTHLY");
    data["frequency"] = frequency;
    // A missing interval is stored as 1. A sent one must fall between 1 and 999.
    data["interval"] = optionalInteger(body, "interval", 1, 999, "El intervalo debe ser un número entre 1 y 999")
                           .value_or(1);
    // The std::set removes duplicates and sorts, so [3, 1, 3] is stored as [1, 3].
    std::set<int> days;
    if (const auto it = body.find("daysOfWeek"); it != body.end() && !it->is_null()) {
        if (!it->is_array())
            throw HttpError(400, "Días de la semana inválidos");
        for (const json &d : *it) {
            // The range is checked on the 64-bit value before get<int>, so a huge number is
            // rejected rather than narrowed into range.
            if (!d.is_number_integer() || d.get<std::int64_t>() < 0 || d.get<std::int64_t>() > 6)
                throw HttpError(400, "Días de la semana inválidos");
            days.insert(d.get<int>());
        }
    }
    // Days are kept only for WEEKLY. Any other frequency stores an empty array, even when days
    // were sent.
    data["daysOfWeek"] = frequency == "WEEKLY" ? json(std::vector<int>(days.begin(), days.end())) : json::array();
    if (const auto value = optionalString(body, "recurUntil")) {
        const auto [recurUntil, until] = dateTimeField(*value, "Fecha de fin de la repetición inválida");
        // The repetition end is compared by day only, so it may fall on the start's own day.
        if (wallclock::dayOf(until) < wallclock::dayOf(start))
            throw HttpError(400, "La repetición no puede terminar antes del inicio");
        data["recurUntil"] = recurUntil;
    }
    return data;
}

// Builds the expansion rule from a stored event and tolerates missing or malformed fields.
// Non-integer days are skipped, and an unparsable "recurUntil" leaves rule.until untouched.
recurrence::Rule ruleOf(const json &event)
{
    recurrence::Rule rule;
    rule.startsAt = event.value("startsAt", std::string());
    rule.frequency = event.value("frequency", std::string("NONE"));
    rule.interval = event.value("interval", 1);
    for (const json &d : event.value("daysOfWeek", json::array()))
        if (d.is_number_integer())
            rule.daysOfWeek.push_back(d.get<int>());
    if (event.contains("recurUntil") && event["recurUntil"].is_string()) {
        if (const auto until = wallclock::parse(event["recurUntil"].get<std::string>()))
            rule.until = wallclock::dayOf(*until);
    }
    return rule;
}

// The occurrences of the events whose day lies from `daysBack` days before
// the Lima date today to kDaysAhead days after it, by start then title.
json occurrencesOf(const std::vector<Document> &events, int daysBack)
{
    // The dereference relies on the Lima date from clock::limaToday() always parsing. The day
    // number it yields is the centre of the window.
    const std::int64_t today = wallclock::dayOf(*wallclock::parse(clock::limaToday()));
    struct Item {
        std::int64_t at;
        std::string title;
        json value;
    };
    std::vector<Item> items;
    for (const Document &event : events) {
        const json &e = event.data;
        const std::string frequency = e.value("frequency", std::string("NONE"));
        // Each string returned by expand is one occurrence start, and the event's fields are
        // copied onto it. A missing description or location becomes null.
        for (const std::string &start : recurrence::expand(ruleOf(e), today - daysBack, today + kDaysAhead)) {
            json o = {{"eventId", event.id},
                      {"title", e.value("title", std::string())},
                      {"description", e.value("description", json(nullptr))},
                      {"location", e.value("location", json(nullptr))},
                      {"allDay", e.value("allDay", false)},
                      {"isRecurring", frequency != "NONE"},
                      {"start", start}};
            // Occurrences are ordered by wall seconds of their start, not by string order.
            const std::int64_t at = wallclock::wallSeconds(*wallclock::parse(start));
            items.push_back({at, e.value("title", std::string()), std::move(o)});
        }
    }
    // A stable sort by start and then title keeps ties in input order. An exact tie means the same
    // start and the same title, and such occurrences stay in event order and then expansion order.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.at != b.at ? a.at < b.at : a.title < b.title;
    });
    json list = json::array();
    for (Item &item : items)
        list.push_back(std::move(item.value));
    return list;
}

void listEvents(Call &call)
{
    // Lists the stored event documents as they are, not expanded occurrences.
    const Building building = adminBuilding(call);
    sendJson(call.res, toList(call.services.documents.list(records::kAgendaEvents, buildingrecords::scopeOf(building))));
}

void listOccurrences(Call &call)
{
    const Building building = adminBuilding(call);
    sendJson(call.res, occurrencesOf(call.services.documents.list(records::kAgendaEvents,
                                                                  buildingrecords::scopeOf(building)),
                                     kAdminDaysBack));
}

void createEvent(Call &call)
{
    const Building building = adminBuilding(call);
    // The body is fully validated before anything is created. Any 400 leaves the store unchanged.
    json data = eventFields(bodyObject(call.req));
    const Document event = call.services.documents.create(records::kAgendaEvents, buildingrecords::scopeOf(building),
                                                          std::move(data), "evt");
    sendJson(call.res, event.toJson(), 201);
}

void updateEvent(Call &call)
{
    const Building building = adminBuilding(call);
    // The body is validated before the transaction, so a bad body fails before the event is looked
    // up.
    json data = eventFields(bodyObject(call.req));
    std::optional<Document> updated;
    // The building check and the write run in one db transaction. An event removed or moved
    // between the two steps cannot be overwritten.
    call.services.db.transaction([&] {
        const Document event = requireInBuilding(call, records::kAgendaEvents, building, call.param("eventId"),
                                                 kNotFound);
        updated = call.services.documents.put(records::kAgendaEvents, event.id, event.scope, std::move(data));
    });
    // updated is only set inside the transaction. If the lookup throws, this line is never
    // reached.
    sendJson(call.res, updated->toJson());
}

void deleteEvent(Call &call)
{
    const Building building = adminBuilding(call);
    // requireInBuilding fails with kNotFound unless the event belongs to this building. This is
    // why remove can then go by id alone.
    const Document event = requireInBuilding(call, records::kAgendaEvents, building, call.param("eventId"), kNotFound);
    call.services.documents.remove(records::kAgendaEvents, event.id);
    sendJson(call.res, {{"message", "Evento eliminado"}});
}

void myAgenda(Call &call)
{
    // Any session user with a company can call this. Events come from the whole company and are
    // then kept only when their buildingId is one of the caller's buildings.
    const RequestContext ctx = guards::session(call);
    const Company &company = guards::requireCompany(ctx);
    const auto ids = residents::buildingIdsOf(call.services.db, ctx.user.id, company.id);
    const std::set<std::string> mine(ids.begin(), ids.end());
    DocumentScope scope;
    scope.companyId = company.id;
    std::vector<Document> events;
    for (Document &event : call.services.documents.list(records::kAgendaEvents, scope)) {
        // Events without a buildingId are skipped.
        if (event.scope.buildingId && mine.count(*event.scope.buildingId))
            events.push_back(std::move(event));
    }
    // A daysBack of 0 means residents see only today and the following days.
    sendJson(call.res, occurrencesOf(events, 0));
}

} // namespace

void registerAgendaRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/agenda/events", listEvents)
        .post("/buildings/{buildingId}/agenda/events", createEvent)
        .patch("/buildings/{buildingId}/agenda/events/{eventId}", updateEvent)
        .del("/buildings/{buildingId}/agenda/events/{eventId}", deleteEvent)
        .get("/buildings/{buildingId}/agenda/occurrences", listOccurrences)
        .get("/me/agenda", myAgenda);
}

} // namespace kavelo::server
