#pragma once
#include "buildconfig.h"

#include <QString>

// Product settings shown on the sign-in pages: the web domain after a
// company's subdomain and the support address.
namespace product {

inline QString webDomain()
{
    return QStringLiteral(KAVELO_TENANT_DOMAIN);
}

inline QString supportEmail()
{
    return QStringLiteral("soporte@kavelo.pe");
}

// A company's web address: "torres-del-sol.kavelo.pe".
inline QString webAddress(const QString &subdomain)
{
    return subdomain + QLatin1Char('.') + webDomain();
}

} // namespace product
