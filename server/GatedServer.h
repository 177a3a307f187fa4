#pragma once
// The HTTP server, with its own handling of connections in front of
// cpp-httplib's request processing.
//
// cpp-httplib 0.11 reads a request on a worker thread, keeps every header
// line it is sent (no cap on their number), and times out each read on its
// own, so a client sending a byte now and then holds a worker for as long as
// it likes. Here one thread waits for the requests of all open connections at
// once (poll): a head must arrive whole within a time limit (408 otherwise)
// and stay within a size and header-line cap (431 otherwise), and its body
// must follow within its own time limit; only then does a worker take the
// request and let cpp-httplib process it from memory. Idle keep-alive
// connections wait in that thread too, and give way to new clients when the
// connection caps (in all, per client address) are reached. Range headers
// are dropped (every answer carries its whole body), and an exception that
// escapes cpp-httplib on a worker answers 500 for that request alone.
#include "TransportLimits.h"

#include <httplib.h>

#include <memory>

namespace kavelo::server {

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
