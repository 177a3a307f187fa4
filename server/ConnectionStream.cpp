/*
 * Gives cpp-httplib a stream over one GateConnection. Reads replay the request bytes already held
 * in the connection's buffer, and writes go straight to its socket, retrying while it is full for
 * at most the write time limit. The address helpers resolve either end of the socket to numeric
 * text. m_written and m_failed record for the caller how the answer went.
 */
#include "ConnectionStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace kavelo::server {

bool waitForSocket(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        // A poll interrupted by a signal is retried with the full time-out again; a time-out (0)
        // or any other error gives false.
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}

void socketAddress(int fd, bool peer, std::string &ip, int &port)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&addr), &len)
                        : ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    // On any failure ip and port are left as the caller passed them.
    if (rc != 0)
        return;
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<sockaddr *>(&addr), len, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

// Reads stop at the smaller of the buffered length and the request's length, so nothing past this
// request is handed over and a short buffer is never read beyond.
ConnectionStream::ConnectionStream(GateConnection &c, std::chrono::milliseconds writeTimeout)
    : m_c(c), m_writeTimeout(writeTimeout), m_end(std::min(c.buffer.size(), c.requestBytes()))
{
}

bool ConnectionStream::is_readable() const
{
    return m_offset < m_end;
}

bool ConnectionStream::is_writable() const
{
    return waitForSocket(m_c.fd, POLLOUT, int(m_writeTimeout.count()));
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    // Once the end is reached n is 0, which cpp-httplib sees as the end of the stream.
    const std::size_t n = std::min(size, m_end - m_offset);
    std::copy_n(m_c.buffer.data() + m_offset, n, ptr);
    m_offset += n;
    return ssize_t(n);
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    for (;;) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE; send may take
        // fewer bytes than size, and the count it returns tells the caller.
        const ssize_t n = ::send(m_c.fd, ptr, size, MSG_NOSIGNAL);
        if (n >= 0) {
            m_written += std::size_t(n);
            return n;
        }
        // A full socket or a signal waits for room and retries; any other error, or no room within
        // the limit, marks the stream failed.
        if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            || !waitForSocket(m_c.fd, POLLOUT, int(m_writeTimeout.count()))) {
            m_failed = true;
            return -1;
        }
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    socketAddress(m_c.fd, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    socketAddress(m_c.fd, false, ip, port);
}

socket_t ConnectionStream::socket() const
{
    return m_c.fd;
}

} // namespace kavelo::server
