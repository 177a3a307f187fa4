#include "GatedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kavelo::server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char *kHeadEnd = "\r\n\r\n";
// A refused or finished connection is read and dropped for at most this long
// before it is closed.
constexpr milliseconds kDrainTime{2000};

struct Connection {
    int fd = -1;
    std::string buffer;                 // received, not yet consumed
    std::size_t served = 0;             // requests answered on it
    Clock::time_point waitingSince;     // entered the gate
    std::optional<Clock::time_point> firstByteAt;
    bool draining = false;
    Clock::time_point drainUntil;
    std::size_t drained = 0;
    // Set by handlers on the worker thread.
    bool closeRequested = false;
    bool dropped = false;

    ~Connection()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

thread_local Connection *tCurrent = nullptr;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 60'000));
}

bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}

void sendAll(int fd, const std::string &bytes, int timeoutMs)
{
    std::size_t sent = 0;
    const auto deadline = Clock::now() + milliseconds(timeoutMs);
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, remainingMs(deadline)))
            continue;
        return;
    }
}

std::string refusal(int status, const char *reason, const char *message)
{
    const std::string body = std::string("{\"message\":\"") + message + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason
        + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void addressOf(int fd, bool peer, std::string &ip, int &port)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&addr), &len)
                        : ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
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

// What cpp-httplib reads and writes for one request: first the bytes the gate
// already holds, then the socket, under the body cap and deadline.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection &c, const TransportLimits &limits, std::size_t headBytes)
        : m_c(c)
        , m_limits(limits)
        , m_readLimit(headBytes + limits.maxBodyBytes)
        , m_bodyDeadline(Clock::now() + limits.bodyTimeout)
    {
    }

    bool failed() const { return m_failed; }
    std::size_t consumed() const { return m_read; }

    // Reads and drops n bytes (a body the handler did not read); false when
    // they do not come.
    bool skip(std::size_t n)
    {
        char scratch[16 * 1024];
        while (n > 0) {
            const ssize_t got = read(scratch, std::min(n, sizeof scratch));
            if (got <= 0)
                return false;
            n -= std::size_t(got);
        }
        return true;
    }

    bool is_readable() const override
    {
        return !m_c.buffer.empty() || waitFor(m_c.fd, POLLIN, int(m_limits.readTimeout.count()));
    }

    bool is_writable() const override { return waitFor(m_c.fd, POLLOUT, int(m_limits.writeTimeout.count())); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (m_read >= m_readLimit)
            return fail();
        size = std::min(size, m_readLimit - m_read);
        if (!m_c.buffer.empty()) {
            const std::size_t n = std::min(size, m_c.buffer.size());
            std::copy_n(m_c.buffer.data(), n, ptr);
            m_c.buffer.erase(0, n);
            m_read += n;
            return ssize_t(n);
        }
        for (;;) {
            const int wait = std::min(remainingMs(m_bodyDeadline), int(m_limits.readTimeout.count()));
            if (wait <= 0 || !waitFor(m_c.fd, POLLIN, wait))
                return fail();
            const ssize_t n = ::recv(m_c.fd, ptr, size, 0);
            if (n > 0) {
                m_read += std::size_t(n);
                return n;
            }
            if (n == 0)
                return 0;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return fail();
        }
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        for (;;) {
            const ssize_t n = ::send(m_c.fd, ptr, size, MSG_NOSIGNAL);
            if (n >= 0)
                return n;
            if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                || !waitFor(m_c.fd, POLLOUT, int(m_limits.writeTimeout.count())))
                return fail();
        }
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { addressOf(m_c.fd, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { addressOf(m_c.fd, false, ip, port); }
    socket_t socket() const override { return m_c.fd; }

private:
    ssize_t fail()
    {
        m_failed = true;
        return -1;
    }

    Connection &m_c;
    const TransportLimits &m_limits;
    std::size_t m_readLimit;
    std::size_t m_read = 0;
    Clock::time_point m_bodyDeadline;
    bool m_failed = false;
};

} // namespace

class GatedServer::Impl {
public:
    Impl(GatedServer &owner, TransportLimits limits) : m_owner(owner), m_limits(limits)
    {
        if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot create the wake-up pipe");
        m_gate = std::thread([this] { gateLoop(); });
        for (std::size_t i = 0; i < m_limits.workers; ++i)
            m_workers.emplace_back([this] { workerLoop(); });
    }

    ~Impl()
    {
        m_running = false;
        wake();
        m_gate.join();
        {
            std::lock_guard lock(m_jobsMutex);
            m_jobs.clear();
        }
        m_jobsReady.notify_all();
        for (auto &t : m_workers)
            t.join();
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }

