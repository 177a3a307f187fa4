/*
 * Creates, checks and compares six-digit pickup codes. newCode draws a uniform value below one
 * million by rejection sampling over four random bytes and pads it with zeros. It then asks the
 * caller's `taken` predicate whether the code is in use, retrying up to kMaxTries times.
 */
#include "PickupCodes.h"

#include "Crypto.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <stdexcept>

namespace kavelo::server::pickup {

namespace {

constexpr std::uint32_t kCodes = 1000000;
// The largest multiple of kCodes a 32-bit draw reaches: draws at or above it
// are redrawn, so that no code is likelier than another.
constexpr std::uint32_t kDrawLimit = std::uint32_t((std::uint64_t(1) << 32) / kCodes * kCodes);
constexpr int kMaxTries = 500;

std::uint32_t draw()
{
    for (;;) {
        const std::string bytes = crypto::randomBytes(4);
        std::uint32_t v = 0;
        // Assembles the four bytes most significant first. About 967296 of the 2^32 possible
        // values, roughly 0.02%, fall at or above kDrawLimit and are redrawn.
        for (unsigned char b : bytes)
            v = (v << 8) | b;
        if (v < kDrawLimit)
            return v % kCodes;
    }
}

} // namespace

std::string newCode(const std::function<bool(const std::string &)> &taken)
{
    for (int i = 0; i < kMaxTries; ++i) {
        std::string code = std::to_string(draw());
        // A draw of 4271 becomes "004271"; draws are below 1000000, so the text never exceeds six
        // characters and the subtraction cannot wrap.
        code.insert(0, kCodeLength - code.size(), '0');
        if (!taken(code))
            return code;
    }
    // Reached only after 500 consecutive draws were all reported taken.
    throw std::runtime_error("no free pickup code");
}

bool isWellFormed(const std::string &code)
{
    if (code.size() != kCodeLength)
        return false;
    for (char c : code) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool sameCode(const std::string &a, const std::string &b)
{
    if (a.size() != kCodeLength || b.size() != kCodeLength)
        return false;
    // Both lengths are checked first, so CRYPTO_memcmp reads exactly six bytes from each.
    return CRYPTO_memcmp(a.data(), b.data(), kCodeLength) == 0;
}

} // namespace kavelo::server::pickup
