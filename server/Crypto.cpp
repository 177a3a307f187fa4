/*
 * Draws random bytes from OpenSSL's generator and encodes them, as unpadded base64url for tokens
 * and lowercase hex for ids and digests; sha256Hex hashes text and hex-encodes the digest.
 */
#include "Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace kavelo::server::crypto {

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), int(count)) != 1)
        throw std::runtime_error("RAND_bytes failed");
    return out;
}

std::string base64Url(const std::string &bytes)
{
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // The padded length is reserved, an upper bound on the unpadded output.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // Each full group of three bytes gives four characters: bytes 0x01 0x02 0x03 make v =
    // 0x010203, split into six-bit indexes 0, 16, 8, 3, which is "AQID".
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // One leftover byte gives two characters and two give three, with no '=' appended; a 32-byte
    // token is 10 groups plus 2 bytes, so 43 characters.
    if (i + 1 == bytes.size()) {
        const unsigned v = byte(i) << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
    }
    return out;
}

std::string hex(const std::string &bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        // High nibble first: the byte 0xa5 becomes "a5".
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string sha256Hex(const std::string &text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return hex(std::string(reinterpret_cast<const char *>(digest), length));
}

std::string newToken()
{
    return base64Url(randomBytes(32));
}

std::string newId(const std::string &prefix)
{
    // 9 random bytes give 18 hex digits after the prefix and a hyphen.
    return prefix + "-" + hex(randomBytes(9));
}

} // namespace kavelo::server::crypto
