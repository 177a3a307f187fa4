#pragma once
// The columns of the bulk-import spreadsheet, shared by the template writer
// and the importer. One row is one unit, optionally with its resident.
#include <array>

namespace kavelo::server::importsheet {

enum Column { Tower, Floor, Unit, UnitType, SqMeters, Name, LastName, Email, Phone, ResidentType, ColumnCount };

struct ColumnInfo {
    const char *header;
    const char *note;
    double width;
};

inline constexpr std::array<ColumnInfo, ColumnCount> kColumns = {{
    {"Torre", "Opcional. Se crea si no existe (por ejemplo \"Torre A\").", 14},
    {"Piso", "Obligatorio. Número entero; el piso se crea si no existe.", 8},
    {"Unidad", "Obligatorio. Número de la unidad (por ejemplo \"301\" o \"5B\").", 12},
    {"Tipo de unidad", "Departamento, Oficina, Local comercial o Estacionamiento. Vacío: Departamento.", 20},
    {"Metros cuadrados", "Opcional. Número, por ejemplo 72.5.", 18},
    {"Nombre", "Residente (opcional): si llenas algún dato del residente, nombre, apellido y correo son obligatorios.", 16},
    {"Apellido", "Apellidos del residente.", 18},
    {"Correo", "Correo del residente; será su usuario.", 28},
    {"Celular", "Opcional. 9 dígitos (por ejemplo 987654321).", 14},
    {"Tipo de residente", "Propietario, Inquilino o Familiar. Vacío: Propietario.", 20},
}};

inline constexpr const char *kUnitTypeLabels[] = {"Departamento", "Oficina", "Local comercial", "Estacionamiento"};
inline constexpr const char *kResidentTypeLabels[] = {"Propietario", "Inquilino", "Familiar"};

// Data rows beyond this make the file too large to import at once.
inline constexpr int kMaxDataRows = 500;

} // namespace kavelo::server::importsheet
