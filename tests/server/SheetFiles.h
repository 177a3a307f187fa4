#pragma once
// .xlsx files for the import tests, written with libxlsxwriter and libzip
// into a temporary folder and read back as bytes.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace sheets {

// One spreadsheet row; a cell written as a number when it starts with '#'
// ("#3" is the number 3), otherwise as text. Empty cells are left out.
using Row = QStringList;

// The import headers followed by the rows.
std::string workbook(const QString &dir, const std::vector<Row> &rows, const QStringList &headers = {});

// A zip archive holding the given entries (name → content), for broken files.
std::string zipArchive(const QString &dir, const std::vector<std::pair<std::string, std::string>> &entries);

QStringList importHeaders();

} // namespace sheets
