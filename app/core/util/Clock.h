#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace tavlo {

// A pending one-shot timer; destroying it cancels the callback.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
};

// Time and one-shot timers for code whose behaviour depends on elapsed time,
// so that tests can drive it with a clock of their own instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic time since an arbitrary start.
    virtual std::chrono::milliseconds now() const = 0;

    // The wall-clock time, for what is stored as milliseconds since 1970.
    virtual qint64 currentMSecsSinceEpoch() const = 0;

    // Runs the callback once after the delay, on the event loop of the calling
    // thread, unless the returned timer is destroyed first.
    virtual std::unique_ptr<ClockTimer> startTimer(
        std::chrono::milliseconds delay, std::function<void()> callback)
        = 0;

    // The steady clock with Qt timers.
    static Clock& system();
};

} // namespace tavlo
