#pragma once
#include <QCoroTask>
#include <QElapsedTimer>

#include <functional>
#include <stdexcept>

// Long work on the UI thread done in slices: the work asks pause() between
// two steps; once the slice's time is spent, pause() goes back to the event
// loop for one turn (frames, input, network) and the next slice starts.
// `wanted` is asked after each turn: when it answers false (the screen that
// asked for the work has closed), pause() throws Abandoned and the work ends
// there.
class SliceBudget
{
public:
    // What pause() throws when the work is no longer wanted.
    class Abandoned : public std::runtime_error
    {
    public:
        Abandoned();
    };

    static constexpr qint64 DefaultSliceNs = 2'000'000;

    explicit SliceBudget(std::function<bool()> wanted = {}, qint64 sliceNs = DefaultSliceNs);

    bool spent() const { return m_slice.nsecsElapsed() >= m_sliceNs; }
    // Yields to the event loop when the slice is spent; otherwise returns at once.
    QCoro::Task<> pause();
    // Event-loop turns taken so far.
    int turns() const { return m_turns; }

private:
    std::function<bool()> m_wanted;
    qint64 m_sliceNs;
    QElapsedTimer m_slice;
    int m_turns = 0;
};
