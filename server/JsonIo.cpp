#include "JsonIo.h"

#include "HttpError.h"

#include <httplib.h>

namespace kavelo::server {

std::string dumpJson(const json &value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void sendJson(httplib::Response &res, const json &value, int status)
{
    res.status = status;
    res.set_content(dumpJson(value), "application/json; charset=utf-8");
}

void sendError(httplib::Response &res, int status, const std::string &message)
{
    sendJson(res, json{{"message", message}}, status);
}

json bodyObject(const httplib::Request &req)
{
    if (req.body.empty())
        throw HttpError(400, "Se esperaba un cuerpo JSON");
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded())
        throw HttpError(400, "JSON inválido");
    if (!body.is_object())
        throw HttpError(400, "Se esperaba un objeto JSON");
    return body;
}

std::string requireString(const json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        throw HttpError(400, std::string("El campo \"") + key + "\" es obligatorio");
    return it->get<std::string>();
}

std::optional<std::string> optionalString(const json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw HttpError(400, std::string("El campo \"") + key + "\" debe ser texto");
    return it->get<std::string>();
}

} // namespace kavelo::server
