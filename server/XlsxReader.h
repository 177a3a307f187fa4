#pragma once
// Reads the cells of the first worksheet of an .xlsx file held in memory
// (libzip + pugixml). Every cell comes back as text. What the file decodes to
// is bounded: each archive entry and all entries together (a small file that
// inflates enormously), the XML nodes of each part (millions of "<c/>" cost
// the parser far more than their bytes), and the text of the cells as the
// sheet uses it (one long shared string used by thousands of cells). Cells
// keep pointing to the shared strings; they are not copied per cell.
#include <cstddef>
#include <cstdint>
#include <deque>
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
    // Every distinct text of the sheet: the shared strings first, then inline
    // texts and values. A deque, so references to it stay valid as it grows.
    std::deque<std::string> texts;
    // Row number (1-based, as the spreadsheet shows it) → column (0-based) →
    // index into texts.
    std::map<int, std::map<int, std::size_t>> rows;

    // The text of a cell, "" when empty.
    const std::string &cell(int row, int column) const;
};

struct Limits {
    // Inflated bytes of one archive entry, and of all entries read.
    std::size_t maxEntryBytes = 16 * 1024 * 1024;
    std::size_t maxTotalBytes = 32 * 1024 * 1024;
    // The sheet as its cells read: each cell's text (a shared string counts
    // once per cell using it) plus kCellCost per cell.
    std::size_t maxDecodedBytes = 8 * 1024 * 1024;
    // Elements and attributes of one XML part, counted as it inflates, before
    // it is parsed (each "<" and each "=" counts: pugixml spends 40 to 64
    // bytes on each).
    std::size_t maxXmlNodes = 250'000;
};
inline constexpr std::size_t kCellCost = 64;
// The last row and column a spreadsheet has (XFD1048576).
inline constexpr int kMaxRow = 1'048'576;
inline constexpr int kMaxColumn = 16'384;

Sheet readFirstSheet(const std::string &bytes, const Limits &limits = {});

// "C7" → {7, 2}; false when the reference is not a cell reference within
// XFD1048576.
bool parseCellReference(const std::string &ref, int &row, int &column);

} // namespace kavelo::server::xlsx
