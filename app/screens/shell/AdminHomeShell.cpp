/*
 * Builds the admin drawer and the page beside it from the session. rebuild filters the admin
 * navigation entries, picks the active one, renders the drawer rows, and replaces the body page
 * only when the active key changes. Session and locale changes trigger a full rebuild, while theme
 * and building changes only emit changed so that bound labels are read again. Taps go through
 * tapRow, which toggles groups or activates items by storing the key and rebuilding. A stored key
 * that is not visible is kept, and the first visible entry is shown instead.
 */
#include "screens/shell/AdminHomeShell.h"

#include "AppContext.h"
#include "providers/BuildingNotifier.h"
#include "providers/LocaleNotifier.h"
#include "providers/ThemeNotifier.h"
#include "screens/Navigator.h"
#include "session/SessionController.h"

namespace {

// Maps a navigation key to its text key. news and settings have fixed ones, groups use their
// labelKey, and any other key serves as its own text key.
QString labelKeyFor(const QString &key)
{
    if (key == QLatin1String("news"))
        return QStringLiteral("newsLabel");
    if (key == QLatin1String("settings"))
        return QStringLiteral("settingsLabel");
    if (const NavGroup *group = adminNavGroup(key))
        return group->labelKey;
    return key;
}

// Groups keep the position of their first visible item; later items of the
// same group join it.
QList<DrawerRow> renderRows(const QList<NavEntry> &visible, const QString &activeKey,
                            const QHash<QString, bool> &expanded)
{
    // Visible entries are first put into buckets: a plain item gets a bucket of its own, and
    // grouped items share one bucket per group. For [a, x(g), b, y(g)] the buckets are a, g[x, y],
    // b, so y moves up next to x.
    struct Entry
    {
        QString group; // empty: a plain item
        QList<NavEntry> items;
    };
    QList<Entry> entries;
    for (const NavEntry &item : visible) {
        if (item.group.isEmpty()) {
            entries.append({QString(), {item}});
            continue;
        }
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.group == item.group; });
        if (it == entries.end())
            entries.append({item.group, {item}});
        else
            it->items.append(item);
    }

    auto itemRow = [&](const NavEntry &item, bool indented) {
        DrawerRow row;
        row.key = item.key;
        row.label = AdminHomeShell::labelFor(item.key);
        row.icon = item.icon;
        row.active = item.key == activeKey;
        row.indented = indented;
        return row;
    };
    QList<DrawerRow> rows;
    for (const Entry &entry : entries) {
        if (entry.group.isEmpty()) {
            rows << itemRow(entry.items.first(), false);
            continue;
        }
        // A group key with no NavGroup still gets a header row, just without an icon.
        const NavGroup *group = adminNavGroup(entry.group);
        DrawerRow row;
        row.isGroup = true;
        row.key = entry.group;
        row.label = AdminHomeShell::labelFor(entry.group);
        row.icon = group ? group->icon : QString();
        // Groups missing from expanded are collapsed and give only their header row.
        row.expanded = expanded.value(entry.group, false);
        rows << row;
        if (row.expanded) {
            for (const NavEntry &item : entry.items)
                rows << itemRow(item, true);
        }
    }
    return rows;
}

} // namespace

AdminHomeShell::AdminHomeShell(QObject *parent)
    : QObject(parent)
    , m_context(*AppContext::instance())
{
    connect(&m_context.session(), &SessionController::stateChanged, this, &AdminHomeShell::rebuild);
    connect(&m_context.locale(), &LocaleNotifier::localeChanged, this, &AdminHomeShell::rebuild);
    connect(&m_context.theme(), &ThemeNotifier::isDarkChanged, this, &AdminHomeShell::changed);
    connect(&m_context.buildings(), &BuildingNotifier::stateChanged, this, &AdminHomeShell::changed);
    // The first rebuild picks the first visible entry, since no key is stored yet.
    rebuild();
}

QString AdminHomeShell::labelFor(const QString &key)
{
    // Without a LocaleNotifier instance the default AppStrings are used. An empty text falls back
    // to the raw key itself.
    const QString label = LocaleNotifier::instance() ? LocaleNotifier::instance()->strings().text(labelKeyFor(key))
                                                     : AppStrings().text(labelKeyFor(key));
    return label.isEmpty() ? key : label;
}

