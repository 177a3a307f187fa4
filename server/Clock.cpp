#include "Clock.h"

#include <chrono>
#include <ctime>

namespace kavelo::server::clock {

std::int64_t nowEpoch()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string isoUtc(std::int64_t epochSeconds)
{
    const std::time_t t = std::time_t(epochSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buffer;
}

std::string nowIso()
{
    return isoUtc(nowEpoch());
}

} // namespace kavelo::server::clock
