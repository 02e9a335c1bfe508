/*
 * Computes the greeting's pose at any time within its cycle and, while running, advances the
 * greeting's time on clock timers until it reaches its rest time. poseAt works only from its
 * argument. setRunning records the clock time and the greeting time at the start, and the rest
 * time. tick derives the greeting time from the elapsed clock time and starts the next timer.
 * showAt wraps the time into the cycle and emits poseChanged only when the pose differs. The three
 * list properties copy the current pose out for QML.
 */
#include "WelcomeAnimationClock.h"

#include "core/util/Clock.h"

#include <QEasingCurve>

#include <algorithm>

namespace tavlo {

namespace {

using std::chrono::milliseconds;

// The third bubble starts fading at 2600 - 2 * 320 = 1960 ms and the first at 2600 ms. Each fade
// lasts 360 ms, so the first bubble is gone by 2960 ms. All pop back at 3260 ms, fully opaque 200
// ms later and at full scale 420 ms later, at 3680 ms, the cycle's length.
constexpr milliseconds kFirstFadeStart {2600};
constexpr milliseconds kStagger {320};
constexpr milliseconds kFade {360};
constexpr milliseconds kPopStart {3260};
constexpr milliseconds kPop {420};
constexpr milliseconds kPopFadeIn {200};
constexpr double kFadedScale = 0.8;
constexpr double kPoppingScale = 0.3;

// Each dot starts rising 140 ms after the one before, rises for 260 ms and falls for 260 ms. The
// last dot is down again at 280 + 520 = 800 ms, inside the 1000 ms typing cycle.
constexpr milliseconds kDotStagger {140};
constexpr milliseconds kDotHalfBounce {260};
constexpr double kDotRise = 6;

// How far into a span of length `length` that begins at `start` t is: 0 before, 1 after.
double progress(milliseconds t, milliseconds start, milliseconds length)
{
    // For t = 2780, start 2600 and length 360: 180 / 360 = 0.5.
    return std::clamp(double((t - start).count()) / double(length.count()), 0.0, 1.0);
}

double eased(QEasingCurve::Type type, double progress)
{
    return QEasingCurve(type).valueForProgress(progress);
}

} // namespace

WelcomeAnimationClock::WelcomeAnimationClock(QObject* parent)
    : WelcomeAnimationClock(Clock::system(), parent)
{
}

WelcomeAnimationClock::WelcomeAnimationClock(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

WelcomeAnimationClock::~WelcomeAnimationClock() = default;

WelcomeAnimationPose WelcomeAnimationClock::poseAt(milliseconds t)
{
    // Any t maps into one cycle. The rest time, a whole multiple of kCycle, maps to 0, where every
    // bubble is shown at full scale and every dot is down.
    t = t % kCycle;
    WelcomeAnimationPose pose;
    for (int i = 0; i < 3; ++i) {
        // The last bubble goes first; they all come back together.
        const milliseconds fadeStart = kFirstFadeStart - i * kStagger;
        // Popping: opacity climbs from 0 over 200 ms while scale grows from 0.3 to 1 on an
        // overshooting curve. At t = 3470 the opacity is already 1 and the scale's progress is 210
        // / 420 = 0.5.
        if (t >= kPopStart) {
            pose.bubbleOpacity[i] = progress(t, kPopStart, kPopFadeIn);
            pose.bubbleScale[i] = kPoppingScale
                + (1 - kPoppingScale) * eased(QEasingCurve::OutBack, progress(t, kPopStart, kPop));
        } else if (t >= fadeStart) {
            // Once faded reaches 1, 360 ms after the fade starts, the bubble stays invisible at
            // scale 0.8 until the pop.
            const double faded = progress(t, fadeStart, kFade);
            pose.bubbleOpacity[i] = 1 - faded;
            pose.bubbleScale[i] = 1 - (1 - kFadedScale) * eased(QEasingCurve::InCubic, faded);
        }
    }
    // The dots type while their bubble can be seen.
    if (pose.bubbleOpacity[2] > 0) {
        const milliseconds typing = t % kTypingCycle;
        for (int i = 0; i < 3; ++i) {
            const milliseconds up = i * kDotStagger;
            const milliseconds down = up + kDotHalfBounce;
            // Before a dot's start the rising branch gives 0, and after its fall the falling
            // branch gives 0. For dot 1 at typing 270, the rise's progress is 130 / 260 = 0.5.
            pose.dotRise[i] = typing < down
                ? kDotRise * eased(QEasingCurve::OutQuad, progress(typing, up, kDotHalfBounce))
                : kDotRise * (1 - eased(QEasingCurve::InQuad, progress(typing, down, kDotHalfBounce)));
        }
    }
    return pose;
}

void WelcomeAnimationClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        // Keeping both times lets tick work from elapsed clock time rather than from a count of
        // ticks, so a late timer does not slow the greeting.
        m_clockAtStart = m_clock.now();
        m_startedAt = m_time;
        // The rounds end where one begins: all shown, the dots down.
        m_restAt = (m_time / kCycle + kRounds) * kCycle;
        m_timer = m_clock.startTimer(kFrameInterval, [this] { tick(); });
    } else {
        // Dropping the timer stops the ticks. m_time and the pose stay, so a later start goes on
        // from them.
        m_timer.reset();
    }
    emit runningChanged();
}

void WelcomeAnimationClock::showAt(milliseconds t)
{
    m_time = t % kCycle;
    const WelcomeAnimationPose pose = poseAt(m_time);
    if (pose == m_pose)
        return;
    m_pose = pose;
    emit poseChanged();
}

void WelcomeAnimationClock::tick()
{
    const milliseconds t = m_startedAt + (m_clock.now() - m_clockAtStart);
    // At or past the rest time the timer is dropped, so isPlaying turns false, and the pose at
    // m_restAt, which wraps to 0, is shown.
    if (t >= m_restAt) {
        m_timer.reset();
        showAt(m_restAt);
        return;
    }
    // A new timer is started for each tick; at 1000 / 15 = 66 ms apart, that gives about 15 poses
    // a second.
    m_timer = m_clock.startTimer(kFrameInterval, [this] { tick(); });
    showAt(t);
}

QList<qreal> WelcomeAnimationClock::bubbleOpacities() const
{
    // Each getter copies the current pose into the list type QML reads, and all three are notified
    // by poseChanged.
    return {m_pose.bubbleOpacity.begin(), m_pose.bubbleOpacity.end()};
}

QList<qreal> WelcomeAnimationClock::bubbleScales() const
{
    return {m_pose.bubbleScale.begin(), m_pose.bubbleScale.end()};
}

QList<qreal> WelcomeAnimationClock::dotRises() const
{
    return {m_pose.dotRise.begin(), m_pose.dotRise.end()};
}

} // namespace tavlo
