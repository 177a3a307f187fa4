// Demo records of the platform console: feedback from the companies (enough
// for three pages), one subscription per company with its payments, the
// release notes, and the devices registered for push messages (one of an
// account that no longer exists, which a broadcast counts as failed).
#include "Seed.h"

#include "Clock.h"
#include "DocumentStore.h"
#include "Records.h"

#include <array>

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

// Seconds in one day, to shift the epoch time from clock::nowEpoch by whole days.
constexpr std::int64_t kDay = 24 * 3600;

// Empty ids leave the field unset. The cmp-man reporter with userId "" therefore gets a scope with
// no owner, and a one-argument call scopes a record to the company alone.
DocumentScope scopeOf(const std::string &companyId, const std::string &ownerId = {})
{
    DocumentScope s;
    if (!companyId.empty())
        s.companyId = companyId;
    if (!ownerId.empty())
        s.ownerId = ownerId;
    return s;
}

struct Report {
    const char *type;
    const char *title;
    const char *description;
};

// Nine report texts, each reused for all five reporters in feedback.
constexpr std::array<Report, 9> kReports{{
    {"BUG", "El QR de visita no abre en recepción",
     "Al escanear el código desde la app de recepción aparece \"QR inválido\" aunque la visita está vigente."},
    {"IMPROVEMENT", "Exportar morosidad a Excel",
     "Necesitamos descargar el reporte de morosidad para enviarlo a la junta directiva cada mes."},
    {"BUG", "Notificación duplicada de alertas",
     "Los residentes reciben dos veces la misma alerta de corte de agua."},
    {"IMPROVEMENT", "Reservas con pago adelantado",
     "Sería útil cobrar la garantía del salón de eventos al momento de reservar."},
    {"BUG", "Fecha de vencimiento desfasada un día",
     "Las cuotas creadas para el día 30 aparecen con vencimiento el 29 en el detalle."},
    {"IMPROVEMENT", "Modo oscuro en el panel web", "El equipo de administración trabaja de noche y lo agradecería."},
    {"BUG", "No carga la foto del reclamo", "Las fotos subidas desde Android se ven en blanco en el detalle."},
    {"IMPROVEMENT", "Recordatorio de asamblea por WhatsApp",
     "Enviar un recordatorio automático un día antes de cada asamblea."},
    {"BUG", "El buscador de residentes ignora tildes", "Buscar \"Garcia\" no encuentra a \"García\"."},
}};

struct Reporter {
    const char *companyId;
    const char *userId;
};

// cmp-tds has two reporters, the other companies one each.
constexpr std::array<Reporter, 5> kReporters{{
    {"cmp-tds", "usr-tds-empresa"},
    {"cmp-tds", "usr-tds-edificio"},
    {"cmp-mir", "usr-multi"},
    {"cmp-pag", "usr-pag-admin"},
    {"cmp-man", ""}, // a report whose author is unknown
}};

constexpr std::array<const char *, 4> kStatuses{"OPEN", "IN_PROGRESS", "RESOLVED", "CLOSED"};

void feedback(DocumentStore &docs)
{
    // 45 reports: nine texts from five reporters; the ids keep their order.
    int n = 0;
    for (const Reporter &reporter : kReporters) {
        for (const Report &report : kReports) {
            ++n;
            // n * 7 % 11 scatters statuses instead of cycling them. For example, n = 1 gives 7,
            // index 3, CLOSED; n = 3 gives 21 % 11 = 10, index 2, RESOLVED; n = 11 gives 0, OPEN.
            const char *status = kStatuses[std::size_t(n * 7 % 11) % kStatuses.size()];
            char id[16];
            // Zero padding gives fbk-01 to fbk-45, so fbk-09 sorts before fbk-10 as text; 16 bytes
            // hold the longest id.
            std::snprintf(id, sizeof id, "fbk-%02d", n);
            // Each report is scoped to its reporter's company and, when the reporter is known,
            // owned by that user.
            docs.create(records::kFeedback, scopeOf(reporter.companyId, reporter.userId),
                        {{"type", report.type}, {"title", report.title}, {"description", report.description},
                         {"status", status}},
                        "fbk", id);
        }
    }
}

// One entry per element of daysAgo, all with the same amount; {0, 30, 60} gives payments now, 30
// and 60 days back, and an empty list gives an empty array.
json payments(double amount, std::initializer_list<int> daysAgo)
{
    const std::int64_t now = clock::nowEpoch();
    json list = json::array();
    for (int days : daysAgo)
        list.push_back({{"amount", amount}, {"paidAt", clock::isoUtc(now - days * kDay)}});
    return list;
}

