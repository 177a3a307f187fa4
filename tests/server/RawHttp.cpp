/*
 * Opens a plain TCP connection to a loopback port, writes raw bytes, and reads whatever comes back
 * until the server closes the connection or a deadline passes. Small helpers pull the status code
 * and a header out of the raw answer text. A socket that fails to be created, bound or connected
 * is left at -1, after which send returns false and readAll returns an empty string, so callers
 * learn of failures from results, never from exceptions. sendUntilAnswered interleaves the two
 * steps, writing chunks only while nothing has arrived to read.
 */
#include "RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

using Clock = std::chrono::steady_clock;

RawConnection::RawConnection(int port, const char *fromAddress)
{
    // SOCK_CLOEXEC keeps the socket from being inherited by child processes started later.
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding before connect fixes the source address. A bad address string or a failed bind
    // closes the socket, and the connect below is then skipped.
    if (m_fd >= 0 && fromAddress) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        if (::inet_pton(AF_INET, fromAddress, &from.sin_addr) != 1
            || ::bind(m_fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(std::uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RawConnection::~RawConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawConnection::send(const std::string &bytes)
{
    std::size_t sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL turns writing to a peer that has closed into an error return instead of a
        // SIGPIPE that would end the test process. The loop also covers partial writes.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return m_fd >= 0;
}

bool RawConnection::answered()
{
    pollfd p{m_fd, POLLIN, 0};
    // A zero timeout makes this a check that never blocks. POLLIN is also reported at end of
    // stream, and poll ignores a negative fd, so an unopened connection reads as not answered.
    return ::poll(&p, 1, 0) > 0;
}

std::string RawConnection::readAll(std::chrono::milliseconds timeout)
{
    std::string out;
    const auto deadline = Clock::now() + timeout;
    char buffer[16 * 1024];
    while (m_fd >= 0) {
        // The remaining time is recomputed each round, so all waits together stay within the
        // timeout. For example, with a 10000 ms timeout and 9990 ms already spent, poll gets 10
        // ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{m_fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            break;
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // recv returns 0 once the server has closed the connection, which ends the read. A
        // negative return means an error and ends it as well.
        if (n <= 0)
            break;
        out.append(buffer, std::size_t(n));
    }
    return out;
}

std::string RawConnection::sendUntilAnswered(std::size_t total, const std::function<std::string(std::size_t)> &chunk,
                                             std::chrono::milliseconds timeout)
{
    std::size_t offset = 0;
    // The check runs before every chunk, so a server that answers early (for example by rejecting
    // a head midway) stops the sending. An empty chunk or a failed send stops it too.
    while (offset < total && !answered()) {
        const std::string part = chunk(offset);
        if (part.empty() || !send(part))
            break;
        offset += part.size();
    }
    return readAll(timeout);
}

int httpStatus(const std::string &answer)
{
    if (answer.compare(0, 9, "HTTP/1.1 ") != 0 && answer.compare(0, 9, "HTTP/1.0 ") != 0)
        return 0;
    // atoi reads the leading digits, so "HTTP/1.1 404 Not Found" gives 404. Answers shorter than
    // the prefix fail the comparison and give 0.
    return std::atoi(answer.c_str() + 9);
}

std::string httpHeader(const std::string &answer, const std::string &name)
{
    // The scan starts after the status line and goes line by line up to the blank line. If there
    // is no blank line, headEnd is npos and every line is scanned.
    const std::size_t headEnd = answer.find("\r\n\r\n");
    std::size_t at = answer.find("\r\n");
    while (at != std::string::npos && at < headEnd) {
        const std::size_t next = answer.find("\r\n", at + 2);
        const std::string line = answer.substr(at + 2, next - at - 2);
        const std::size_t colon = line.find(':');
        // The colon must sit exactly at the name's length, so a search for "Content-Type" does not
        // match a header named "Content-Type-X". Leading spaces of the value are skipped, and
        // trailing ones are kept.
        if (colon == name.size()
            && std::equal(name.begin(), name.end(), line.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            std::size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ')
                ++v;
            return line.substr(v);
        }
        at = next;
    }
    return {};
}

std::string rawExchange(int port, const std::string &request, std::chrono::milliseconds timeout)
{
    // readAll returns only on close or timeout, so the request should make the server close the
    // connection. Otherwise the call waits out the full timeout.
    RawConnection c(port);
    if (!c.send(request))
        return {};
    return c.readAll(timeout);
}
