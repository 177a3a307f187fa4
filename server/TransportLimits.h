#pragma once
// What the HTTP server lets one client, and all of them together, hold:
// connections, bytes waiting in memory, time, and queued requests.
#include <chrono>
#include <cstddef>

namespace kavelo::server {

struct TransportLimits {
    std::size_t workers = 16;
    // Open connections, in all and from one client address. When either is
    // reached, a new connection takes the place of the longest idle one (no
    // request under way), or gets 503 when none is idle.
    std::size_t maxConnections = 512;
    std::size_t maxConnectionsPerAddress = 128;
    // Whole requests waiting for a worker; beyond, 503.
    std::size_t maxQueuedRequests = 256;
    // Request line, header lines and the blank line.
    std::size_t maxHeadBytes = 32 * 1024;
    std::size_t maxHeaderLines = 100;
    // From the first byte of a request to the end of its head.
    std::chrono::milliseconds headTimeout{5000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{2000};
    // The longest wait for more body bytes, and the whole body.
    std::chrono::milliseconds readTimeout{5000};
    std::chrono::milliseconds bodyTimeout{30000};
    std::chrono::milliseconds writeTimeout{15000};
    // Largest body (Content-Length); a larger one gets 413 unread.
    std::size_t maxBodyBytes = 12 * 1024 * 1024;
    // A body up to this size is always read; larger ones share
    // maxBufferedBodyBytes, held from the head's arrival to the answer
    // (503 when the share is taken).
    std::size_t smallBodyBytes = 64 * 1024;
    std::size_t maxBufferedBodyBytes = 64 * 1024 * 1024;
    std::size_t maxRequestsPerConnection = 100;
};

} // namespace kavelo::server
