/*
 * Reaches the raw socket behind an HTTP request by scanning this process's open descriptors and
 * matching their ports with the request's. dropConnection shuts that socket down, and
 * discardPendingBody drains unread input from it before the connection closes.
 */
#include "ClientSocket.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

namespace kavelo::server {

namespace {

// Gives the port in host byte order for IPv4 and IPv6 addresses, and -1 for any other family, such
// as a Unix socket.
int portOf(const sockaddr_storage &addr)
{
    if (addr.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(addr).sin_port);
    if (addr.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(addr).sin6_port);
    return -1;
}

} // namespace

int findClientSocket(const httplib::Request &req)
{
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int found = -1;
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips ".", "..", any name that is not wholly a number, and the descriptor of the
        // directory stream itself.
        if (end == entry->d_name || *end != '\0' || fd == dirfd(dir))
            continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        // Non-socket descriptors fail getsockname and unconnected sockets fail getpeername, so
        // only connected sockets reach the port comparison.
        if (getsockname(int(fd), reinterpret_cast<sockaddr *>(&local), &localLen) != 0)
            continue;
        if (getpeername(int(fd), reinterpret_cast<sockaddr *>(&peer), &peerLen) != 0)
            continue;
        if (portOf(local) == req.local_port && portOf(peer) == req.remote_port) {
            found = int(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

bool dropConnection(const httplib::Request &req)
{
    const int fd = findClientSocket(req);
    if (fd < 0)
        return false;
    ::shutdown(fd, SHUT_RDWR);
    return true;
}

void discardPendingBody(const httplib::Request &req, std::size_t maxBytes, int idleMs)
{
    const int fd = findClientSocket(req);
    if (fd < 0)
        return;
    static const std::string lastChunk = "0\r\n\r\n";
    std::string tail;
    std::size_t total = 0;
    char buffer[8192];
    while (total < maxBytes) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, idleMs) <= 0)
            return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        total += std::size_t(n);
        // Keeps only the last five bytes across reads, so a terminator split over two recv calls,
        // such as "0\r\n" then "\r\n", is still seen.
        tail = (tail + std::string(buffer, std::size_t(n)));
        if (tail.size() > lastChunk.size())
            tail.erase(0, tail.size() - lastChunk.size());
        if (tail == lastChunk)
            return;
    }
}

} // namespace kavelo::server
