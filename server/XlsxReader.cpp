/*
 * Reads the first worksheet of an .xlsx held in memory into a Sheet. openArchive wraps the bytes
 * in a libzip archive, readEntry inflates each XML part under one shared Budget, and parseXml
 * hands the part to pugixml. readFirstSheet reads the shared strings first, so they take indices 0
 * to n-1 of Sheet::texts. It then finds the first sheet through the workbook and its
 * relationships, and maps each non-empty cell to an index in texts. Because the Budget is shared,
 * the total cap covers every part read together.
 */
#include "XlsxReader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace kavelo::server::xlsx {

namespace {

struct ZipCloser {
    // zip_discard closes the archive without writing anything back, which fits an archive opened
    // read-only.
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

ZipPtr openArchive(const std::string &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is not copied or freed by libzip (freep 0), so `bytes` must outlive the archive;
    // readFirstSheet keeps both within its own call.
    zip_source_t *source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw XlsxError("No se pudo leer el archivo");
    }
    // ZIP_CHECKCONS makes libzip check the archive's consistency when it opens, so a corrupt file
    // fails here rather than during reads.
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive) {
        // The archive did not take ownership of the source.
        zip_source_free(source);
        throw XlsxError("El archivo no es un .xlsx válido");
    }
    return ZipPtr(archive);
}

// What has been inflated so far, against the limits.
struct Budget {
    // A reference to the caller's Limits; a Budget must not outlive them.
    const Limits &limits;
    std::size_t inflated = 0;
};

// The entry's bytes (an XML part); false when it does not exist. Stops as
// soon as a cap is passed: bytes of the entry or of all entries, or the
// nodes the XML parser would make of it.
bool readEntry(zip_t *archive, const std::string &name, Budget &budget, std::string &out)
{
    // When the entry is missing the result is false, so each caller decides: shared strings and
    // relationships are optional, while the workbook and the sheet are required.
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0)
        return false;
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!file)
        throw XlsxError("El archivo no es un .xlsx válido");
    out.clear();
    std::size_t nodes = 0;
    char buffer[64 * 1024];
    for (;;) {
        // The declared size may lie: count what actually comes out.
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0)
            throw XlsxError("El archivo no es un .xlsx válido");
        if (n == 0)
            break;
        budget.inflated += std::size_t(n);
        // The check comes before the append, so `out` never grows past maxEntryBytes; `inflated`
        // keeps adding up over every entry of the archive.
        if (out.size() + std::size_t(n) > budget.limits.maxEntryBytes || budget.inflated > budget.limits.maxTotalBytes)
            throw XlsxError("El archivo es demasiado grande");
        // Every element, comment or instruction opens with "<" (text nodes
        // lie between them); every attribute has a "=".
        nodes += std::size_t(std::count(buffer, buffer + n, '<') + std::count(buffer, buffer + n, '='));
        if (nodes > budget.limits.maxXmlNodes)
            throw XlsxError("El archivo tiene demasiados elementos");
        out.append(buffer, std::size_t(n));
    }
    return true;
}

pugi::xml_document parseXml(const std::string &text)
{
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps a cell whose whole text is a space.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw XlsxError("El archivo no es un .xlsx válido");
    return doc;
}

// The text of a shared string or inline string item: <t> or runs of <r><t>.
std::string itemText(const pugi::xml_node &item)
{
    std::string text;
    // A direct <t> comes first, then each run's <t> in order; other children of the item are not
    // read.
    if (const auto t = item.child("t"))
        text += t.text().get();
    for (const auto &run : item.children("r"))
        text += run.child("t").text().get();
    return text;
}

// Path of the first worksheet, from the workbook and its relationships.
std::string firstSheetPath(zip_t *archive, Budget &budget)
{
    std::string workbook, rels;
    if (!readEntry(archive, "xl/workbook.xml", budget, workbook))
        throw XlsxError("El archivo no es un .xlsx válido");
    const pugi::xml_document wb = parseXml(workbook);
    // Only the first <sheet> in document order is taken.
    const auto sheet = wb.child("workbook").child("sheets").child("sheet");
    if (!sheet)
        throw XlsxError("El archivo no tiene hojas");
    // The attribute is matched by its literal name "r:id".
    const std::string rid = sheet.attribute("r:id").value();
    if (!rid.empty() && readEntry(archive, "xl/_rels/workbook.xml.rels", budget, rels)) {
        const pugi::xml_document doc = parseXml(rels);
        for (const auto &rel : doc.child("Relationships").children("Relationship")) {
            if (rid != rel.attribute("Id").value())
                continue;
            std::string target = rel.attribute("Target").value();
            // "/xl/worksheets/a.xml" loses its leading slash; a relative "worksheets/a.xml"
            // becomes "xl/worksheets/a.xml".
            if (!target.empty() && target[0] == '/')
                return target.substr(1);
            return "xl/" + target;
        }
    }
    // This fallback is used when there is no r:id, no relationships part, or no Relationship with
    // that Id.
    return "xl/worksheets/sheet1.xml";
}

} // namespace

