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
    if (m_count > m_threshold) {
        m_count = 0;
        action();
        return;
    }
    m_pending = m_clock.startTimer(m_gap, std::move(action));
}

} // namespace tavlo
