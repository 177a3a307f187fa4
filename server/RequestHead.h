#pragma once
// Reading and trimming a request head as received, before cpp-httplib parses
// it: how its body is framed, and header lines the server ignores. Header
// names are compared without case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavelo::server::head {

struct Framing {
    // Content-Length, when present and valid (0 when absent).
    std::uint64_t contentLength = 0;
    // Content-Length is not a number, or given twice with different values.
    bool badLength = false;
    // A Transfer-Encoding or Content-Encoding header, whatever its value.
    bool transferEncoding = false;
    bool contentEncoding = false;
    // Expect: 100-continue
    bool expectsContinue = false;
};

// The framing announced by a complete head (its first headBytes bytes,
// blank line included).
Framing framing(std::string_view head);

// Header lines of the head (the request line and the blank line not counted).
std::size_t headerLines(std::string_view head);

// Removes every header line named `name` from the head at the start of
// buffer; returns the head's new size.
std::size_t dropHeader(std::string &buffer, std::size_t headBytes, std::string_view name);

} // namespace kavelo::server::head