    // A socket just accepted by the listening thread.
    void adopt(int fd)
    {
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        // An answer goes out in more than one write (head, then body): with
        // Nagle's algorithm the body would wait for the client's delayed
        // acknowledgement of the head, some 40 ms per request.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        c->waitingSince = Clock::now();
        enter(std::move(c));
    }

private:
    // Hands a connection to the gate thread.
    void enter(std::unique_ptr<Connection> c)
    {
        {
            std::lock_guard lock(m_incomingMutex);
            m_incoming.push_back(std::move(c));
        }
        wake();
    }

    void wake()
    {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
    }

    void startDrain(Connection &c)
    {
        ::shutdown(c.fd, SHUT_WR);
        c.buffer.clear();
        c.draining = true;
        c.drained = 0;
        c.drainUntil = Clock::now() + kDrainTime;
    }

    void refuse(Connection &c, int status, const char *reason, const char *message)
    {
        sendAll(c.fd, refusal(status, reason, message), 200);
        startDrain(c);
    }

    // The deadline of a connection in the gate.
    Clock::time_point deadlineOf(const Connection &c) const
    {
        if (c.draining)
            return c.drainUntil;
        if (c.firstByteAt)
            return *c.firstByteAt + m_limits.headTimeout;
        return c.waitingSince + (c.served == 0 ? m_limits.headTimeout : m_limits.idleTimeout);
    }

    enum class HeadState { Incomplete, Complete, TooLarge };

    // The Content-Length a complete head announces (0 when none).
    static std::uint64_t contentLength(const std::string &buffer, std::size_t headBytes)
    {
        static const std::string name = "\r\ncontent-length:";
        for (std::size_t at = buffer.find("\r\n"); at != std::string::npos && at + name.size() < headBytes;
             at = buffer.find("\r\n", at + 2)) {
            if (!std::equal(name.begin(), name.end(), buffer.begin() + std::ptrdiff_t(at),
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; }))
                continue;
            std::size_t v = at + name.size();
            while (v < headBytes && (buffer[v] == ' ' || buffer[v] == '\t'))
                ++v;
            std::uint64_t length = 0;
            for (; v < headBytes && buffer[v] >= '0' && buffer[v] <= '9'; ++v) {
                if (length > (std::uint64_t(1) << 40))
                    break;
                length = length * 10 + std::uint64_t(buffer[v] - '0');
            }
            return length;
        }
        return 0;
    }

    HeadState headState(const Connection &c, std::size_t &headBytes) const
    {
        const std::size_t end = c.buffer.find(kHeadEnd);
        if (end == std::string::npos)
            return c.buffer.size() >= m_limits.maxHeadBytes ? HeadState::TooLarge : HeadState::Incomplete;
        headBytes = end + 4;
        if (headBytes > m_limits.maxHeadBytes)
            return HeadState::TooLarge;
        // Lines of the head: the request line, the headers, the blank line.
        std::size_t lines = 0;
        for (std::size_t at = c.buffer.find("\r\n"); at != std::string::npos && at < headBytes;
             at = c.buffer.find("\r\n", at + 2))
            ++lines;
        return lines - 2 > m_limits.maxHeaderLines ? HeadState::TooLarge : HeadState::Complete;
    }

    // Reads what a readable connection has; false when it is finished.
    bool receive(Connection &c)
    {
        char chunk[16 * 1024];
        for (;;) {
            std::size_t room = sizeof chunk;
            if (!c.draining)
                room = std::min(room, m_limits.maxHeadBytes + 1 - std::min(c.buffer.size(), m_limits.maxHeadBytes));
            const ssize_t n = ::recv(c.fd, chunk, room, 0);
            if (n > 0) {
                if (c.draining) {
                    c.drained += std::size_t(n);
                    if (c.drained > m_limits.maxBodyBytes)
                        return false;
                    continue;
                }
                if (!c.firstByteAt)
                    c.firstByteAt = Clock::now();
                c.buffer.append(chunk, std::size_t(n));
                if (c.buffer.size() > m_limits.maxHeadBytes)
                    return true;
                continue;
            }
            if (n == 0)
                return false;
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }

    void gateLoop()
    {
        std::list<std::unique_ptr<Connection>> waiting;
        std::vector<pollfd> fds;
        while (m_running) {
            fds.clear();
            fds.push_back({m_wake[0], POLLIN, 0});
            int timeout = 1000;
            for (const auto &c : waiting) {
                fds.push_back({c->fd, POLLIN, 0});
                timeout = std::min(timeout, remainingMs(deadlineOf(*c)));
            }
            if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
                continue;

            if (fds[0].revents) {
                char sink[256];
                while (::read(m_wake[0], sink, sizeof sink) > 0) {
                }
            }
            std::size_t i = 1;
            for (auto it = waiting.begin(); it != waiting.end(); ++i) {
                Connection &c = **it;
                const bool finished = (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !receive(c);
                if (finished || step(c, it)) {
                    it = waiting.erase(it);
                    continue;
                }
                ++it;
            }

            std::deque<std::unique_ptr<Connection>> incoming;
            {
                std::lock_guard lock(m_incomingMutex);
                incoming.swap(m_incoming);
            }
            for (auto &c : incoming) {
                if (waiting.size() >= m_limits.maxConnections)
                    continue;   // closed by its destructor
                auto it = waiting.insert(waiting.end(), std::move(c));
                // A kept-alive connection may already hold its next request.
                if (step(**it, it))
                    waiting.erase(it);
            }
        }
    }

    // Decides on a connection in the gate; true when it leaves the gate
    // (handed to a worker, or finished). The iterator's element may be moved.
    bool step(Connection &c, std::list<std::unique_ptr<Connection>>::iterator it)
    {
        const auto now = Clock::now();
        if (c.draining)
            return now >= c.drainUntil;
        std::size_t headBytes = 0;
        switch (headState(c, headBytes)) {
        case HeadState::TooLarge:
            refuse(c, 431, "Request Header Fields Too Large",
                   "Los encabezados de la solicitud son demasiado grandes");
            return false;
        case HeadState::Complete: {
            {
                std::lock_guard lock(m_jobsMutex);
                m_jobs.push_back({std::move(*it), headBytes, contentLength(c.buffer, headBytes)});
            }
            m_jobsReady.notify_one();
            return true;
        }
        case HeadState::Incomplete:
            break;
        }
        if (now < deadlineOf(c))
            return false;
        if (!c.firstByteAt)
            return true;   // idle: closed without a word
        refuse(c, 408, "Request Timeout", "La solicitud tardó demasiado en llegar");
        return false;
    }

    struct Job {
        std::unique_ptr<Connection> connection;
        std::size_t headBytes = 0;
        std::uint64_t contentLength = 0;
    };

    void workerLoop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_jobsMutex);
                m_jobsReady.wait(lock, [&] { return !m_jobs.empty() || !m_running; });
                if (!m_running)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            serve(std::move(job));
        }
    }

    void serve(Job job)
    {
        Connection &c = *job.connection;
        c.closeRequested = false;
        ConnectionStream stream(c, m_limits, job.headBytes);
        const bool last = c.served + 1 >= m_limits.maxRequestsPerConnection;
        bool closed = false;
        tCurrent = &c;
        const bool answered = m_owner.processOne(stream, last, closed);
        tCurrent = nullptr;
        ++c.served;
        if (c.dropped || !answered)
            return;   // closed by the destructor
        // A body the handler did not read (an answer made before it, such as
        // a test fault) is dropped, so the next request starts where it should.
        const std::uint64_t requestBytes = job.headBytes + job.contentLength;
        if (!c.closeRequested && !stream.failed() && stream.consumed() < requestBytes
            && !stream.skip(std::size_t(requestBytes - stream.consumed())))
            return;
        if (c.closeRequested || stream.failed()) {
            // Part of the request may still be on its way: read it before
            // closing, or the client gets a reset instead of the answer.
            startDrain(c);
        } else if (closed || last) {
            return;
        } else {
            c.waitingSince = Clock::now();
            c.firstByteAt.reset();
            if (!c.buffer.empty())
                c.firstByteAt = c.waitingSince;
        }
        enter(std::move(job.connection));
    }

    GatedServer &m_owner;
    const TransportLimits m_limits;
    std::atomic<bool> m_running{true};
    int m_wake[2] = {-1, -1};

    std::mutex m_incomingMutex;
    std::deque<std::unique_ptr<Connection>> m_incoming;

    std::mutex m_jobsMutex;
    std::condition_variable m_jobsReady;
    std::deque<Job> m_jobs;

    std::thread m_gate;
    std::vector<std::thread> m_workers;
};

