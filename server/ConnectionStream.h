#pragma once
// What cpp-httplib reads and writes for one request of a GateConnection: it
// reads the request the gate already holds whole (head and body, nothing
// past it: the end of the request reads as the end of the stream) and writes
// to the socket, waiting at most the write time limit for room.
#include "GateConnection.h"

#include <httplib.h>

#include <chrono>

namespace kavelo::server {

class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(GateConnection &c, std::chrono::milliseconds writeTimeout);

    // A write failed: the connection is finished.
    bool failed() const { return m_failed; }
    // Bytes of the answer written so far.
    std::size_t written() const { return m_written; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override;

private:
    GateConnection &m_c;
    const std::chrono::milliseconds m_writeTimeout;
    const std::size_t m_end;
    std::size_t m_offset = 0;
    std::size_t m_written = 0;
    bool m_failed = false;
};

// Polls one socket for the events; false on time-out.
bool waitForSocket(int fd, short events, int timeoutMs);
// The numeric address and port of a socket's peer (or its own end).
void socketAddress(int fd, bool peer, std::string &ip, int &port);

} // namespace kavelo::server
