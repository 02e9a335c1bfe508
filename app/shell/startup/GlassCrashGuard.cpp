/*
 * Works as a two-call tripwire around the first glass frame. beforeFirstFrame turns a leftover
 * pending flag into glass being switched off, then sets the flag again if glass is on.
 * afterFirstFrame clears the flag only after the settle time has passed.
 */
#include "shell/startup/GlassCrashGuard.h"

#include "core/log/Logger.h"
#include "data/store/Preferences.h"

namespace tavlo {

GlassCrashGuard::GlassCrashGuard(Preferences& preferences, Clock& clock)
    : m_preferences(preferences)
    , m_clock(clock)
{
}

GlassCrashGuard::~GlassCrashGuard() = default;

void GlassCrashGuard::beforeFirstFrame()
{
    // The stale flag is handled before liquidGlass() is read, so this launch already sees glass as
    // off.
    if (m_preferences.glassRenderPending()) {
        logger().warning(QStringLiteral(
            "[GlassTripwire] Previous launch did not clear glass-render-pending. Disabling liquid glass."));
        m_preferences.setLiquidGlass(false);
        m_preferences.setGlassRenderPending(false);
    }
    m_glassOn = m_preferences.liquidGlass();
    if (m_glassOn)
        m_preferences.setGlassRenderPending(true);
}

void GlassCrashGuard::afterFirstFrame()
{
    // Without glass there is no flag to clear. A second call keeps the timer that is already
    // running.
    if (!m_glassOn || m_settleTimer)
        return;
    m_settleTimer = m_clock.startTimer(kSettleTime, [this] {
        try {
            m_preferences.setGlassRenderPending(false);
        } catch (...) {
            // The next launch then starts without glass once, which is safe.
            logger().error(QStringLiteral("Could not clear glass-render-pending"), std::current_exception());
        }
    });
}

} // namespace tavlo
