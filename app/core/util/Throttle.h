#pragma once

#include "core/util/Clock.h"

#include <chrono>
#include <optional>

namespace tavlo {

// Lets an action run at most once per interval, dropping the calls in between
// (paging while a list keeps scrolling, for example).
class Throttle {
public:
    explicit Throttle(std::chrono::milliseconds interval = std::chrono::milliseconds(500),
        const Clock& clock = Clock::system());

    // True on the first call and whenever the interval has passed since the
    // last call that returned true.
    bool shouldRun();

private:
    std::chrono::milliseconds m_interval;
    const Clock& m_clock;
    std::optional<std::chrono::milliseconds> m_lastRun;
};

} // namespace tavlo
