/*
 * Byte-level string helpers: trimming, lowercasing and UTF-8-aware truncation.
 */
#include "TextUtil.h"

#include <algorithm>
#include <cctype>

namespace kavelo::server::text {

std::string trim(const std::string &value)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto begin = std::find_if(value.begin(), value.end(), notSpace);
    // base() yields one past the last non-space character; for an all-space string it meets begin,
    // giving an empty result.
    const auto end = std::find_if(value.rbegin(), value.rend(), notSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string lower(std::string value)
{
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return value;
}

std::string cutUtf8(const std::string &value, std::size_t maxBytes)
{
    if (value.size() <= maxBytes)
        return value;
    std::size_t end = maxBytes;
    // Continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    return value.substr(0, end);
}

} // namespace kavelo::server::text
