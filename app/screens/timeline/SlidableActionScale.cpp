#include "screens/timeline/SlidableActionScale.h"

#include <algorithm>
#include <array>

namespace tavlo {
namespace {

// Each segment moves the offset linearly from `from` to `to`, over a share of kBounceDuration
// proportional to its weight.
struct Segment {
    double from;
    double to;
    double weight;
};

// Overshoot, undershoot, a small overshoot, rest.
constexpr std::array<Segment, 4> kBounce {
    {{-0.1, 0.25, 25}, {0.25, -0.06, 30}, {-0.06, 0.03, 25}, {0.03, 0, 20}}};

} // namespace

double SlidableActionScale::revealOf(double slideFraction)
{
    // Example: a slide of 0.4 over a pane extent of 0.5 gives 0.8, the bounce point. Slides past
    // 0.5 clamp to 1.
    return std::clamp(slideFraction / StatusRowActions::kPaneExtent, 0.0, 1.0);
}

double SlidableActionScale::bounceOffsetAt(double elapsedMs)
{
    if (elapsedMs <= 0)
        return kBounce.front().from;
    double totalWeight = 0;
    for (const Segment& segment : kBounce)
        totalWeight += segment.weight;
    double start = 0;
    for (const Segment& segment : kBounce) {
        // The weights total 100, so over 800 ms the segments last 200, 240, 200 and 160 ms.
        // Example: at 100 ms the offset is -0.1 + 0.35 × 0.5 = 0.075.
        const double length = double(kBounceDuration.count()) * segment.weight / totalWeight;
        if (elapsedMs < start + length)
            return segment.from + (segment.to - segment.from) * (elapsedMs - start) / length;
        start += length;
    }
    // From the full duration on, the offset rests at 0.
    return kBounce.back().to;
}

std::chrono::milliseconds SlidableActionScale::bounceDelayOf(int position)
{
    // Position 0 waits 160 ms, position 1 waits 80 ms and position 2 does not wait. Other
    // positions are clamped into that range.
    return std::chrono::milliseconds((2 - std::clamp(position, 0, 2)) * 80);
}

double SlidableActionScale::scaleOf(double reveal, double bounceElapsedMs)
{
    // Below the bounce point the icon grows from half size, so a reveal of 0.4 gives 0.7. Past it,
    // an elapsed time of -1 gives 0.9 until the animation starts.
    if (reveal < kBounceFrom)
        return 0.5 + 0.5 * reveal;
    return 1 + bounceOffsetAt(bounceElapsedMs);
}

void SlidableActionScale::setSlideFraction(double fraction)
{
    if (fraction == m_slideFraction)
        return;
    m_slideFraction = fraction;
    const bool past = revealOf(fraction) >= kBounceFrom;
    if (past && !m_bounced) {
        m_bounced = true;
        // -1 means the bounce has not started, for a new bounce and after a reset alike.
        m_bounceElapsed = -1;
        emit bounceStarted();
    } else if (!past && m_bounced) {
        m_bounced = false;
        m_bounceElapsed = -1;
        emit bounceReset();
    }
    emit scaleChanged();
}

void SlidableActionScale::setBounceElapsed(double elapsedMs)
{
    if (elapsedMs == m_bounceElapsed)
        return;
    m_bounceElapsed = elapsedMs;
    emit scaleChanged();
}

double SlidableActionScale::scale() const
{
    return scaleOf(revealOf(m_slideFraction), m_bounceElapsed);
}

} // namespace tavlo
