#pragma once
#include <QString>

// The product's public contact points shown on the sign-in pages: the web
// domain that follows a company's subdomain and the support address. Both
// derive from the KAVELO_TENANT_DOMAIN build setting.
namespace product {

// "kavelo.pe"
QString webDomain();
// "soporte@kavelo.pe"
QString supportEmail();
// A company's web address: "torres-del-sol.kavelo.pe".
QString webAddress(const QString &subdomain);

} // namespace product
