/*
 * Holds the fixed navigation tables of both shells, each built once in a function-local static and
 * returned by reference, and the filter that trims them to the session. Admin entries carry a key,
 * view, module, access key, group and building flag. Resident entries use their label as key and
 * have no group. pageFor turns an entry into the view URL and properties to load, falling back to
 * a placeholder and wrapping building entries in the building page.
 */
#include "screens/shell/ShellNavigation.h"

#include "screens/Navigator.h"
#include "session/SessionState.h"

namespace {

// The label stays empty: the admin shell titles an item through labelFor with its key.
NavEntry admin(const char *key, const char *icon, const char *view, const char *feature, const char *access,
               const char *group, bool buildingPage)
{
    NavEntry e;
    e.key = QLatin1String(key);
    e.icon = QLatin1String(icon);
    e.view = QLatin1String(view);
    e.featureKey = QLatin1String(feature);
    e.accessKey = QLatin1String(access);
    e.group = QLatin1String(group);
    e.buildingPage = buildingPage;
    return e;
}

// Key and label are the same string, so two resident entries with one label could not be told
// apart by key.
NavEntry resident(const QString &label, const char *icon, const char *view, const char *feature, const char *access)
{
    NavEntry e;
    e.key = label;
    e.label = label;
    e.icon = QLatin1String(icon);
    e.view = QLatin1String(view);
    e.featureKey = QLatin1String(feature);
    e.accessKey = QLatin1String(access);
    return e;
}

// Named values for the last argument of admin: Building for pages tied to the selected building,
// Company for company-wide ones.
constexpr bool Building = true;
constexpr bool Company = false;

} // namespace

bool isShown(const NavEntry &entry, const SessionState &state)
{
    // The module test is skipped for an empty feature key, but the access key always goes to
    // canAccess. For example, "dashboard" passes only if canAccess accepts an empty key.
    return (entry.featureKey.isEmpty() || state.hasFeature(entry.featureKey)) && state.canAccess(entry.accessKey);
}

QList<NavEntry> shownEntries(const QList<NavEntry> &entries, const SessionState &state)
{
    QList<NavEntry> out;
    for (const NavEntry &e : entries) {
        if (isShown(e, state))
            out << e;
    }
    return out;
}

const QList<NavEntry> &adminNavItems()
{
    // The lambda runs once on the first call, and the returned reference stays valid for the
    // program's lifetime.
    static const QList<NavEntry> items = [] {
        // Several items share a module and access key and so appear or vanish together; for
        // example, "parcels" uses visitas/visits like "visits". The table's order is the drawer's
        // order, since shownEntries keeps it.
        QList<NavEntry> l{
            admin("dashboard", "dashboard", "AdminDashboardScreenView", "", "", "", Company),
            admin("buildings", "apartment", "AdminEdificiosScreenView", "", "buildings", "", Company),
            admin("residents", "people", "AdminResidentesScreenView", "", "residents", "", Building),
            admin("visits", "qr_code", "AdminVisitasScreenView", "visitas", "visits", "access", Building),
            admin("vehicles", "directions_car", "AdminVehiculosScreenView", "vehiculos", "vehicles", "access", Building),
            admin("parcels", "inventory_2", "AdminPaquetesScreenView", "visitas", "visits", "access", Building),
            admin("bookings", "event_available", "AdminReservasScreenView", "reservas", "bookings", "", Building),
            admin("claims", "report", "AdminReclamosScreenView", "reclamos", "claims", "", Building),
            admin("news", "newspaper", "AdminNoticiasScreenView", "noticias", "news", "communication", Building),
            admin("alerts", "campaign", "AdminAlertasScreenView", "alertas", "alerts", "communication", Building),
            admin("delinquency", "warning", "AdminMorosidadScreenView", "finanzas", "fees", "finance", Building),
            admin("fees", "payments", "AdminCuotasScreenView", "finanzas", "fees", "finance", Building),
            admin("receivables", "account_balance_wallet", "AdminCuentasPorCobrarScreenView", "finanzas", "receivables",
                  "finance", Building),
            admin("services", "pie_chart", "AdminServiciosScreenView", "finanzas", "services", "finance", Building),
            admin("audit", "history", "AdminAuditoriaScreenView", "finanzas", "audit", "finance", Building),
            admin("assemblies", "ballot", "AdminAsambleasScreenView", "asambleas", "assemblies", "", Building),
            admin("users", "manage_accounts", "AdminUsuariosScreenView", "", "users", "system", Company),
            admin("settings", "settings", "AdminConfiguracionScreenView", "", "", "system", Company),
            admin("faq", "help", "FaqScreenView", "", "faq", "", Company),
            admin("agenda", "calendar_month", "AdminAgendaScreenView", "agenda", "agenda", "communication", Building),
        };
        return l;
    }();
    return items;
}

