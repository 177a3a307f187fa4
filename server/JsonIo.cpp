/*
 * Moves JSON between httplib messages and handlers. Replies are serialised leniently and sent with
 * a JSON content type, and errors go out as {"message"} objects. Request bodies pass a linear
 * shape scan before nlohmann parses them, so deep or huge input is refused first. The field
 * readers then pull typed, trimmed or range-checked values from the parsed object, throwing
 * HttpError(400).
 */
#include "JsonIo.h"

#include "HttpError.h"
#include "TextUtil.h"

#include <httplib.h>

#include <limits>

namespace kavelo::server {

std::string dumpJson(const json &value)
{
    // Compact output (indent -1) with non-ASCII left unescaped; the replace handler substitutes
    // invalid UTF-8 instead of throwing.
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

// Counting starts at 1 for the top-level value, and member keys are what count inside objects.
// Example: [1,[2]] counts 4 (outer array, 1, inner array, 2), {"a":1} counts 2, and [] counts 1.
// Syntax is not checked here; the parser does that.
JsonShape jsonShape(std::string_view text, int maxDepth, std::size_t maxValues)
{
    bool inString = false;
    bool escaped = false;
    // Just after "[" or "{": the next character tells whether it holds a value.
    bool opened = false;
    int depth = 0;
    std::size_t values = 1;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        // The first value (or member) of an array or object; each further
        // one follows a comma.
        if ((opened && c != ']' && c != '}') || c == ',') {
            if (++values > maxValues)
                return JsonShape::TooManyValues;
        }
        opened = false;
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // Depth rises on each opener and falls on each closer, so siblings such as [[],[]]
            // reach only depth 2.
            if (++depth > maxDepth)
                return JsonShape::TooDeep;
            opened = true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return JsonShape::Fine;
}

json parseClientJson(const std::string &text)
{
    // Over-limit text yields the same discarded value as invalid text, so callers test
    // is_discarded() once.
    if (jsonShape(text) != JsonShape::Fine)
        return json(json::value_t::discarded);
    // Without a callback: nlohmann's callback parser rescans the enclosing
    // array each time a value closes, which is quadratic in a flat array.
    return json::parse(text, nullptr, false);
}

json bodyObject(const httplib::Request &req)
{
    if (req.body.empty())
        throw HttpError(400, "Se esperaba un cuerpo JSON");
    // The shape is checked first so the parser never builds an oversized or deeply nested tree,
    // and each limit gets its own message.
    switch (jsonShape(req.body)) {
    case JsonShape::TooDeep:
        throw HttpError(400, "JSON demasiado anidado");
    case JsonShape::TooManyValues:
        throw HttpError(400, "JSON con demasiados elementos");
    case JsonShape::Fine:
        break;
    }
    // With allow_exceptions false, invalid JSON gives a discarded value instead of throwing.
    const json body = json::parse(req.body, nullptr, false);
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

std::string requireText(const json &body, const char *key, const std::string &missing, std::size_t maxLength)
{
    const auto value = optionalString(body, key);
    // Absent, null and whitespace-only all reach the `missing` error, and the byte limit applies
    // to the trimmed text, so surrounding spaces never count against it.
    const std::string trimmed = value ? text::trim(*value) : std::string();
    if (trimmed.empty())
        throw HttpError(400, missing);
    if (trimmed.size() > maxLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return trimmed;
}

std::optional<std::string> optionalText(const json &body, const char *key, std::size_t maxLength)
{
    const auto value = optionalString(body, key);
    if (!value)
        return std::nullopt;
    // Blank text is treated like absence, while a non-string still throws from optionalString.
    std::string trimmed = text::trim(*value);
    if (trimmed.empty())
        return std::nullopt;
    if (trimmed.size() > maxLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return trimmed;
}

std::optional<std::int64_t> optionalInteger(const json &body, const char *key, std::int64_t min, std::int64_t max,
                                            const std::string &message)
{
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return std::nullopt;
    std::int64_t value = 0;
    // nlohmann stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so this test must come first.
    if (it->is_number_unsigned()) {
        // Unsigned values above INT64_MAX would wrap when read as signed.
        const std::uint64_t u = it->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw HttpError(400, message);
        value = std::int64_t(u);
    } else if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else {
        // Floats (even 2.0), strings, booleans, arrays and objects all get the 400.
        throw HttpError(400, message);
    }
    if (value < min || value > max)
        throw HttpError(400, message);
    return value;
}

} // namespace kavelo::server