void AdminHomeShell::rebuild()
{
    const SessionState &state = m_context.session().state();
    m_visible = shownEntries(adminNavItems(), state);
    NavEntry active;
    auto stored = std::find_if(m_visible.cbegin(), m_visible.cend(),
                               [&](const NavEntry &e) { return e.key == m_storedKey; });
    // A stored key that is not visible falls back to the first visible entry, and m_storedKey is
    // left unchanged.
    if (stored != m_visible.cend())
        active = *stored;
    else if (!m_visible.isEmpty())
        active = m_visible.first();
    // The active item's group is forced open on every rebuild, so toggling that group through
    // toggleGroup leaves it expanded.
    if (!active.group.isEmpty())
        m_expanded.insert(active.group, true);
    m_rows = renderRows(m_visible, active.key, m_expanded);

    // The body is rebuilt when the active key changes or no page has been made yet. A rebuild
    // caused only by the session or the locale keeps the current page.
    const bool bodyMoves = active.key != m_active.key || m_body.url.isEmpty();
    m_active = active;
    if (bodyMoves) {
        NavEntry page = active;
        // The FAQ page gets the user's role as a property, or COMPANY_ADMIN when there is no user
        // or the role is empty.
        if (page.key == QLatin1String("faq")) {
            const QString role = state.user ? state.user->role : QString();
            page.properties.insert(QStringLiteral("role"), role.isEmpty() ? QStringLiteral("COMPANY_ADMIN") : role);
        }
        // With no visible entries the active key is empty and the body becomes an empty PageSpec.
        m_body = active.key.isEmpty() ? PageSpec() : pageFor(page, labelFor(page.key));
    }
    Q_EMIT changed();
    if (bodyMoves)
        Q_EMIT bodyChanged();
}

QVariantList AdminHomeShell::drawerRowList() const
{
    QVariantList out;
    for (const DrawerRow &row : m_rows)
        out << QVariant::fromValue(row);
    return out;
}

QStringList AdminHomeShell::visibleKeys() const
{
    QStringList keys;
    for (const NavEntry &e : m_visible)
        keys << e.key;
    return keys;
}

QString AdminHomeShell::tenantName() const
{
    const SessionState &state = m_context.session().state();
    return state.tenant ? state.tenant->name : QString();
}

bool AdminHomeShell::canSwitchCompany() const
{
    const SessionState &state = m_context.session().state();
    // The switch needs more than one company; a missing list or a single company hides it.
    return state.availableCompanies && state.availableCompanies->size() > 1;
}

QString AdminHomeShell::userName() const
{
    const SessionState &state = m_context.session().state();
    return state.user ? state.user->fullName() : QString();
}

QString AdminHomeShell::roleLabel() const
{
    const SessionState &state = m_context.session().state();
    const QString role = state.user ? state.user->role : QString();
    const AppStrings strings = m_context.locale().strings();
    if (role == QLatin1String("COMPANY_ADMIN"))
        return strings.roleCompanyAdmin();
    if (role == QLatin1String("BUILDING_ADMIN"))
        return strings.roleBuildingAdmin();
    return role;
}

bool AdminHomeShell::showBuildingName() const
{
    const BuildingState state = m_context.buildings().state();
    // The name shows when there is a single building and it is selected, and the chip shows with
    // two or more. While loading, neither shows.
    return !state.loading && state.count() < 2 && state.hasSelected();
}

bool AdminHomeShell::showBuildingChip() const
{
    const BuildingState state = m_context.buildings().state();
    return !state.loading && state.count() >= 2;
}

QString AdminHomeShell::buildingText() const
{
    const BuildingState state = m_context.buildings().state();
    return state.hasSelected() ? state.selectedName() : QStringLiteral("Seleccionar edificio");
}

QString AdminHomeShell::themeLabel() const
{
    const AppStrings strings = m_context.locale().strings();
    // The label names the mode a tap would switch to: the light-mode label while dark is on.
    return m_context.theme().isDark() ? strings.lightMode() : strings.darkMode();
}

QString AdminHomeShell::themeIcon() const
{
    return m_context.theme().isDark() ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

QString AdminHomeShell::languageLabel() const
{
    return m_context.locale().state().shortName();
}

QString AdminHomeShell::logoutLabel() const
{
    return m_context.locale().strings().logout();
}

void AdminHomeShell::start()
{
    // Starts the tenant refresh and the building load, and waits for neither.
    m_context.session().refreshTenantInfo();
    m_context.buildings().load();
}

void AdminHomeShell::tapRow(const QString &key)
{
    // Keys known as a group only toggle their expansion and never become the active page.
    if (adminNavGroup(key))
        toggleGroup(key);
    else
        activate(key);
}

void AdminHomeShell::activate(const QString &key)
{
    // The drawer is asked to close before the page changes.
    Q_EMIT closeDrawerRequested();
    m_storedKey = key;
    rebuild();
}

void AdminHomeShell::toggleGroup(const QString &key)
{
    m_expanded.insert(key, !m_expanded.value(key, false));
    rebuild();
}

void AdminHomeShell::switchCompany()
{
    Q_EMIT closeDrawerRequested();
    m_context.session().switchCompany();
}

void AdminHomeShell::logout()
{
    Q_EMIT closeDrawerRequested();
    m_context.session().requestLogout();
}

void AdminHomeShell::toggleTheme()
{
    m_context.theme().toggle();
}

void AdminHomeShell::cycleLanguage()
{
    m_context.locale().cycle();
}

void AdminHomeShell::openBuildingPicker()
{
    Q_EMIT closeDrawerRequested();
    m_context.navigator().openSheet(Navigator::viewUrl(QStringLiteral("BuildingPickerSheetView")));
}
