#pragma once
// Runs a piece of work once per Lima day on a thread of its own: as soon as
// it starts, and then whenever the server's clock (Clock.h, the test shift
// included) shows a day other than the one it last ran for. It looks at the
// clock every `poll`. A failing run is written to stderr; the next day runs
// again.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kavelo::server {

class DailyJob {
public:
    using Work = std::function<void(const std::string &limaToday)>;

    DailyJob(Work work, std::chrono::milliseconds poll);
    // Waits for a run under way, then stops.
    ~DailyJob();
    DailyJob(const DailyJob &) = delete;
    DailyJob &operator=(const DailyJob &) = delete;

private:
    void loop();

    Work m_work;
    std::chrono::milliseconds m_poll;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace kavelo::server
