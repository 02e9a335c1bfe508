#pragma once

#include "core/util/Clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tavlo {

// Runs an action once a burst of calls pauses, and at once on every call that
// takes the count past the threshold, so a long burst still acts regularly.
// The count carries over between bursts; only a run at the threshold resets it.
class DebounceCount {
public:
    explicit DebounceCount(std::chrono::milliseconds gap = std::chrono::milliseconds(300), int threshold = 10,
        Clock& clock = Clock::system());

    // Counts a call and cancels the pending run. Past the threshold the count
    // starts again and the action runs now; otherwise it runs after the gap
    // unless another call comes first.
    void run(std::function<void()> action);

    // Counts a tap of a series, for a hidden control: the action runs on the
    // tap that takes the count past the threshold, and a pause of the gap
    // ends the series (the count starts again) without running anything.
    void countTap(std::function<void()> action);

    int count() const { return m_count; }

private:
    std::chrono::milliseconds m_gap;
    int m_threshold;
    Clock& m_clock;
    std::unique_ptr<ClockTimer> m_pending;
    int m_count = 0;
};

} // namespace tavlo
