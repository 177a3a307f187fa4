/*
 * Hashes passwords with salted PBKDF2-HMAC-SHA256 into one self-describing text and checks a
 * password against such a text. hash draws a 16-byte random salt and joins the scheme, iteration
 * count, salt and hash with '$'. verify splits a stored text back into those fields, recomputes
 * with the same salt and count, and compares in constant time. A stored text with the wrong shape
 * or an iteration count out of range makes verify return false rather than throw.
 */
#include "Passwords.h"

#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace kavelo::server::passwords {

namespace {

constexpr const char *kScheme = "pbkdf2_sha256";
// One SHA-256 output length.
constexpr int kHashBytes = 32;

std::string derive(const std::string &password, const std::string &salt, int iterations)
{
    std::string out(kHashBytes, '\0');
    // The derived key is raw bytes that may contain NULs, so it lives in a fixed-size std::string
    // and is only used after base64url encoding.
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.data()), int(salt.size()),
                          iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

// Keeps empty fields: "a$$b" gives {"a", "", "b"}, and a trailing '$' adds an empty last part, so
// the field count is exact. When pos is npos, substr takes the rest of the text.
std::vector<std::string> split(const std::string &text, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(sep, start);
        parts.push_back(text.substr(start, pos - start));
        if (pos == std::string::npos)
            return parts;
        start = pos + 1;
    }
}

} // namespace

std::string hash(const std::string &password, int iterations)
{
    const std::string salt = crypto::randomBytes(16);
    const std::string saltText = crypto::base64Url(salt);
    // The salt is used in its text form, so verification needs no decoder.
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + saltText + "$"
        + crypto::base64Url(derive(password, saltText, iterations));
}

bool verify(const std::string &password, const std::string &stored)
{
    // "pbkdf2_sha256$100000$abc$xyz" splits into exactly 4 parts; any extra '$' gives 5 and is
    // refused.
    const auto parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != kScheme || parts[2].empty() || parts[3].empty())
        return false;
    int iterations = 0;
    // The end check refuses trailing text such as "100000x"; a leading '+' or space fails
    // from_chars itself.
    const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    if (ec != std::errc() || end != parts[1].data() + parts[1].size())
        return false;
    if (iterations < kMinIterations || iterations > kMaxIterations)
        return false;
    const std::string expected = crypto::base64Url(derive(password, parts[2], iterations));
    // CRYPTO_memcmp compares a fixed count of bytes, so the lengths must match first or a shorter
    // stored hash would be read past its end.
    if (expected.size() != parts[3].size())
        return false;
    return CRYPTO_memcmp(expected.data(), parts[3].data(), expected.size()) == 0;
}

} // namespace kavelo::server::passwords
