/*
 * Decodes a staff account and renders its name, role, state and switch texts. Only id is required.
 * The name parts and e-mail fall back to empty text and the role to RECEPTION, so title can still
 * show the e-mail when no name came.
 */
#include "models/people/AppUserRow.h"

#include "core/Json.h"

AppUserRow AppUserRow::fromJson(const QJsonObject &o)
{
    json::Scope scope("AppUserRow");
    AppUserRow u;
    u.id = json::req<QString>(o, QStringLiteral("id"));
    u.name = json::opt<QString>(o, QStringLiteral("name"));
    u.lastName = json::opt<QString>(o, QStringLiteral("lastName"));
    u.email = json::opt<QString>(o, QStringLiteral("email"));
    // A missing role decodes as RECEPTION, matching the member's default, so such an account shows
    // "Recepción".
    u.role = json::opt<QString>(o, QStringLiteral("role"), QStringLiteral("RECEPTION"));
    u.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    return u;
}

QStringList AppUserRow::roles()
{
    // Built anew on each call. labelOf has a Spanish label for exactly these four roles.
    return {QStringLiteral("RECEPTION"), QStringLiteral("BUILDING_ADMIN"), QStringLiteral("COMPANY_ADMIN"),
            QStringLiteral("PROVIDER")};
}

QString AppUserRow::labelOf(const QString &role)
{
    if (role == QLatin1String("RECEPTION"))
        return QStringLiteral("Recepción");
    if (role == QLatin1String("BUILDING_ADMIN"))
        return QStringLiteral("Admin de edificio");
    if (role == QLatin1String("COMPANY_ADMIN"))
        return QStringLiteral("Admin de empresa");
    if (role == QLatin1String("PROVIDER"))
        return QStringLiteral("Proveedor externo");
    // An unknown role such as "AUDITOR" shows as its raw code.
    return role;
}

QString AppUserRow::title() const
{
    const QString shown = displayName();
    // With name and last name both empty, displayName trims to "" and the e-mail is shown. If the
    // e-mail is empty too, the title is "".
    return shown.isEmpty() ? email : shown;
}

QString AppUserRow::stateLabel() const
{
    return isActive ? QStringLiteral("Activo") : QStringLiteral("Inactivo");
}

int AppUserRow::stateVariant() const
{
    // An inactive account gets the neutral badge.
    return isActive ? StatusVariant::Success : StatusVariant::Neutral;
}

QString AppUserRow::toggleText() const
{
    return isActive ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}
