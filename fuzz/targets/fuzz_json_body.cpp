// The server's reading of a request body: an object, or HttpError(400); then
// the field readers the routes use on whatever object came out.
#include "HttpError.h"
#include "JsonIo.h"

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <limits>

using namespace kavelo::server;

namespace {

template<typename Read>
void field(Read read)
{
    try {
        read();
    } catch (const HttpError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    httplib::Request req;
    req.body.assign(reinterpret_cast<const char *>(data), size);
    try {
        const json body = bodyObject(req);
        for (const char *key : {"id", "name", "amount", "page"}) {
            field([&] { requireString(body, key); });
            field([&] { optionalString(body, key); });
            field([&] { requireText(body, key, "falta", 200); });
            field([&] { optionalInteger(body, key, std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(), "no es entero"); });
        }
    } catch (const HttpError &) {
    }
    return 0;
}
