/*
 * Counts open connections in total and per address under one mutex: room() checks both caps,
 * take() adds one to each count, and give() removes one.
 */
#include "ConnectionSlots.h"

namespace kavelo::server {

ConnectionSlots::ConnectionSlots(std::size_t maxTotal, std::size_t maxPerAddress)
    : m_maxTotal(maxTotal), m_maxPerAddress(maxPerAddress)
{
}

ConnectionSlots::Room ConnectionSlots::room(const std::string &address) const
{
    std::lock_guard lock(m_mutex);
    // The total cap is checked first, so a full server answers TotalFull even for an address also
    // at its own cap.
    if (m_total >= m_maxTotal)
        return Room::TotalFull;
    const auto it = m_perAddress.find(address);
    if (it != m_perAddress.end() && it->second >= m_maxPerAddress)
        return Room::AddressFull;
    return Room::Free;
}

void ConnectionSlots::take(const std::string &address)
{
    std::lock_guard lock(m_mutex);
    ++m_total;
    ++m_perAddress[address];
}

void ConnectionSlots::give(const std::string &address)
{
    std::lock_guard lock(m_mutex);
    --m_total;
    const auto it = m_perAddress.find(address);
    // An address whose count reaches zero is erased, so the map only holds addresses with open
    // connections.
    if (it != m_perAddress.end() && --it->second == 0)
        m_perAddress.erase(it);
}

} // namespace kavelo::server
