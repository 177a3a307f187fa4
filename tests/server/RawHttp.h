#pragma once
// Raw TCP to the server on 127.0.0.1, for requests an HTTP client library
// will not send: oversized heads, heads trickled a line at a time, bodies
// without a length, any Content-Encoding.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class RawConnection {
public:
    // From 127.0.0.1, or from another loopback address (as "127.0.0.2"), to
    // play a client of another address.
    explicit RawConnection(int port, const char *fromAddress = nullptr);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Sends everything; false when the server closed or reset the connection.
    bool send(const std::string &bytes);
    // Whether an answer (or the connection's end) has arrived.
    bool answered();
    // Reads until the server closes the connection, or the time is up.
    std::string readAll(std::chrono::milliseconds timeout);
    // Sends `total` bytes made by `chunk(offset)` and stops early once the
    // server answers; then reads the answer (what arrived within the time).
    std::string sendUntilAnswered(std::size_t total, const std::function<std::string(std::size_t)> &chunk,
                                  std::chrono::milliseconds timeout);

private:
    int m_fd = -1;
};

// The status of an HTTP answer's first line; 0 when there is none.
int httpStatus(const std::string &answer);
// The value of a header of an HTTP answer ("" when absent; names compared
// without case).
std::string httpHeader(const std::string &answer, const std::string &name);
// One request and its answer over a fresh connection ("Connection: close").
std::string rawExchange(int port, const std::string &request,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