namespace {

// The listening thread hands each accepted socket straight to the gate.
class InlineQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

} // namespace

GatedServer::GatedServer(TransportLimits limits) : m_impl(std::make_unique<Impl>(*this, limits))
{
    new_task_queue = [] { return new InlineQueue; };
    set_payload_max_length(limits.maxBodyBytes);
    // What the Keep-Alive answer header announces.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.idleTimeout).count());
    set_keep_alive_max_count(limits.maxRequestsPerConnection);
}

GatedServer::~GatedServer() = default;

void GatedServer::widenListenBacklog(int backlog)
{
    // listen() again on a listening socket changes its backlog.
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, backlog);
}

bool GatedServer::process_and_close_socket(socket_t sock)
{
    m_impl->adopt(sock);
    return true;
}

bool GatedServer::processOne(httplib::Stream &stream, bool closeConnection, bool &connectionClosed)
{
    return process_request(stream, closeConnection, connectionClosed, nullptr);
}

void GatedServer::closeAfterAnswer(httplib::Response &res)
{
    res.set_header("Connection", "close");
    if (tCurrent)
        tCurrent->closeRequested = true;
}

bool GatedServer::dropConnection()
{
    if (!tCurrent)
        return false;
    ::shutdown(tCurrent->fd, SHUT_RDWR);
    tCurrent->dropped = true;
    return true;
}

} // namespace kavelo::server
