#pragma once
// One client connection of GatedServer: its socket, the bytes received and
// not yet handled, and where its current request stands. The gate thread
// owns it while it waits for a request; a worker while the request is served.
#include "ByteBudget.h"
#include "ConnectionSlots.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server {

struct GateConnection {
    using Clock = std::chrono::steady_clock;

    int fd = -1;
    std::string peer;                   // the client's address
    std::string buffer;                 // received, not yet consumed
    std::size_t served = 0;             // requests answered on it
    Clock::time_point waitingSince;     // entered the gate
    std::optional<Clock::time_point> firstByteAt;

    // Once the head is whole: its size (0 until then), the body that
    // follows it, and when that body must have arrived.
    std::size_t headBytes = 0;
    std::uint64_t bodyBytes = 0;
    // The body is not read (refused without reading, such as a chunked or
    // encoded one): the connection closes after the answer.
    bool bodyUnread = false;
    Clock::time_point bodyDeadline;
    Clock::time_point lastReadAt;

    bool draining = false;
    Clock::time_point drainUntil;
    std::size_t drained = 0;
    // Set by handlers on the worker thread.
    bool closeRequested = false;
    bool dropped = false;

    // What the connection holds of the server's shared counts.
    ConnectionSlots *slots = nullptr;
    ByteBudget *budget = nullptr;
    std::size_t reserved = 0;

    GateConnection() = default;
    GateConnection(const GateConnection &) = delete;
    GateConnection &operator=(const GateConnection &) = delete;
    ~GateConnection()
    {
        giveBackBody();
        if (slots)
            slots->give(peer);
        if (fd >= 0)
            ::close(fd);
    }

    bool headComplete() const { return headBytes > 0; }
    std::size_t requestBytes() const { return headBytes + std::size_t(bodyBytes); }
    // Nothing of a request has arrived: the connection may be closed without
    // cutting one short.
    bool idle() const { return !draining && !headComplete() && buffer.empty() && !firstByteAt; }

    void giveBackBody()
    {
        if (budget && reserved > 0)
            budget->give(reserved);
        reserved = 0;
    }

    // Forgets the request just served (its bytes are consumed).
    void finishRequest()
    {
        giveBackBody();
        buffer.erase(0, std::min(buffer.size(), requestBytes()));
        // A large body's room goes back to the system now.
        if (buffer.capacity() > 64 * 1024)
            std::string(buffer).swap(buffer);
        headBytes = 0;
        bodyBytes = 0;
        bodyUnread = false;
    }
};

} // namespace kavelo::server
