/*
 * Decodes one entry of the login answer's companies list into a CompanyOption.
 */
#include "session/CompanyOption.h"

#include "core/Json.h"

CompanyOption CompanyOption::fromJson(const QJsonObject &o)
{
    json::Scope scope("CompanyOption");
    CompanyOption c;
    c.id = json::req<QString>(o, QStringLiteral("id"));
    c.name = json::req<QString>(o, QStringLiteral("name"));
    c.subdomain = json::req<QString>(o, QStringLiteral("subdomain"));
    c.logoUrl = json::maybe<QString>(o, QStringLiteral("logoUrl"));
    // A missing status becomes "ACTIVE", the same as the member's default, so isActive is true for
    // it.
    c.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("ACTIVE"));
    return c;
}