const std::string &Sheet::cell(int row, int column) const
{
    // A static empty string, so the returned reference stays valid after the call.
    static const std::string empty;
    const auto r = rows.find(row);
    if (r == rows.end())
        return empty;
    const auto c = r->second.find(column);
    return c == r->second.end() ? empty : texts[c->second];
}

// Only uppercase letters are read, at most three: "C7" gives col=3 and r=7, so row 7 and column 2.
// A lowercase reference gives col 0 and is refused.
bool parseCellReference(const std::string &ref, int &row, int &column)
{
    std::size_t i = 0;
    int col = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3)
        col = col * 26 + (ref[i++] - 'A' + 1);
    // `i == ref.size()` means a reference with letters but no digits.
    if (col == 0 || col > kMaxColumn || i == ref.size())
        return false;
    int r = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9')
            return false;
        r = r * 10 + (ref[i] - '0');
        // Checking on every digit stops r before an int could overflow.
        if (r > kMaxRow)
            return false;
    }
    // "A0" (and "A00") are refused; leading zeros such as "A07" are read as row 7.
    if (r == 0)
        return false;
    row = r;
    column = col - 1;
    return true;
}

Sheet readFirstSheet(const std::string &bytes, const Limits &limits)
{
    ZipPtr archive = openArchive(bytes);
    Budget budget{limits};
    Sheet sheet;

    std::string text;
    if (readEntry(archive.get(), "xl/sharedStrings.xml", budget, text)) {
        const pugi::xml_document doc = parseXml(text);
        for (const auto &si : doc.child("sst").children("si"))
            sheet.texts.push_back(itemText(si));
    }
    // Taken before any inline text is pushed, so a shared index is checked only against the shared
    // strings.
    const std::size_t sharedCount = sheet.texts.size();

    const std::string path = firstSheetPath(archive.get(), budget);
    if (!readEntry(archive.get(), path, budget, text))
        throw XlsxError("El archivo no es un .xlsx válido");
    const pugi::xml_document doc = parseXml(text);
    // Frees the raw XML before the cells are walked, so the text and the parsed tree are not both
    // held for the rest of the call.
    text.clear();
    text.shrink_to_fit();
    const auto data = doc.child("worksheet").child("sheetData");
    if (!data)
        throw XlsxError("El archivo no es un .xlsx válido");

    std::size_t decoded = 0;
    // A row without an "r" attribute follows the previous one; the first such row is 1.
    int nextRow = 1;
    for (const auto &rowNode : data.children("row")) {
        int rowNumber = nextRow;
        if (const char *r = rowNode.attribute("r").value(); *r) {
            // as_llong(0) gives 0 for text that is not a number, so that case is refused as well.
            const long long n = rowNode.attribute("r").as_llong(0);
            if (n < 1 || n > kMaxRow)
                throw XlsxError("El archivo tiene un número de fila inválido");
            rowNumber = int(n);
        }
        // This catches a row without "r" that follows row kMaxRow and would become kMaxRow+1.
        if (rowNumber > kMaxRow)
            throw XlsxError("El archivo tiene un número de fila inválido");
        nextRow = rowNumber + 1;
        // Columns restart at 0 on each row; a cell without "r" takes the next column after the
        // previous cell.
        int nextColumn = 0;
        for (const auto &c : rowNode.children("c")) {
            int r = rowNumber, column = nextColumn;
            // A cell's own reference sets its row as well as its column, so it may differ from the
            // row element's number.
            if (const char *ref = c.attribute("r").value(); *ref && !parseCellReference(ref, r, column))
                throw XlsxError("El archivo no es un .xlsx válido");
            nextColumn = column + 1;
            const std::string type = c.attribute("t").value();
            std::size_t index = 0;
            if (type == "s") {
                // A missing or non-numeric <v> gives -1 and is refused.
                const long long shared = c.child("v").text().as_llong(-1);
                if (shared < 0 || std::uint64_t(shared) >= sharedCount)
                    throw XlsxError("El archivo no es un .xlsx válido");
                index = std::size_t(shared);
            } else {
                std::string value = type == "inlineStr" ? itemText(c.child("is")) : c.child("v").text().get();
                // Empty inline texts and values are skipped without being stored.
                if (value.empty())
                    continue;
                index = sheet.texts.size();
                sheet.texts.push_back(std::move(value));
            }
            if (sheet.texts[index].empty())
                continue;
            // A shared string is counted again for each cell that uses it: a 1000-byte string in
            // 100 cells costs 100 × (1000 + 64) = 106400.
            decoded += sheet.texts[index].size() + kCellCost;
            if (decoded > limits.maxDecodedBytes)
                throw XlsxError("El contenido del archivo es demasiado grande");
            // A later cell with the same reference replaces the earlier one's index.
            sheet.rows[r][column] = index;
        }
    }
    return sheet;
}

} // namespace kavelo::server::xlsx
