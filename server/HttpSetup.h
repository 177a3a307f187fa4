#pragma once
// Request rules of the HTTP server: body limits, refused encodings,
// JSON error bodies, and the test-control fault hook.
#include <cstddef>

namespace httplib {
class Server;
}

namespace kavelo::server {

struct Services;

inline constexpr std::size_t kMaxPayloadBytes = 12 * 1024 * 1024;

void configureHttp(httplib::Server &server, Services &services);

} // namespace kavelo::server
