/*
 * The constructor starts a thread that runs the work and then checks the Lima date every poll
 * interval, running the work again when the date changes. The destructor sets the stop flag under
 * the mutex, wakes the thread and joins it.
 */
#include "DailyJob.h"

#include "Clock.h"

#include <exception>
#include <iostream>

namespace kavelo::server {

DailyJob::DailyJob(Work work, std::chrono::milliseconds poll) : m_work(std::move(work)), m_poll(poll)
{
    m_thread = std::thread([this] { loop(); });
}

DailyJob::~DailyJob()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DailyJob::loop()
{
    std::string lastDay;
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        const std::string today = clock::limaToday();
        if (today != lastDay) {
            lastDay = today;
            // The mutex is released during the work so the destructor can set m_stop meanwhile;
            // the loop then sees it once the run returns.
            lock.unlock();
            try {
                m_work(today);
            } catch (const std::exception &e) {
                std::cerr << "kavelo-server: the daily run of " << today << " failed: " << e.what() << std::endl;
            }
            lock.lock();
        }
        // The predicate wakes the wait as soon as m_stop is set, so stopping does not sit out a
        // whole poll interval.
        m_wake.wait_for(lock, m_poll, [this] { return m_stop; });
    }
}

} // namespace kavelo::server
