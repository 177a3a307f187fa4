#pragma once
// Small wrappers over OpenSSL: random bytes, base64url, SHA-256, new ids.
#include <cstddef>
#include <string>

namespace kavelo::server::crypto {

std::string randomBytes(std::size_t count);           // throws when the RNG fails
std::string base64Url(const std::string &bytes);      // no padding
std::string hex(const std::string &bytes);
std::string sha256Hex(const std::string &text);
// A fresh random token: 32 bytes in base64url.
std::string newToken();
// A fresh record id such as "usr-3f9a0c1d2e4b5a6978" (prefix + 18 hex digits).
std::string newId(const std::string &prefix);

} // namespace kavelo::server::crypto
