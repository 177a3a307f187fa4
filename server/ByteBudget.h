#pragma once
// A number of bytes shared by many holders: each takes a part before it uses
// it and gives it back when done. Taken on one thread, given back on any.
#include <atomic>
#include <cstddef>

namespace kavelo::server {

class ByteBudget {
public:
    explicit ByteBudget(std::size_t capacity) : m_capacity(capacity) {}

    // Takes n bytes; false (nothing taken) when fewer are left.
    bool take(std::size_t n)
    {
        std::size_t used = m_used.load();
        do {
            if (n > m_capacity || used > m_capacity - n)
                return false;
        } while (!m_used.compare_exchange_weak(used, used + n));
        return true;
    }

    void give(std::size_t n) { m_used.fetch_sub(n); }

private:
    const std::size_t m_capacity;
    std::atomic<std::size_t> m_used{0};
};

} // namespace kavelo::server
