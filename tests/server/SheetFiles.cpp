/*
 * Produces the bytes of an .xlsx workbook or a .zip archive for upload tests. Each file is written
 * by its C library to a uniquely named path in the given directory, read back into a string and
 * deleted. workbook writes one header row and then the data rows, with a cell convention for
 * numbers. zipArchive adds the named entries with deflate compression. Failures to create, close
 * or read a file throw std::runtime_error.
 */
#include "SheetFiles.h"

#include <QFile>
#include <QUuid>

#include <xlsxwriter.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace sheets {

namespace {

std::string readAndRemove(const QString &path)
{
    QFile file(path);
    // If the file cannot be opened, it stays on disk and the exception propagates.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    file.close();
    file.remove();
    return bytes.toStdString();
}

QString freshPath(const QString &dir, const char *suffix)
{
    // A fresh UUID per call keeps calls that share a directory from overwriting each other's
    // files.
    return dir + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
}

} // namespace

QStringList importHeaders()
{
    return {"Torre",  "Piso",   "Unidad", "Tipo de unidad", "Metros cuadrados", "Nombre",
            "Apellido", "Correo", "Celular", "Tipo de residente"};
}

std::string workbook(const QString &dir, const std::vector<Row> &rows, const QStringList &headers)
{
    const QString path = freshPath(dir, ".xlsx");
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Carga");
    // An empty header list means the standard import header row.
    const QStringList head = headers.isEmpty() ? importHeaders() : headers;
    for (int c = 0; c < head.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), head[c].toUtf8().constData(), nullptr);
    // Data rows start one sheet row below the header row. An empty cell is left blank. A leading
    // '#' writes a number, so "#120.5" becomes 120.5, and text after '#' that is not a number
    // becomes 0. Any other cell is written as a string.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString cell = rows[r][c];
            if (cell.isEmpty())
                continue;
            if (cell.startsWith('#'))
                worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.mid(1).toDouble(), nullptr);
            else
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.toUtf8().constData(), nullptr);
        }
    }
    // The file is written only on close, so an error here leaves no readable result.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("workbook_close failed");
    return readAndRemove(path);
}

std::string zipArchive(const QString &dir, const std::vector<std::pair<std::string, std::string>> &entries)
{
    const QString path = freshPath(dir, ".zip");
    int error = 0;
    zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open failed");
    // libzip reads the buffers at close time: keep copies alive until then.
    std::vector<std::unique_ptr<std::string>> keep;
    for (const auto &[name, content] : entries) {
        // Each copy is held through a unique_ptr, so its buffer address stays fixed while the
        // vector grows.
        const std::string *copy = keep.emplace_back(std::make_unique<std::string>(content)).get();
        zip_source_t *source = zip_source_buffer(archive, copy->data(), copy->size(), 0);
        // With ZIP_FL_OVERWRITE, a repeated entry name replaces the earlier entry instead of
        // failing.
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        // Compression is set per entry through the index looked up by name: deflate at level 9.
        zip_set_file_compression(archive, zip_uint64_t(zip_name_locate(archive, name.c_str(), 0)), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close failed");
    return readAndRemove(path);
}

} // namespace sheets
