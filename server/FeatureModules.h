#pragma once
// The company modules (the feature switches of Companies.h) and the routes
// each one holds. A request to a route of a module that its company has
// switched off answers 403 with offMessage (guards::session); the platform
// administrator is not held back, as with a blocked company.
#include <string>

namespace kavelo::server {

struct Company;

namespace modules {

inline constexpr const char *kFinance = "finanzas";
inline constexpr const char *kCollections = "cobranza";
inline constexpr const char *kAssemblies = "asambleas";

// Whether the company has the module on: a key it does not carry counts as
// on, a value that is not a boolean as off (as normalisedFeatures reads it).
bool isOn(const Company &company, const std::string &key);

// The module of a route, by its path as registered relative to /api/v1
// ("/buildings/{buildingId}/fees/bulk"); nullptr for a route of no module.
const char *ofRoute(const std::string &path);

// "El módulo Finanzas no está activo para esta empresa".
std::string offMessage(const std::string &key);

} // namespace modules

} // namespace kavelo::server
