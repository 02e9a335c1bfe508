/*
 * Pure functions for the tab bar's geometry: bar height, and conversions between slot indexes,
 * touch positions and the thumb's alignment in -1..+1. Also the rubber-band resistance past the
 * ends and the jelly scale from velocity. The thumb state and the clearance call them.
 */
#include "shell/tabs/TabBarGeometry.h"

#include <algorithm>
#include <cmath>

namespace tavlo::tabbar {

namespace {

constexpr double kAlternativeRow = 52;
constexpr double kCapsuleHeight = 56;
constexpr double kBottomInset = 30;
constexpr double kResistance = 0.4;
constexpr double kMaxOvershoot = 0.3;
constexpr double kSpeedForFullJelly = 10.0;
constexpr double kJellyStrength = 0.8;
constexpr double kSqueeze = 0.5;
constexpr double kWiden = 0.3;

} // namespace

double barHeight(int maxAlternatives)
{
    return maxAlternatives * kAlternativeRow + kCapsuleHeight + kBottomInset;
}

double computeXAlignmentForTab(int slot, int count)
{
    if (count <= 1)
        return 0.0;
    // Example: slot 2 of 5 gives 2/4 = 0.5, so alignment 0.0. Slot 0 gives -1 and slot 4 gives +1.
    return std::clamp(double(slot) / (count - 1), 0.0, 1.0) * 2.0 - 1.0;
}

double applyRubberBandResistance(double fraction)
{
    // Example: fraction 1.5 gives 1 + min(0.2, 0.3) = 1.2. Fraction 2.0 caps at 1.3.
    if (fraction > 1.0)
        return 1.0 + std::min((fraction - 1.0) * kResistance, kMaxOvershoot);
    if (fraction < 0.0)
        return -std::min(-fraction * kResistance, kMaxOvershoot);
    return fraction;
}

double alignmentFromPosition(double localX, double barWidth, int count)
{
    if (count <= 1 || barWidth <= 0.0)
        return 0.0;
    const double slotWidth = 1.0 / count;
    const double ratio = std::clamp(localX / barWidth, 0.0, 1.0);
    // Rescales so the first slot's centre lands on 0 and the last's on 1. With 4 slots, slotWidth
    // is 0.25: ratio 0.125 gives 0, ratio 0.875 gives 1, and ratio 0 gives -1/6, which resistance
    // turns into about -0.067.
    const double fraction = (ratio - slotWidth / 2.0) / (1.0 - slotWidth);
    return applyRubberBandResistance(fraction) * 2.0 - 1.0;
}

int slotAtAlignment(double x, int count)
{
    if (count <= 0)
        return 0;
    // Converts back to 0..1. Values outside it come from resisted overshoot. Example: x 0 with 4
    // slots gives floor(0.5 × 4) = slot 2. Fraction exactly 1 floors to count and is clamped to
    // the last slot.
    const double fraction = (x + 1.0) / 2.0;
    if (fraction < 0.0)
        return 0;
    if (fraction > 1.0)
        return count - 1;
    return std::clamp(int(std::floor(fraction * count)), 0, count - 1);
}

QSizeF buildJellyTransform(QPointF velocity)
{
    const double speed = std::hypot(velocity.x(), velocity.y());
    const double k = std::clamp(speed / kSpeedForFullJelly, 0.0, 1.0) * kJellyStrength;
    // Zero speed returns the identity here, before the division by speed below.
    if (k == 0.0)
        return {1.0, 1.0};
    const double dx = std::abs(velocity.x() / speed);
    const double dy = std::abs(velocity.y() / speed);
    // Example: velocity (10, 0) gives k 0.8, dx 1 and dy 0, so width 1 − 0.4 = 0.6 and height 1 +
    // 0.24 = 1.24.
    return {(1.0 - dx * k * kSqueeze) * (1.0 + dy * k * kWiden),
        (1.0 - dy * k * kSqueeze) * (1.0 + dx * k * kWiden)};
}

} // namespace tavlo::tabbar
