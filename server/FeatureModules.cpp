/*
 * Maps registered route paths to company module keys through an ordered prefix table. It reads
 * whether a company has a module switched on, and turns a module key into the refusal text using
 * the module's display name.
 */
#include "FeatureModules.h"

#include "Companies.h"

#include <array>

namespace kavelo::server::modules {

namespace {

struct Module {
    const char *key;
    const char *name;   // as the refusal names it
};

// Display names for the refusal message; a key not listed here appears in the message as the key
// itself.
constexpr std::array<Module, 11> kModules{{
    {kFinance, "Finanzas"},
    {kCollections, "Cobranza"},
    {kAssemblies, "Asambleas"},
    {"visitas", "Visitas"},
    {"vehiculos", "Vehículos"},
    {"reservas", "Reservas"},
    {"reclamos", "Reclamos"},
    {"noticias", "Noticias"},
    {"alertas", "Alertas"},
    {"documentos", "Documentos"},
    {"agenda", "Agenda"},
}};

struct RoutePrefix {
    const char *prefix;   // a whole path, or the path of a group of routes
    const char *module;
};

// The first prefix that matches decides, so the narrower ones come first.
constexpr std::array<RoutePrefix, 30> kRoutes{{
    {"/buildings/{buildingId}/fees/delinquency-dashboard", kCollections},
    {"/buildings/{buildingId}/collections", kCollections},
    {"/me/debt-summary", kCollections},
    {"/buildings/{buildingId}/fees", kFinance},
    {"/buildings/{buildingId}/payment-methods", kFinance},
    {"/buildings/{buildingId}/services", kFinance},
    {"/me/fees", kFinance},
    {"/me/payment-methods", kFinance},
    {"/me/meter-readings", kFinance},
    {"/buildings/{buildingId}/assemblies", kAssemblies},
    {"/me/assemblies", kAssemblies},
    {"/buildings/{buildingId}/visits", "visitas"},
    {"/me/visits", "visitas"},
    {"/buildings/{buildingId}/parcels", "visitas"},
    {"/me/parcels", "visitas"},
    {"/buildings/{buildingId}/vehicles", "vehiculos"},
    {"/me/vehicles", "vehiculos"},
    {"/buildings/{buildingId}/bookings", "reservas"},
    {"/me/areas", "reservas"},
    {"/me/bookings", "reservas"},
    {"/buildings/{buildingId}/claims", "reclamos"},
    {"/me/claims", "reclamos"},
    {"/me/provider/claims", "reclamos"},
    {"/buildings/{buildingId}/posts", "noticias"},
    {"/me/news", "noticias"},
    {"/buildings/{buildingId}/alerts", "alertas"},
    {"/me/alerts", "alertas"},
    {"/me/documents", "documentos"},
    {"/buildings/{buildingId}/agenda", "agenda"},
    {"/me/agenda", "agenda"},
}};

// `prefix` is the whole path or its first segments.
bool startsWithSegments(const std::string &path, const std::string &prefix)
{
    // The prefix must end at a segment boundary: "/me/fees" matches "/me/fees" and "/me/fees/x"
    // but not "/me/feesx".
    return path.compare(0, prefix.size(), prefix) == 0 && (path.size() == prefix.size() || path[prefix.size()] == '/');
}

} // namespace

bool isOn(const Company &company, const std::string &key)
{
    const auto it = company.features.find(key);
    if (it == company.features.end())
        return true;
    return it->is_boolean() && it->get<bool>();
}

const char *ofRoute(const std::string &path)
{
    // Linear scan in table order: "/buildings/{buildingId}/fees/delinquency-dashboard" hits its
    // collections entry before the broader finance fees prefix.
    for (const RoutePrefix &r : kRoutes) {
        if (startsWithSegments(path, r.prefix))
            return r.module;
    }
    return nullptr;
}

std::string offMessage(const std::string &key)
{
    std::string name = key;
    // The scan does not stop at a hit; since the keys are distinct, the one matching entry decides
    // the name, and an unknown key stays as given.
    for (const Module &m : kModules) {
        if (key == m.key)
            name = m.name;
    }
    return "El módulo " + name + " no está activo para esta empresa";
}

} // namespace kavelo::server::modules
