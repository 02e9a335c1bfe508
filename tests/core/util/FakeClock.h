/*
 * Stands in for Clock in tests: time moves only when advance is called, and advance runs each
 * pending timer whose due time it passes, earliest first and in start order on ties, setting now
 * to that due time before calling back. Each timer shares an armed flag with the handle startTimer
 * returns; destroying the handle clears it, and advance drops cleared entries before every pick,
 * so callbacks may stop or start timers mid-advance.
 */
#pragma once

#include "core/util/Clock.h"

#include <algorithm>
#include <vector>

namespace tavlo {

// A clock that only moves when a test advances it; due timers fire in order
// of their due time as it passes them.
class FakeClock final : public Clock {
public:
    std::chrono::milliseconds now() const override { return m_now; }

    // Wall-clock time moves with the clock from a start the test may choose.
    qint64 currentMSecsSinceEpoch() const override { return m_wallStart + m_now.count(); }
    void setWallStart(qint64 millisecondsSinceEpoch) { m_wallStart = millisecondsSinceEpoch; }

    std::unique_ptr<ClockTimer> startTimer(
        std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        // Shared so the flag outlives whichever of handle and entry goes first.
        auto armed = std::make_shared<bool>(true);
        m_timers.push_back({m_now + delay, m_sequence++, armed, std::move(callback)});
        return std::make_unique<Handle>(armed);
    }

    void advance(std::chrono::milliseconds by)
    {
        const auto end = m_now + by;
        for (;;) {
            std::erase_if(m_timers, [](const Entry& e) { return !*e.armed; });
            auto next
                = std::min_element(m_timers.begin(), m_timers.end(), [](const Entry& a, const Entry& b) {
                      return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
                  });
            // A due time equal to end still fires, so a zero delay fires on advance(0).
            if (next == m_timers.end() || next->due > end)
                break;
            Entry due = std::move(*next);
            m_timers.erase(next);
            // The callback sees its own due time; a timer it starts fires in this same advance
            // unless it lands past end.
            m_now = due.due;
            *due.armed = false;
            due.callback();
        }
        m_now = end;
    }

private:
    struct Entry {
        std::chrono::milliseconds due;
        int sequence;
        std::shared_ptr<bool> armed;
        std::function<void()> callback;
    };
    struct Handle final : ClockTimer {
        explicit Handle(std::shared_ptr<bool> armed)
            : armed(std::move(armed))
        {
        }
        ~Handle() override { *armed = false; }
        std::shared_ptr<bool> armed;
    };

    std::chrono::milliseconds m_now {0};
    qint64 m_wallStart = 1'765'000'000'000;
    int m_sequence = 0;
    std::vector<Entry> m_timers;
};

} // namespace tavlo
