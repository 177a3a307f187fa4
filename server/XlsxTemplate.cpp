/*
 * Builds the bulk-import template with libxlsxwriter. write lays out a data sheet with the header
 * row from kColumns, text formatting on the code columns and list validations, plus an
 * instructions sheet. importTemplate runs write into a temporary file with a random name, reads
 * its bytes back and removes the file.
 */
#include "XlsxTemplate.h"

#include "Crypto.h"
#include "ImportColumns.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace kavelo::server::xlsx {

namespace {

using namespace importsheet;

void listValidation(lxw_worksheet *sheet, Column column, const char *const *labels, std::size_t count)
{
    std::vector<const char *> list(labels, labels + count);
    // libxlsxwriter reads value_list up to a null pointer, so one is appended after the labels.
    list.push_back(nullptr);
    lxw_data_validation validation{};
    validation.validate = LXW_VALIDATION_TYPE_LIST;
    validation.value_list = const_cast<char **>(list.data());
    validation.ignore_blank = LXW_VALIDATION_ON;
    // The validation covers rows 1 to kMaxDataRows of one column; row 0 is the header.
    worksheet_data_validation_range(sheet, 1, lxw_col_t(column), kMaxDataRows, lxw_col_t(column), &validation);
}

void write(const std::string &path)
{
    lxw_workbook *book = workbook_new(path.c_str());
    if (!book)
        throw std::runtime_error("workbook_new failed");
    lxw_format *header = workbook_add_format(book);
    format_set_bold(header);
    format_set_bg_color(header, 0xFFE17C);
    format_set_border(header, LXW_BORDER_THIN);
    lxw_format *textCells = workbook_add_format(book);
    // "@" is the spreadsheet's text number format.
    format_set_num_format(textCells, "@");

    lxw_worksheet *data = workbook_add_worksheet(book, "Carga");
    for (int c = 0; c < ColumnCount; ++c) {
        // Unit numbers and phones stay text ("0101" must not become 101).
        const bool text = c == Unit || c == Phone || c == Tower;
        // A null format leaves the column's default formatting.
        worksheet_set_column(data, lxw_col_t(c), lxw_col_t(c), kColumns[c].width, text ? textCells : nullptr);
        worksheet_write_string(data, 0, lxw_col_t(c), kColumns[c].header, header);
    }
    // Freezes the header row so it stays visible while scrolling.
    worksheet_freeze_panes(data, 1, 0);
    listValidation(data, UnitType, kUnitTypeLabels, std::size(kUnitTypeLabels));
    listValidation(data, ResidentType, kResidentTypeLabels, std::size(kResidentTypeLabels));

    lxw_worksheet *help = workbook_add_worksheet(book, "Instrucciones");
    worksheet_set_column(help, 0, 0, 20, nullptr);
    worksheet_set_column(help, 1, 1, 100, nullptr);
    worksheet_write_string(help, 0, 0, "Columna", header);
    worksheet_write_string(help, 0, 1, "Qué escribir", header);
    for (int c = 0; c < ColumnCount; ++c) {
        worksheet_write_string(help, lxw_row_t(c + 1), 0, kColumns[c].header, nullptr);
        worksheet_write_string(help, lxw_row_t(c + 1), 1, kColumns[c].note, nullptr);
    }
    // Column rows fill 1 to ColumnCount, so row ColumnCount+1 is left blank before the notes.
    worksheet_write_string(help, ColumnCount + 2, 1,
                           "Cada fila es una unidad. Si alguna fila tiene errores no se guarda nada: "
                           "corrige las filas indicadas y vuelve a subir el archivo.",
                           nullptr);
    worksheet_write_string(help, ColumnCount + 3, 1,
                           "Máximo 500 filas por archivo. Los residentes nuevos reciben una contraseña temporal.",
                           nullptr);

    // workbook_close is what writes the file; a failure is turned into an exception.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("workbook_close failed");
}

} // namespace

std::string importTemplate()
{
    // libxlsxwriter only writes files: write a private temporary one, read it
    // back and remove it.
    const std::filesystem::path path = std::filesystem::temp_directory_path()
        / ("kavelo-template-" + crypto::hex(crypto::randomBytes(12)) + ".xlsx");
    // The destructor removes the file on every way out, exceptions included; the error_code
    // overload keeps it from throwing.
    struct Remove {
        std::filesystem::path p;
        ~Remove() { std::error_code ec; std::filesystem::remove(p, ec); }
    } cleanup{path};
    write(path.string());
    // Read in binary mode so the zip bytes come back unchanged.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty read is treated as an error.
    if (bytes.empty())
        throw std::runtime_error("template file is empty");
    return bytes;
}

} // namespace kavelo::server::xlsx
