/*
 * Scans a raw request head in place: forEachLine walks the CRLF-separated lines after the request
 * line, forEachHeader splits each one at its first colon, and framing, headerLines and dropHeader
 * are built on these two walkers. Every offset passed to a visitor counts from the head's first
 * byte, which is what lets dropHeader erase straight from the buffer.
 */
#include "RequestHead.h"

#include <cctype>
#include <functional>
#include <vector>

namespace kavelo::server::head {

namespace {

// ASCII comparison without case; the cast to unsigned char keeps std::tolower defined for bytes
// above 127.
bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return value;
}

// Calls visit(start, end) for each line between the request line and the
// blank line; the offsets leave out the line's CRLF.
void forEachLine(std::string_view head, const std::function<void(std::size_t, std::size_t)> &visit)
{
    // The first CRLF ends the request line, so the walk starts after it; a head with no CRLF at
    // all visits nothing.
    std::size_t at = head.find("\r\n");
    while (at != std::string_view::npos) {
        const std::size_t start = at + 2;
        const std::size_t end = head.find("\r\n", start);
        // A head cut off before its blank line also stops here, after its last complete line.
        if (end == std::string_view::npos || end == start)
            return;   // the blank line
        visit(start, end);
        at = end;
    }
}

// Calls visit(name, value, lineStart, lineEnd) for each header line.
void forEachHeader(std::string_view head,
                   const std::function<void(std::string_view, std::string_view, std::size_t, std::size_t)> &visit)
{
    forEachLine(head, [&](std::size_t start, std::size_t end) {
        const std::string_view line = head.substr(start, end - start);
        // Lines without a colon are skipped, and the name keeps any spaces before the colon, so
        // "Content-Length : 5" does not match "Content-Length".
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            visit(line.substr(0, colon), trimmed(line.substr(colon + 1)), start, end);
    });
}

// A decimal number without sign or spaces, below 2^50.
bool parseLength(std::string_view text, std::uint64_t &out)
{
    // Fifteen digits at most keep the value under 10^15, so value * 10 cannot overflow.
    if (text.empty() || text.size() > 15)
        return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + std::uint64_t(c - '0');
    }
    out = value;
    return true;
}

} // namespace

Framing framing(std::string_view head)
{
    Framing f;
    bool haveLength = false;
    forEachHeader(head, [&](std::string_view name, std::string_view value, std::size_t, std::size_t) {
        if (sameText(name, "Content-Length")) {
            std::uint64_t length = 0;
            // Example: "5" then "5" stays valid with length 5, while "5" then "6", or "abc", sets
            // badLength; once set it stays set and the length is zeroed at the end.
            if (!parseLength(value, length) || (haveLength && length != f.contentLength))
                f.badLength = true;
            f.contentLength = length;
            haveLength = true;
        } else if (sameText(name, "Transfer-Encoding")) {
            f.transferEncoding = true;
        } else if (sameText(name, "Content-Encoding")) {
            f.contentEncoding = true;
        } else if (sameText(name, "Expect")) {
            // The last Expect header decides, and any value other than 100-continue (in any case)
            // clears the flag.
            f.expectsContinue = sameText(value, "100-continue");
        }
    });
    if (f.badLength)
        f.contentLength = 0;
    return f;
}

std::size_t headerLines(std::string_view head)
{
    std::size_t lines = 0;
    // Counts every line before the blank one, including lines without a colon that forEachHeader
    // skips.
    forEachLine(head, [&](std::size_t, std::size_t) { ++lines; });
    return lines;
}

std::size_t dropHeader(std::string &buffer, std::size_t headBytes, std::string_view name)
{
    // Collected first, removed from the last so the offsets stay right.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    forEachHeader(std::string_view(buffer).substr(0, headBytes),
                  [&](std::string_view header, std::string_view, std::size_t start, std::size_t end) {
                      if (sameText(header, name))
                          lines.emplace_back(start, end + 2);
                  });
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        buffer.erase(it->first, it->second - it->first);
        headBytes -= it->second - it->first;
    }
    return headBytes;
}

} // namespace kavelo::server::head
