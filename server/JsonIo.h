#pragma once
// JSON in and out of HTTP messages.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}

namespace kavelo::server {

using json = nlohmann::json;

// Serialises without ever throwing on bad UTF-8 (invalid bytes are replaced).
std::string dumpJson(const json &value);

void sendJson(httplib::Response &res, const json &value, int status = 200);
void sendError(httplib::Response &res, int status, const std::string &message);

// What a JSON text from a client may hold: nesting beyond this many arrays or
// objects, or more values than this, is refused before anything is built.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonValues = 100'000;

enum class JsonShape { Fine, TooDeep, TooManyValues };
// One pass over the text (strings skipped): how deep it nests and how many
// values it holds (an object's member counts once). Time linear in the
// text's size, whatever it holds.
JsonShape jsonShape(std::string_view text, int maxDepth = kMaxJsonDepth, std::size_t maxValues = kMaxJsonValues);

// A client's JSON text parsed, or a discarded value when it is not valid
// JSON or not within the limits above.
json parseClientJson(const std::string &text);

// The request body as a JSON object; 400 {"message"} when it is not one (or
// is not within the limits above).
json bodyObject(const httplib::Request &req);

// Field readers for a JSON object body. They throw HttpError(400) with a
// message naming the field when it has the wrong type or is missing.
std::string requireString(const json &body, const char *key);
std::optional<std::string> optionalString(const json &body, const char *key);  // absent or null → nullopt
// A trimmed text that must not be empty (400 `missing` otherwise) nor longer
// than maxLength bytes (400 naming the field).
std::string requireText(const json &body, const char *key, const std::string &missing, std::size_t maxLength);
// A trimmed optional text: absent, null or blank gives nullopt; longer than
// maxLength bytes is a 400 naming the field.
std::optional<std::string> optionalText(const json &body, const char *key, std::size_t maxLength);

// The one reader of integer fields. Absent or null → nullopt; a whole number
// within [min, max] → its value; anything else (text, a fraction, a number
// that does not fit, such as 18446744073709551615) → HttpError(400, message).
std::optional<std::int64_t> optionalInteger(const json &body, const char *key, std::int64_t min, std::int64_t max,
                                            const std::string &message);

} // namespace kavelo::server
