#include "GatedServer.h"

#include "ByteBudget.h"
#include "ConnectionSlots.h"
#include "ConnectionStream.h"
#include "GateConnection.h"
#include "RequestHead.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kavelo::server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Connection = GateConnection;
using ConnectionPtr = std::unique_ptr<Connection>;

constexpr const char *kHeadEnd = "\r\n\r\n";
// A refused or finished connection is read and dropped for at most this long
// before it is closed.
constexpr milliseconds kDrainTime{2000};
constexpr const char *kBusy = "El servidor está ocupado. Intenta de nuevo en unos segundos.";

thread_local Connection *tCurrent = nullptr;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 60'000));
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
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitForSocket(fd, POLLOUT, remainingMs(deadline)))
            continue;
        return;
    }
}

std::string refusal(int status, const char *reason, const char *message)
{
    const std::string body = std::string("{\"message\":\"") + message + "\"}";
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason
        + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\n";
    if (status == 503)
        head += "Retry-After: 1\r\n";
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace

class GatedServer::Impl {
public:
    Impl(GatedServer &owner, TransportLimits limits)
        : m_owner(owner)
        , m_limits(limits)
        , m_slots(limits.maxConnections, limits.maxConnectionsPerAddress)
        , m_bodies(std::max(limits.maxBufferedBodyBytes, limits.maxBodyBytes))
    {
        if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot create the wake-up pipe");
        m_gate = std::thread([this] { gateLoop(); });
        for (std::size_t i = 0; i < std::max<std::size_t>(m_limits.workers, 1); ++i)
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
        int port = 0;
        socketAddress(fd, true, c->peer, port);
        c->waitingSince = Clock::now();
        enter(std::move(c));
    }

private:
    // Hands a connection to the gate thread.
    void enter(ConnectionPtr c)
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
        c.giveBackBody();
        c.buffer.clear();
        c.buffer.shrink_to_fit();
        c.headBytes = 0;
        c.bodyBytes = 0;
        c.draining = true;
        c.drained = 0;
        c.drainUntil = Clock::now() + kDrainTime;
    }

    void refuse(Connection &c, int status, const char *reason, const char *message)
    {
        sendAll(c.fd, refusal(status, reason, message), 200);
        startDrain(c);
    }

    // When the connection's present wait in the gate ends.
    Clock::time_point deadlineOf(const Connection &c) const
    {
        if (c.draining)
            return c.drainUntil;
        if (c.headComplete())
            return std::min(c.bodyDeadline, c.lastReadAt + m_limits.readTimeout);
        if (c.firstByteAt)
            return *c.firstByteAt + m_limits.headTimeout;
        return c.waitingSince + (c.served == 0 ? m_limits.headTimeout : m_limits.idleTimeout);
    }

    enum class HeadState { Incomplete, Complete, TooLarge };

    HeadState headState(const Connection &c, std::size_t &headBytes) const
    {
        const std::size_t end = c.buffer.find(kHeadEnd);
        if (end == std::string::npos)
            return c.buffer.size() >= m_limits.maxHeadBytes ? HeadState::TooLarge : HeadState::Incomplete;
        headBytes = end + 4;
        if (headBytes > m_limits.maxHeadBytes)
            return HeadState::TooLarge;
        return head::headerLines(std::string_view(c.buffer).substr(0, headBytes)) > m_limits.maxHeaderLines
            ? HeadState::TooLarge
            : HeadState::Complete;
    }

    // How many more bytes the gate reads for the connection now.
    std::size_t roomFor(const Connection &c) const
    {
        if (c.draining)
            return 16 * 1024;
        // A head: one byte past the cap tells it is too large.
        if (!c.headComplete())
            return c.buffer.size() > m_limits.maxHeadBytes ? 0 : m_limits.maxHeadBytes + 1 - c.buffer.size();
        // The rest of the body, nothing past it.
        return c.requestBytes() > c.buffer.size() ? c.requestBytes() - c.buffer.size() : 0;
    }

    // Reads what a readable connection has; false when it is finished.
    bool receive(Connection &c)
    {
        char chunk[16 * 1024];
        for (;;) {
            const std::size_t room = std::min(roomFor(c), sizeof chunk);
            if (room == 0)
                return true;
            const ssize_t n = ::recv(c.fd, chunk, room, 0);
            if (n > 0) {
                if (c.draining) {
                    c.drained += std::size_t(n);
                    if (c.drained > m_limits.maxBodyBytes)
                        return false;
                    continue;
                }
                const auto now = Clock::now();
                if (!c.firstByteAt)
                    c.firstByteAt = now;
                c.lastReadAt = now;
                c.buffer.append(chunk, std::size_t(n));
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
        std::list<ConnectionPtr> waiting;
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
                bool leaves = true;
                try {
                    const bool finished = (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !receive(c);
                    leaves = finished || step(c, it);
                } catch (const std::exception &e) {
                    std::cerr << "kavelo-server: connection dropped: " << e.what() << std::endl;
                }
                it = leaves ? waiting.erase(it) : std::next(it);
            }

            std::deque<ConnectionPtr> incoming;
            {
                std::lock_guard lock(m_incomingMutex);
                incoming.swap(m_incoming);
            }
            for (auto &c : incoming) {
                // A new connection needs a slot; a kept-alive one has its own.
                if (!c->slots && !admit(*c, waiting))
                    continue;   // closed by its destructor
                auto it = waiting.insert(waiting.end(), std::move(c));
                try {
                    // A kept-alive connection may already hold its next request.
                    if (step(**it, it))
                        waiting.erase(it);
                } catch (const std::exception &) {
                    waiting.erase(it);
                }
            }
        }
    }

    // Finds a slot for a new connection, closing the longest idle one (of the
    // same address when that address is at its cap) if need be; otherwise
    // the new connection is refused with 503.
    bool admit(Connection &c, std::list<ConnectionPtr> &waiting)
    {
        for (;;) {
            const ConnectionSlots::Room room = m_slots.room(c.peer);
            if (room == ConnectionSlots::Room::Free)
                break;
            const bool sameAddress = room == ConnectionSlots::Room::AddressFull;
            auto victim = waiting.end();
            for (auto it = waiting.begin(); it != waiting.end(); ++it) {
                const Connection &w = **it;
                if ((!w.idle() && !w.draining) || (sameAddress && w.peer != c.peer))
                    continue;
                // Finished connections first, then the longest idle.
                if (victim == waiting.end() || (w.draining && !(*victim)->draining)
                    || (w.draining == (*victim)->draining && w.waitingSince < (*victim)->waitingSince))
                    victim = it;
            }
            if (victim == waiting.end()) {
                sendAll(c.fd, refusal(503, "Service Unavailable", kBusy), 200);
                return false;
            }
            waiting.erase(victim);
        }
        m_slots.take(c.peer);
        c.slots = &m_slots;
        c.budget = &m_bodies;
        return true;
    }

    // Decides on a connection in the gate; true when it leaves the gate
    // (handed to a worker, or finished). The iterator's element may be moved.
    bool step(Connection &c, std::list<ConnectionPtr>::iterator it)
    {
        const auto now = Clock::now();
        if (c.draining)
            return now >= c.drainUntil;
        if (!c.headComplete()) {
            std::size_t headBytes = 0;
            switch (headState(c, headBytes)) {
            case HeadState::TooLarge:
                refuse(c, 431, "Request Header Fields Too Large",
                       "Los encabezados de la solicitud son demasiado grandes");
                return false;
            case HeadState::Complete:
                if (!acceptHead(c, headBytes))
                    return false;
                break;
            case HeadState::Incomplete:
                if (now < deadlineOf(c))
                    return false;
                if (!c.firstByteAt)
                    return true;   // idle: closed without a word
                refuse(c, 408, "Request Timeout", "La solicitud tardó demasiado en llegar");
                return false;
            }
        }
        if (c.buffer.size() >= c.requestBytes())
            return dispatch(c, it);
        if (now >= deadlineOf(c)) {
            refuse(c, 408, "Request Timeout", "La solicitud tardó demasiado en llegar");
            return false;
        }
        return false;
    }

    // A whole head: how much body to await. False when it was refused.
    bool acceptHead(Connection &c, std::size_t headBytes)
    {
        // Ranges are not served: dropping the header before cpp-httplib sees
        // it makes every answer whole (HTTP lets a server ignore Range).
        headBytes = head::dropHeader(c.buffer, headBytes, "Range");
        const head::Framing framing = head::framing(std::string_view(c.buffer).substr(0, headBytes));
        if (framing.badLength) {
            refuse(c, 400, "Bad Request", "Content-Length inválido");
            return false;
        }
        if (framing.expectsContinue)
            headBytes = head::dropHeader(c.buffer, headBytes, "Expect");
        c.headBytes = headBytes;
        c.bodyBytes = 0;
        c.bodyUnread = false;
        if (framing.transferEncoding || framing.contentEncoding || framing.contentLength > m_limits.maxBodyBytes) {
            // Refused before the body is read (411, 415, 413).
            c.bodyUnread = true;
            return true;
        }
        const std::size_t body = std::size_t(framing.contentLength);
        if (body > m_limits.smallBodyBytes) {
            if (!m_bodies.take(body)) {
                refuse(c, 503, "Service Unavailable", kBusy);
                return false;
            }
            c.reserved = body;
            c.buffer.reserve(headBytes + body);
        }
        c.bodyBytes = body;
        const auto now = Clock::now();
        c.bodyDeadline = now + m_limits.bodyTimeout;
        c.lastReadAt = now;
        // The client waits for this before it sends the body.
        if (framing.expectsContinue && c.buffer.size() < c.requestBytes())
            sendAll(c.fd, "HTTP/1.1 100 Continue\r\n\r\n", 200);
        return true;
    }

    // A whole request goes to the workers' queue, or gets 503 when it is full.
    bool dispatch(Connection &c, std::list<ConnectionPtr>::iterator it)
    {
        {
            std::lock_guard lock(m_jobsMutex);
            if (m_jobs.size() < m_limits.maxQueuedRequests) {
                m_jobs.push_back(std::move(*it));
                m_jobsReady.notify_one();
                return true;
            }
        }
        refuse(c, 503, "Service Unavailable", kBusy);
        return false;
    }

    void workerLoop()
    {
        for (;;) {
            ConnectionPtr job;
            {
                std::unique_lock lock(m_jobsMutex);
                m_jobsReady.wait(lock, [&] { return !m_jobs.empty() || !m_running; });
                if (!m_running)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            try {
                serve(std::move(job));
            } catch (const std::exception &e) {
                // The connection is closed; the worker goes on.
                std::cerr << "kavelo-server: connection dropped: " << e.what() << std::endl;
            }
        }
    }

    void serve(ConnectionPtr connection)
    {
        Connection &c = *connection;
        c.closeRequested = false;
        ConnectionStream stream(c, m_limits.writeTimeout);
        const bool last = c.served + 1 >= m_limits.maxRequestsPerConnection;
        bool closed = false;
        bool answered = false;
        tCurrent = &c;
        try {
            answered = m_owner.processOne(stream, last, closed);
        } catch (...) {
            // Thrown outside the handlers (where the exception handler
            // answers): a 500 for this request, if nothing went out yet.
            std::string what = "unknown exception";
            try {
                throw;
            } catch (const std::exception &e) {
                what = e.what();
            } catch (...) {
            }
            std::cerr << "kavelo-server: request failed: " << what << std::endl;
            if (stream.written() == 0 && !c.dropped) {
                sendAll(c.fd, refusal(500, "Internal Server Error", "Error interno del servidor"),
                        int(m_limits.writeTimeout.count()));
                c.closeRequested = true;
                answered = true;
            }
        }
        tCurrent = nullptr;
        ++c.served;
        const bool bodyUnread = c.bodyUnread;
        c.finishRequest();
        if (c.dropped || !answered || stream.failed())
            return;   // closed by the destructor
        if (c.closeRequested || bodyUnread || closed || last) {
            // Part of the request (or more) may still be on its way: read it
            // before closing, or the client gets a reset instead of the answer.
            startDrain(c);
        } else {
            c.waitingSince = Clock::now();
            c.firstByteAt.reset();
            if (!c.buffer.empty())
                c.firstByteAt = c.waitingSince;
        }
        enter(std::move(connection));
    }

    GatedServer &m_owner;
    const TransportLimits m_limits;
    ConnectionSlots m_slots;
    ByteBudget m_bodies;
    std::atomic<bool> m_running{true};
    int m_wake[2] = {-1, -1};

    std::mutex m_incomingMutex;
    std::deque<ConnectionPtr> m_incoming;

    std::mutex m_jobsMutex;
    std::condition_variable m_jobsReady;
    std::deque<ConnectionPtr> m_jobs;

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
