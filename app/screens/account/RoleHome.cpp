/*
 * Exposes the signed-in user's role and maps it to a home view and a display title. The
 * constructor subscribes to the session's state changes and reads the role once. updateRole emits
 * roleChanged only when the role string itself differs, so the QML properties derived from m_role
 * re-evaluate only on a role change.
 */
#include "screens/account/RoleHome.h"

#include "AppContext.h"
#include "screens/Navigator.h"
#include "session/SessionController.h"

RoleHome::RoleHome(QObject *parent)
    : QObject(parent)
{
    // The application context must exist before any RoleHome is created.
    Q_ASSERT(AppContext::instance());
    connect(&AppContext::instance()->session(), &SessionController::stateChanged, this, &RoleHome::updateRole);
    updateRole();
}

QString RoleHome::homeFor(const QString &role)
{
    if (role == QLatin1String("SUPER_ADMIN"))
        return QStringLiteral("SuperAdminHomeShell");
    if (role == QLatin1String("RECEPTION"))
        return QStringLiteral("ReceptionHomeScreen");
    if (role == QLatin1String("RESIDENT"))
        return QStringLiteral("ResidentHomeShell");
    if (role == QLatin1String("PROVIDER"))
        return QStringLiteral("ProviderReclamosScreen");
    // Both administrator roles share one home view, while titleFor still tells them apart.
    if (role == QLatin1String("COMPANY_ADMIN") || role == QLatin1String("BUILDING_ADMIN"))
        return QStringLiteral("AdminHomeShell");
    return {};
}

QString RoleHome::titleFor(const QString &role)
{
    if (role == QLatin1String("SUPER_ADMIN"))
        return QStringLiteral("Superadministrador");
    if (role == QLatin1String("RECEPTION"))
        return QStringLiteral("Recepción");
    if (role == QLatin1String("RESIDENT"))
        return QStringLiteral("Residente");
    if (role == QLatin1String("PROVIDER"))
        return QStringLiteral("Proveedor");
    if (role == QLatin1String("COMPANY_ADMIN"))
        return QStringLiteral("Administrador de empresa");
    if (role == QLatin1String("BUILDING_ADMIN"))
        return QStringLiteral("Administrador de edificio");
    return {};
}

QString RoleHome::roleTitle() const
{
    const QString title = titleFor(m_role);
    return title.isEmpty() ? UnsupportedText : title;
}

// For example, "RESIDENT" gives "ResidentHomeShellView" when the navigator has that view and
// "RolePlaceholderView" otherwise. An empty home name gives "UnsupportedRoleView".
QUrl RoleHome::pageUrl() const
{
    const QString home = homeName();
    if (home.isEmpty())
        return Navigator::viewUrl(QStringLiteral("UnsupportedRoleView"));
    const QString view = home + QStringLiteral("View");
    return Navigator::viewUrl(Navigator::hasView(view) ? view : QStringLiteral("RolePlaceholderView"));
}

void RoleHome::updateRole()
{
    const SessionState &state = AppContext::instance()->session().state();
    // No user counts as an empty role, which homeFor maps to no home.
    const QString role = state.user ? state.user->role : QString();
    if (role == m_role)
        return;
    m_role = role;
    Q_EMIT roleChanged();
}
