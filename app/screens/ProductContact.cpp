/*
 * Builds the product's contact strings by joining the build configuration's tenant domain to a
 * fixed mailbox or to a given subdomain.
 */
#include "screens/ProductContact.h"

#include "buildconfig.h"

namespace product {

QString webDomain()
{
    return QStringLiteral(KAVELO_TENANT_DOMAIN);
}

QString supportEmail()
{
    return QStringLiteral("soporte@") + webDomain();
}

QString webAddress(const QString &subdomain)
{
    return subdomain + QLatin1Char('.') + webDomain();
}

} // namespace product
