#pragma once
// Addresses of images that clients are handed back (post covers, receipts,
// payment evidence, QR codes): only absolute http(s) URLs are kept, so a
// stored record never gives clients another scheme (file:, javascript:, data:).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kavelo::server {

// The trimmed URL under `key`; nullopt when absent, null or blank. Anything
// but an absolute http(s) URL without blanks of at most 2000 characters is
// refused with HttpError(400, invalidMessage).
std::optional<std::string> webUrl(const nlohmann::json &body, const char *key, const std::string &invalidMessage);
// An absolute http(s) URL without blanks of at most 2000 characters.
bool isWebUrl(const std::string &url);

} // namespace kavelo::server
