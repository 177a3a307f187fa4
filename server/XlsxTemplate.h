#pragma once
// The bulk-import template (.xlsx), written with libxlsxwriter.
#include <string>

namespace kavelo::server::xlsx {

// The bytes of the template: a "Carga" sheet with the header row and
// drop-downs for the type columns, and an "Instrucciones" sheet.
std::string importTemplate();

} // namespace kavelo::server::xlsx
