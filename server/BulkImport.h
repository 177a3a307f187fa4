#pragma once
// Imports units and their residents from the rows of the bulk-import sheet
// into one building. Every row is checked; when any row fails nothing is
// saved and the answer lists the failing rows.
#include <nlohmann/json.hpp>

#include <string>

namespace kavelo::server {

class Database;

namespace xlsx {
struct Sheet;
}

namespace bulkimport {

// {"success", "unitsCreated", "residentsCreated", "totalRows",
//  "errors": [{"row", "message"}], "credentials": [{"row", "email", "tempPassword"}]}
// Rows are numbered as the spreadsheet shows them (the header is row 1).
// Throws xlsx::XlsxError when the file has more rows than allowed.
nlohmann::json run(Database &db, const std::string &companyId, const std::string &buildingId,
                   const xlsx::Sheet &sheet);

} // namespace bulkimport

} // namespace kavelo::server
