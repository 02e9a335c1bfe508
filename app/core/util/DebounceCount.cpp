/*
 * Counts calls, runs the action at once when the count passes the threshold, and otherwise defers
 * it by the gap on the clock's timer.
 */
#include "core/util/DebounceCount.h"

namespace tavlo {

DebounceCount::DebounceCount(std::chrono::milliseconds gap, int threshold, Clock& clock)
    : m_gap(gap)
    , m_threshold(threshold)
    , m_clock(clock)
{
}

void DebounceCount::run(std::function<void()> action)
{
    ++m_count;
    m_pending.reset();
    // With threshold 10, the eleventh call runs at once.
    if (m_count > m_threshold) {
        m_count = 0;
        action();
        return;
    }
    m_pending = m_clock.startTimer(m_gap, std::move(action));
}

void DebounceCount::countTap(std::function<void()> action)
{
    run([this, action = std::move(action)] {
        // The threshold resets the count before running; a pause leaves it.
        if (m_count == 0)
            action();
        else
            m_count = 0;
    });
}

} // namespace tavlo
