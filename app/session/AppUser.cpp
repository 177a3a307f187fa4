/*
 * Converts AppUser to and from the JSON object found in sign-in answers and kept in the secure
 * store.
 */
#include "session/AppUser.h"

#include "core/Json.h"

AppUser AppUser::fromJson(const QJsonObject &o)
{
    json::Scope scope("AppUser");
    AppUser u;
    // The five string fields are read with req; companyId is read with maybe into an optional, and
    // mustChangePassword is false when missing.
    u.id = json::req<QString>(o, QStringLiteral("id"));
    u.email = json::req<QString>(o, QStringLiteral("email"));
    u.name = json::req<QString>(o, QStringLiteral("name"));
    u.lastName = json::req<QString>(o, QStringLiteral("lastName"));
    u.role = json::req<QString>(o, QStringLiteral("role"));
    u.companyId = json::maybe<QString>(o, QStringLiteral("companyId"));
    u.mustChangePassword = json::opt<bool>(o, QStringLiteral("mustChangePassword"), false);
    return u;
}

QJsonObject AppUser::toJson() const
{
    // Writes every field fromJson reads; an absent companyId is written through json::orNull.
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("email"), email},
        {QStringLiteral("name"), name},
        {QStringLiteral("lastName"), lastName},
        {QStringLiteral("role"), role},
        {QStringLiteral("companyId"), json::orNull(companyId)},
        {QStringLiteral("mustChangePassword"), mustChangePassword},
    };
}

AppUser AppUser::markPasswordChanged() const
{
    // Returns a modified copy and leaves this object unchanged, in line with the CONSTANT
    // properties.
    AppUser copy = *this;
    copy.mustChangePassword = false;
    return copy;
}
