/*
 * The slice timer starts at construction and restarts after each turn pause() takes.
 */
#include "core/SliceBudget.h"

#include <QCoroTimer>

#include <chrono>

SliceBudget::Abandoned::Abandoned()
    : std::runtime_error("the answer is no longer wanted")
{
}

SliceBudget::SliceBudget(std::function<bool()> wanted, qint64 sliceNs)
    : m_wanted(std::move(wanted))
    , m_sliceNs(sliceNs)
{
    m_slice.start();
}

QCoro::Task<> SliceBudget::pause()
{
    if (!spent())
        co_return;
    // A zero-length sleep resumes only after the event loop has run a turn.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    ++m_turns;
    if (m_wanted && !m_wanted())
        throw Abandoned();
    m_slice.restart();
}
