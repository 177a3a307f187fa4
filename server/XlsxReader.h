#pragma once
// Reads the cells of the first worksheet of an .xlsx file held in memory
// (libzip + pugixml). Every cell comes back as text. Each archive entry is
// read with a size cap, so a small file that inflates enormously is refused.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavelo::server::xlsx {

// The file is not a readable .xlsx (not a zip, entries missing, bad XML,
// an entry above the size cap).
class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Sheet {
    // Row number (1-based, as the spreadsheet shows it) → column (0-based) → text.
    std::map<int, std::map<int, std::string>> rows;

    // The text of a cell, "" when empty.
    std::string cell(int row, int column) const;
};

inline constexpr std::size_t kMaxEntryBytes = 16 * 1024 * 1024;

Sheet readFirstSheet(const std::string &bytes, std::size_t maxEntryBytes = kMaxEntryBytes);

// "C7" → {7, 2}; false when the reference is not a cell reference.
bool parseCellReference(const std::string &ref, int &row, int &column);

} // namespace kavelo::server::xlsx
