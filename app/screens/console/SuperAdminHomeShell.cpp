/*
 * Drives the platform administrator's home: which console item is current, and the drawer, title
 * and body derived from it. Only the current key is held. The title, the body URL, its properties
 * and the active drawer row are all looked up from the static item table on each read, and change
 * together through `changed`. The user, company-switch and theme values are read from the session
 * and theme on AppContext. Those objects' own signals are forwarded, so the bindings follow them.
 */
#include "screens/console/SuperAdminHomeShell.h"

#include "AppContext.h"
#include "core/VariantList.h"
#include "providers/ThemeNotifier.h"
#include "screens/Navigator.h"
#include "session/SessionController.h"

SuperAdminHomeShell::SuperAdminHomeShell(QObject *parent)
    : QObject(parent)
    , m_context(*AppContext::instance())
{
    connect(&m_context.session(), &SessionController::stateChanged, this, &SuperAdminHomeShell::sessionChanged);
    connect(&m_context.theme(), &ThemeNotifier::changed, this, &SuperAdminHomeShell::themeChanged);
}

const QList<SuperAdminHomeShell::Item> &SuperAdminHomeShell::items()
{
    // Built once, on first call, as a function-local static. Its order is the drawer's order, and
    // only the FAQ entry passes properties to its screen.
    static const QList<Item> list = {
        {QStringLiteral("dashboard"), QStringLiteral("Dashboard"), QStringLiteral("dashboard"),
         QStringLiteral("SuperAdminDashboardScreenView"), {}},
        {QStringLiteral("billing"), QStringLiteral("Finanzas"), QStringLiteral("payments"),
         QStringLiteral("SuperAdminFinanzasScreenView"), {}},
        {QStringLiteral("companies"), QStringLiteral("Empresas"), QStringLiteral("business"),
         QStringLiteral("SuperAdminEmpresasScreenView"), {}},
        {QStringLiteral("feedback"), QStringLiteral("Feedback"), QStringLiteral("feedback"),
         QStringLiteral("SuperAdminFeedbackScreenView"), {}},
        {QStringLiteral("traces"), QStringLiteral("Trazas"), QStringLiteral("receipt_long"),
         QStringLiteral("SuperAdminTrazasScreenView"), {}},
        {QStringLiteral("changelog"), QStringLiteral("Novedades"), QStringLiteral("auto_awesome"),
         QStringLiteral("SuperAdminChangelogScreenView"), {}},
        {QStringLiteral("broadcast"), QStringLiteral("Notificaciones"), QStringLiteral("campaign"),
         QStringLiteral("SuperAdminBroadcastScreenView"), {}},
        {QStringLiteral("faq"), QStringLiteral("FAQ"), QStringLiteral("help"), QStringLiteral("FaqScreenView"),
         {{QStringLiteral("role"), QStringLiteral("SUPER_ADMIN")}}},
        {QStringLiteral("settings"), QStringLiteral("Configuración"), QStringLiteral("settings"),
         QStringLiteral("SuperAdminConfiguracionScreenView"), {}},
    };
    return list;
}

const SuperAdminHomeShell::Item &SuperAdminHomeShell::current() const
{
    for (const Item &item : items()) {
        if (item.key == m_current)
            return item;
    }
    // A key missing from the table falls back to the first item, "dashboard", so title and body
    // always have an item to show.
    return items().first();
}

QList<DrawerRow> SuperAdminHomeShell::drawerRows() const
{
    QList<DrawerRow> rows;
    for (const Item &item : items()) {
        DrawerRow row;
        row.key = item.key;
        row.label = item.label;
        row.icon = item.icon;
        // Exactly one row is active while m_current is a key in the table.
        row.active = item.key == m_current;
        rows.append(row);
    }
    return rows;
}

QVariantList SuperAdminHomeShell::drawerRowList() const
{
    return toVariantList(drawerRows());
}

QString SuperAdminHomeShell::title() const
{
    return current().label;
}

QUrl SuperAdminHomeShell::bodyUrl() const
{
    // An item whose screen the App does not have yet shows the placeholder.
    const QString view = current().view;
    return Navigator::viewUrl(Navigator::hasView(view) ? view : QStringLiteral("PlaceholderPageView"));
}

QVariantMap SuperAdminHomeShell::bodyProperties() const
{
    // The placeholder gets the item's label instead of the item's properties. For example, an
    // unknown "Trazas" screen shows a placeholder given label "Trazas".
    if (Navigator::hasView(current().view))
        return current().properties;
    return {{QStringLiteral("label"), current().label}};
}

QString SuperAdminHomeShell::userName() const
{
    const auto &user = m_context.session().state().user;
    // With no signed-in user the name is an empty string. Otherwise it is the full name with
    // surrounding spaces trimmed.
    return user ? user->fullName().trimmed() : QString();
}

QString SuperAdminHomeShell::userEmail() const
{
    const auto &user = m_context.session().state().user;
    return user ? user->email : QString();
}

bool SuperAdminHomeShell::canSwitchCompany() const
{
    const SessionState &state = m_context.session().state();
    // The switch only shows when the session has a list of available companies with at least two:
    // one company, or no list, hides it.
    return state.availableCompanies && state.availableCompanies->size() > 1;
}

QString SuperAdminHomeShell::themeLabel() const
{
    // The label and icon name the mode the toggle would switch to, not the one showing now.
    return m_context.theme().isDark() ? QStringLiteral("Modo claro") : QStringLiteral("Modo oscuro");
}

QString SuperAdminHomeShell::themeIcon() const
{
    return m_context.theme().isDark() ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

void SuperAdminHomeShell::activate(const QString &key)
{
    // The key is checked before the drawer closes, so an unknown key still closes the drawer but
    // leaves the current item and the body unchanged.
    const bool known = std::any_of(items().begin(), items().end(), [&](const Item &i) { return i.key == key; });
    Q_EMIT closeDrawerRequested();
    if (!known)
        return;
    // Choosing the current item again loads its screen afresh too.
    m_current = key;
    Q_EMIT changed();
}

void SuperAdminHomeShell::toggleTheme()
{
    m_context.theme().toggle();
}

void SuperAdminHomeShell::switchCompany()
{
    // The drawer is asked to close before the session acts, in switchCompany and in logout alike.
    Q_EMIT closeDrawerRequested();
    m_context.session().switchCompany();
}

void SuperAdminHomeShell::logout()
{
    Q_EMIT closeDrawerRequested();
    m_context.session().requestLogout();
}
