/*
 * Reads optional image URLs from request bodies. webUrl trims the field, treats an absent or blank
 * field as no value, and refuses anything isWebUrl rejects with the caller's 400 message.
 */
#include "WebUrl.h"

#include "HttpError.h"
#include "JsonIo.h"
#include "TextUtil.h"

namespace kavelo::server {

namespace {
constexpr std::size_t kMaxUrlLength = 2000;
}

std::optional<std::string> webUrl(const nlohmann::json &body, const char *key, const std::string &invalidMessage)
{
    const auto value = optionalString(body, key);
    if (!value)
        return std::nullopt;
    const std::string url = text::trim(*value);
    if (url.empty())
        return std::nullopt;
    if (!isWebUrl(url))
        throw HttpError(400, invalidMessage);
    return url;
}

bool isWebUrl(const std::string &url)
{
    const std::string lowered = text::lower(url);
    const bool web = lowered.rfind("https://", 0) == 0 || lowered.rfind("http://", 0) == 0;
    return web && url.size() <= kMaxUrlLength && url.find_first_of(" \t\r\n") == std::string::npos;
}

} // namespace kavelo::server