const QList<NavGroup> &adminNavGroups()
{
    // Each key matches the group field of some admin items above.
    static const QList<NavGroup> groups{
        {QStringLiteral("access"), QStringLiteral("key"), QStringLiteral("accessGroup")},
        {QStringLiteral("communication"), QStringLiteral("campaign"), QStringLiteral("communicationGroup")},
        {QStringLiteral("finance"), QStringLiteral("account_balance_wallet"), QStringLiteral("financeGroup")},
        {QStringLiteral("system"), QStringLiteral("settings"), QStringLiteral("systemGroup")},
    };
    return groups;
}

const NavGroup *adminNavGroup(const QString &key)
{
    // The returned pointer points into the static list, so it stays valid. An empty or unknown
    // key, as for items with no group, gives nullptr.
    for (const NavGroup &g : adminNavGroups()) {
        if (g.key == key)
            return &g;
    }
    return nullptr;
}

const QList<NavEntry> &residentMainTabs()
{
    static const QList<NavEntry> tabs{
        resident(QStringLiteral("Inicio"), "home", "ResidentHomeScreenView", "", ""),
        resident(QStringLiteral("Visitas"), "qr_code", "ResidentVisitasScreenView", "visitas", "visits"),
        resident(QStringLiteral("Reclamos"), "report", "ResidentReclamosScreenView", "reclamos", "claims"),
        resident(QStringLiteral("Asambleas"), "ballot", "ResidentAsambleasScreenView", "asambleas", "assemblies"),
    };
    return tabs;
}

const QList<NavEntry> &residentMoreItems()
{
    static const QList<NavEntry> items = [] {
        QList<NavEntry> l{
            resident(QStringLiteral("Cuotas"), "payments", "ResidentCuotasScreenView", "finanzas", "fees"),
            resident(QStringLiteral("Reservas"), "event_available", "ResidentReservasScreenView", "reservas", "bookings"),
            resident(QStringLiteral("Noticias"), "newspaper", "ResidentNoticiasScreenView", "noticias", "news"),
            resident(QStringLiteral("Documentos"), "description", "ResidentDocumentosScreenView", "documentos",
                     "documents"),
            resident(QStringLiteral("Vehículos"), "directions_car", "ResidentVehiculosScreenView", "vehiculos",
                     "vehicles"),
            resident(QStringLiteral("Paquetes"), "inventory_2", "ResidentPaquetesScreenView", "visitas", "visits"),
            resident(QStringLiteral("Notificaciones"), "notifications", "ResidentNotificacionesScreenView", "", ""),
            resident(QStringLiteral("FAQ"), "help", "FaqScreenView", "", "faq"),
            resident(QStringLiteral("Agenda"), "calendar_month", "ResidentAgendaScreenView", "agenda", "agenda"),
        };
        // Index 7 is the "FAQ" entry. Reordering the list above would move this property to
        // another entry.
        l[7].properties.insert(QStringLiteral("role"), QStringLiteral("RESIDENT"));
        return l;
    }();
    return items;
}

PageSpec pageFor(const NavEntry &entry, const QString &label)
{
    PageSpec page;
    // The placeholder gets only the label; the entry's own properties are not passed on.
    if (Navigator::hasView(entry.view)) {
        page.url = Navigator::viewUrl(entry.view);
        page.properties = entry.properties;
    } else {
        page.url = Navigator::viewUrl(QStringLiteral("PlaceholderPageView"));
        page.properties.insert(QStringLiteral("label"), label);
    }
    // A company entry returns its page as it is. A building entry is nested instead. For example,
    // "fees" gives BuildingPageView, with pageUrl set to the AdminCuotasScreenView URL and
    // pageProperties set to that page's properties.
    if (!entry.buildingPage)
        return page;
    PageSpec building;
    building.url = Navigator::viewUrl(QStringLiteral("BuildingPageView"));
    building.properties.insert(QStringLiteral("pageUrl"), page.url);
    building.properties.insert(QStringLiteral("pageProperties"), page.properties);
    return building;
}
