#pragma once

#include "core/util/Clock.h"

#include <chrono>
#include <memory>

namespace tavlo {

class Preferences;

// A renderer that crashes while drawing liquid glass would crash every launch
// after it. The stored "glass-render-pending" flag is set from before the first
// glass frame until a while after the first frame, so a launch that finds it
// still set knows the previous one died there and starts without liquid glass.
class GlassCrashGuard {
public:
    static constexpr std::chrono::milliseconds kSettleTime {3000};

    GlassCrashGuard(Preferences& preferences, Clock& clock);
    ~GlassCrashGuard();
    GlassCrashGuard(const GlassCrashGuard&) = delete;
    GlassCrashGuard& operator=(const GlassCrashGuard&) = delete;

    // Before the UI starts. Throws StoreFailure when the flag cannot be stored.
    void beforeFirstFrame();
    // Once the first frame is drawn; clears the flag after kSettleTime when
    // this launch draws liquid glass.
    void afterFirstFrame();

private:
    Preferences& m_preferences;
    Clock& m_clock;
    bool m_glassOn = false;
    std::unique_ptr<ClockTimer> m_settleTimer;
};

} // namespace tavlo
