// The bulk-import reader on any bytes: a readable sheet or XlsxError, within
// the reader's limits (small here, so inflated bombs stop early).
#include "XlsxReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace kavelo::server::xlsx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Limits limits;
    limits.maxEntryBytes = 1024 * 1024;
    limits.maxTotalBytes = 2 * 1024 * 1024;
    limits.maxDecodedBytes = 512 * 1024;
    try {
        const Sheet sheet = readFirstSheet(std::string(reinterpret_cast<const char *>(data), size), limits);
        for (const auto &[row, columns] : sheet.rows) {
            for (const auto &[column, text] : columns)
                (void)sheet.cell(row, column).size();
        }
    } catch (const XlsxError &) {
    }
    return 0;
}
