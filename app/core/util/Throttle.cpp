/*
 * Answers from the injected clock whether an action may run now.
 */
#include "core/util/Throttle.h"

namespace tavlo {

Throttle::Throttle(std::chrono::milliseconds interval, const Clock& clock)
    : m_interval(interval)
    , m_clock(clock)
{
}

bool Throttle::shouldRun()
{
    const auto now = m_clock.now();
    // With 500 ms, calls at 0, 300 and 600 ms run, drop and run.
    if (m_lastRun && now - *m_lastRun < m_interval)
        return false;
    m_lastRun = now;
    return true;
}

} // namespace tavlo