void subscriptions(DocumentStore &docs)
{
    // Read once so every date of the four subscriptions is measured from the same instant.
    const std::int64_t now = clock::nowEpoch();
    const auto date = [&](int days) { return clock::isoUtc(now + days * kDay); };
    docs.create(records::kSubscriptions, scopeOf("cmp-tds"),
                {{"plan", "FULL"}, {"status", "ACTIVE"}, {"amount", 199.0}, {"currency", "USD"},
                 {"billingPeriod", "MONTHLY"}, {"renewalDate", date(12)}, {"payments", payments(199.0, {0, 30, 60})}},
                "sub", "sub-tds");
    // cmp-mir's renewal date keeps only the first ten characters of the timestamp, while the other
    // renewal dates keep the whole string.
    docs.create(records::kSubscriptions, scopeOf("cmp-mir"),
                {{"plan", "INTERMEDIATE"}, {"status", "ACTIVE"}, {"amount", 270.0}, {"currency", "USD"},
                 {"billingPeriod", "QUARTERLY"}, {"renewalDate", date(40).substr(0, 10)},
                 {"payments", payments(270.0, {50})}},
                "sub", "sub-mir");
    // The PAST_DUE subscription's renewal date lies 9 days in the past, and its only payment is 40
    // days old.
    docs.create(records::kSubscriptions, scopeOf("cmp-pag"),
                {{"plan", "BASIC"}, {"status", "PAST_DUE"}, {"amount", 150.0}, {"currency", "PEN"},
                 {"billingPeriod", "MONTHLY"}, {"renewalDate", date(-9)}, {"payments", payments(150.0, {40})}},
                "sub", "sub-pag");
    // The TRIAL subscription costs 0.0 and has no renewal date and no payments.
    docs.create(records::kSubscriptions, scopeOf("cmp-man"),
                {{"plan", "INTERMEDIATE"}, {"status", "TRIAL"}, {"amount", 0.0}, {"currency", "USD"},
                 {"billingPeriod", "ANNUAL"}, {"renewalDate", nullptr}, {"payments", json::array()}},
                "sub", "sub-man");
}

// Release notes use an empty scope and fixed dates, unlike the relative dates elsewhere; order
// numbers them 1 to 3.
void releases(DocumentStore &docs)
{
    docs.create(records::kReleases, {},
                {{"order", 1},
                 {"version", "0.8.0"},
                 {"date", "2026-09-15"},
                 {"summary", "Reservas y reclamos más simples."},
                 {"changes", json::array({{{"kind", "feature"}, {"title", "Reservas con horario"},
                                           {"detail", "Elige el bloque horario al reservar un área común."}},
                                          {{"kind", "fix"}, {"title", "Fotos de reclamos"},
                                           {"detail", "Las fotos tomadas en Android ya se ven completas."}}})}},
                "rel", "rel-0-8-0");
    docs.create(records::kReleases, {},
                {{"order", 2},
                 {"version", "0.9.0"},
                 {"date", "2026-11-02"},
                 {"summary", "Cobranza y alertas masivas."},
                 {"changes", json::array({{{"kind", "feature"}, {"title", "Alertas masivas"},
                                           {"detail", "Avisa a todo el edificio de un corte de agua o luz."}},
                                          {{"kind", "chore"}, {"title", "Pantallas más rápidas"},
                                           {"detail", "Las listas largas cargan por páginas."}},
                                          {{"kind", "fix"}, {"title", "Fechas de vencimiento"},
                                           {"detail", "Las cuotas muestran su día de vencimiento exacto."}}})}},
                "rel", "rel-0-9-0");
    // Only this release has buildNumber, and its second change has no kind field.
    docs.create(records::kReleases, {},
                {{"order", 3},
                 {"version", "1.0.0"},
                 {"buildNumber", 1},
                 {"date", "2026-12-10"},
                 {"summary", "Consola de plataforma y widget de inicio."},
                 {"changes", json::array({{{"kind", "feature"}, {"title", "Widget de inicio"},
                                           {"detail", "Tus cifras del día en la pantalla de inicio."}},
                                          {{"title", "Trazas de peticiones"},
                                           {"detail", "Cada petición queda registrada para soporte."}}})}},
                "rel", "rel-1-0-0");
}

// Registers five IOS devices as dev-demo-1 to dev-demo-5 through put; each is scoped to its user's
// company and owned by that user.
void devices(DocumentStore &docs)
{
    const std::array<std::pair<const char *, const char *>, 5> owners{{
        {"usr-tds-sofia", "cmp-tds"},
        {"usr-tds-empresa", "cmp-tds"},
        {"usr-tds-maria", "cmp-tds"},
        {"usr-mir-residente", "cmp-mir"},
        // An account removed since its phone registered.
        {"usr-baja-2025", "cmp-tds"},
    }};
    int n = 0;
    for (const auto &[userId, companyId] : owners) {
        ++n;
        // The token number matches the id number, so dev-demo-3 holds demo-device-token-3.
        const std::string token = "demo-device-token-" + std::to_string(n);
        docs.put(records::kDeviceTokens, "dev-demo-" + std::to_string(n), scopeOf(companyId, userId),
                 {{"token", token}, {"platform", "IOS"}, {"userId", userId}});
    }
}

} // namespace

// Runs the four console seeds in a fixed order; none of them reads what another writes.
void demoConsole(Database &db)
{
    DocumentStore docs(db);
    feedback(docs);
    subscriptions(docs);
    releases(docs);
    devices(docs);
}

} // namespace kavelo::server::seed
