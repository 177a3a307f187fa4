#pragma once
// The open connections of the server, in all and per client address, against
// their caps. Taken as a connection is accepted and given back when it
// closes, on any thread.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kavelo::server {

class ConnectionSlots {
public:
    ConnectionSlots(std::size_t maxTotal, std::size_t maxPerAddress);

    enum class Room { Free, TotalFull, AddressFull };
    // Whether one more connection from this address fits.
    Room room(const std::string &address) const;
    void take(const std::string &address);
    void give(const std::string &address);

private:
    const std::size_t m_maxTotal;
    const std::size_t m_maxPerAddress;
    mutable std::mutex m_mutex;
    std::size_t m_total = 0;
    std::unordered_map<std::string, std::size_t> m_perAddress;
};

} // namespace kavelo::server
