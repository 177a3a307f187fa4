// The desk's reading of a scanned code: any text, JSON or not, gives a token.
#include "models/access/QrToken.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString token = extractQrToken(code);
    // A code that cannot hold a JSON object is its own token; a token taken
    // out of an object is part of the code.
    if (!code.contains(QLatin1Char('{')) && token != code)
        __builtin_trap();
    if (token.size() > code.size())
        __builtin_trap();
    return 0;
}
