// The published App build (the same build the App is, so a demo sign-in
// offers no update) and three releases of notes, newest first. The oldest
// has a change without "kind".
#include "Seed.h"

#include "DocumentStore.h"
#include "Records.h"

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

// Builds one release-note entry. "detail" defaults to an empty string, so every entry has that
// key, while "kind" is left out entirely when it is nullptr rather than stored as null.
json change(const char *kind, const char *title, const char *detail = "")
{
    json c = {{"title", title}, {"detail", detail}};
    if (kind)
        c["kind"] = kind;
    return c;
}

void release(DocumentStore &docs, int position, const char *version, const char *date, const char *summary,
             json changes)
{
    // Releases have an empty scope, and each id is derived from the version, so release(…,
    // "1.0.0", …) is stored as "rel-1.0.0". A version string used twice would give two calls the
    // same id.
    docs.create(records::kReleases, {},
                {{"position", position},
                 {"version", version},
                 {"date", date},
                 {"summary", summary},
                 {"changes", std::move(changes)}},
                "rel", std::string("rel-") + version);
}

} // namespace

void demoAppInfo(Database &db)
{
    DocumentStore docs(db);
    // The settings document has the fixed id kAppVersionId. Its "1.0.0" matches the version of the
    // release at position 1, the newest one written below.
    docs.put(records::kAppSettings, records::kAppVersionId, {},
             {{"version", "1.0.0"},
              {"buildNumber", 1},
              {"androidUrl", "https://play.google.com/store/apps/details?id=pe.kavelo.app"},
              {"iosUrl", "https://apps.apple.com/pe/app/kavelo/id6450000000"},
              {"releaseNotes", "Documentos para residentes y mejoras de estabilidad."},
              {"forceUpdate", false}});

    release(docs, 1, "1.0.0", "2026-12-01", "Documentos del edificio y alertas masivas.",
            json::array({change("feature", "Documentos para residentes",
                                "Reglamentos, cartas y procedimientos desde la app."),
                         change("feature", "Alertas masivas", "Avisa a todos los residentes con un toque."),
                         change("fix", "Notificaciones duplicadas", "Ya no llegan dos avisos por la misma alerta.")}));
    release(docs, 2, "0.9.0", "2026-10-15", "Noticias con imagen y nuevo panel.",
            json::array({change("feature", "Noticias con imagen"),
                         change("improvement", "Panel más rápido", "El resumen del edificio carga en la mitad del tiempo.")}));
    // Passing nullptr as the kind produces the one change with no "kind" key.
    release(docs, 3, "0.8.0", "2025-03-05", "Primera versión para edificios piloto.",
            json::array({change(nullptr, "Ajustes de la primera versión", "Textos y colores revisados.")}));
}

} // namespace kavelo::server::seed
