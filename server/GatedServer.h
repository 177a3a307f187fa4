#pragma once
// The HTTP server, with its own handling of connections in front of
// cpp-httplib's request processing.
//
// cpp-httplib 0.11 reads a request's head on a worker thread, keeps every
// header line it is sent (no cap on their number), and times out each read on
// its own, so a client sending one header line a second holds a worker for as
// long as it likes. Here one thread waits for the heads of all open
// connections at once (poll): a head must arrive whole within a time limit
// (408 otherwise) and stay within a size and header-line cap (431 otherwise),
// and only then does a worker take the connection and let cpp-httplib process
// the request. Idle keep-alive connections wait in that thread too, not on a
// worker. A body is read on the worker, under a byte cap and a deadline.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace kavelo::server {

struct TransportLimits {
    std::size_t workers = 16;
    std::size_t maxConnections = 512;
    // Request line, header lines and the blank line.
    std::size_t maxHeadBytes = 32 * 1024;
    std::size_t maxHeaderLines = 100;
    // From the first byte of a request to the end of its head.
    std::chrono::milliseconds headTimeout{5000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{2000};
    // One wait for body bytes, and the whole body.
    std::chrono::milliseconds readTimeout{5000};
    std::chrono::milliseconds bodyTimeout{30000};
    std::chrono::milliseconds writeTimeout{15000};
    // Bytes read after the head, whatever the headers announce (a body
    // without Content-Length is read until the connection closes).
    std::size_t maxBodyBytes = 12 * 1024 * 1024;
    std::size_t maxRequestsPerConnection = 100;
};

class GatedServer : public httplib::Server {
public:
    explicit GatedServer(TransportLimits limits = {});
    ~GatedServer() override;
    GatedServer(const GatedServer &) = delete;
    GatedServer &operator=(const GatedServer &) = delete;

    // For the request being handled on this thread: close the connection once
    // the answer (res, which gets "Connection: close") is written. Whatever
    // the client still sends of the request is read and dropped first (up to
    // the body cap), so that the client sees the answer rather than a reset.
    static void closeAfterAnswer(httplib::Response &res);
    // For the request being handled on this thread: close the connection now,
    // before any byte of an answer (test controls). False outside a request.
    static bool dropConnection();

    // After bind_to_port: cpp-httplib 0.11 listens with a backlog of 5, so a
    // burst of connections overflows it and clients see resets. Widens it.
    void widenListenBacklog(int backlog = 1024);

    class Impl;

private:
    bool process_and_close_socket(socket_t sock) override;
    bool processOne(httplib::Stream &stream, bool closeConnection, bool &connectionClosed);

    std::unique_ptr<Impl> m_impl;
};

} // namespace kavelo::server
