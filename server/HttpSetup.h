#pragma once
// Transport settings of the HTTP server: worker pool, time-outs, body limits,
// JSON error bodies, and the test-control fault hook.
#include <cstddef>

namespace httplib {
class Server;
}

namespace kavelo::server {

struct Services;

inline constexpr std::size_t kWorkerThreads = 16;
inline constexpr std::size_t kMaxPayloadBytes = 12 * 1024 * 1024;

void configureHttp(httplib::Server &server, Services &services);

} // namespace kavelo::server
