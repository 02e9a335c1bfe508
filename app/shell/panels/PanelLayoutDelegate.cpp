/*
 * Pure geometry for the sliding panels, computed from one width and two insets. The panel width
 * and the number of peeking strips are fixed at construction; resting places are derived
 * recursively from the top panel outwards, left towards the pile and right towards the peeks.
 */
#include "shell/panels/PanelLayoutDelegate.h"

#include <algorithm>
#include <cmath>

namespace tavlo {
namespace {

// Landscape windows of a low height still take panels unless they are this
// much wider than high.
constexpr double kMaxAspectOfLowWindow = 2.2;
// Smaller windows never take panels.
constexpr double kMinWidth = 595;
constexpr double kMinHeight = 414;
// From this height on, any window wide and high enough takes panels.
constexpr double kComfortableHeight = 480;
// How much of a drag beyond free movement is passed on.
constexpr double kForwardResistance = 0.3;
// A lone root pulled right past its docked place moves a tenth of the drag.
constexpr double kRootResistance = 0.1;

// Example: span 800 leaves 580 beside the sidebar, capped to 480; span 550 leaves 330, under the
// minimum, so the panel takes the whole span.
double panelWidthFor(double span)
{
    const double beside = span - PanelLayoutDelegate::kSidebarWidth;
    if (beside < PanelLayoutDelegate::kMinPanelWidth)
        return span;
    return std::min(beside, PanelLayoutDelegate::kMaxPanelWidth);
}

} // namespace

bool PanelLayoutDelegate::isMultiPanelMode(QSizeF window)
{
    if (window.width() < kMinWidth || window.height() < kMinHeight)
        return false;
    if (window.height() >= kComfortableHeight)
        return true;
    const double longest = std::max(window.width(), window.height());
    const double shortest = std::min(window.width(), window.height());
    // Example: 900 × 450 has ratio 2.0 and takes panels; 1000 × 450 has 2.22 and does not.
    return longest / shortest <= kMaxAspectOfLowWindow;
}

int PanelLayoutDelegate::maxRightPeeks(double span)
{
    const double room = span - kSidebarWidth - panelWidthFor(span);
    // At least one strip is allowed even without room. Example: span 1200 leaves 1200 − 220 − 480
    // = 500, floor(500 / 56) = 8 peeks.
    return std::max(1, int(std::floor(room / kPeekWidth)));
}

bool PanelLayoutDelegate::shouldSnap(double a, double b, double velocity)
{
    const double distance = std::abs(a - b);
    if (distance <= kSnapDistance)
        return true;
    const double towards = b > a ? velocity : -velocity;
    // Example: 400 px away needs at least 1200 px/s towards b; 1300 px/s gives 3.25 and snaps.
    return towards / std::max(distance, 1.0) >= kSnapSpeedRatio;
}

// A right inset that would leave nothing right of the left inset is ignored. The initializers read
// earlier members, so their order must stay the declaration order.
PanelLayoutDelegate::PanelLayoutDelegate(double width, double leftInset, double rightInset)
    : m_width(width)
    , m_left(leftInset)
    , m_safeRight(width - rightInset > leftInset ? width - rightInset : width)
    , m_panelWidth(panelWidthFor(m_safeRight - m_left))
    , m_peeks(maxRightPeeks(m_safeRight - m_left))
{
}

double PanelLayoutDelegate::rootDefaultLeft(int count) const
{
    // Example: width 700, no insets: panel 480, 1 peek; with 2 panels 700 − 480 − 56 = 164, inside
    // the clamp, while docked would be 220.
    const double left = m_safeRight - m_panelWidth - std::min(count - 1, m_peeks) * kPeekWidth;
    return std::clamp(left, m_left + kPileLeft, m_left + kSidebarWidth);
}

double PanelLayoutDelegate::restingLeft(int index, int top, int count, bool rootDocked) const
{
    if (isCompact()) {
        if (index == top)
            return 0;
        // In compact mode only the top is shown; the others wait just off either side.
        return index < top ? -m_panelWidth : m_width;
    }
    if (index < top)
        return std::max(restingLeft(index + 1, top, count, rootDocked) - m_panelWidth, m_left + kPileLeft);
    if (index == top) {
        if (top == 0)
            return rootDocked ? m_left + kSidebarWidth : rootDefaultLeft(count);
        const int peeking = std::min(count - 1 - top, m_peeks);
        const double left = m_safeRight - m_panelWidth - peeking * kPeekWidth;
        // Example: width 1200, 3 panels, top 1: 1200 − 480 − 56 = 664; panel 0 rests at max(184,
        // 70) = 184 and panel 2 at min(1144, 1144) = 1144.
        return std::clamp(left, m_left + kTopMinLeft, m_left + kSidebarWidth + top * m_panelWidth + peeking * kPeekWidth);
    }
    if (index - top > m_peeks)
        return m_width;
    const int lastPeeking = std::min(top + m_peeks, count - 1);
    return std::min(restingLeft(index - 1, top, count, rootDocked) + m_panelWidth,
        m_safeRight - (lastPeeking - index + 1) * kPeekWidth);
}

double PanelLayoutDelegate::appliedOffset(int target, int top, int count, bool rootDocked, double x) const
{
    if (target > 0)
        return x < 0 ? x * kForwardResistance : x;
    if (top > 0)
        return x < 0 ? x * kForwardResistance : x * kRootResistance;
    // Example: root resting undocked at 164 with docked at 220: lower 0, upper 56, so a drag of 80
    // moves 56 + 24 × 0.1 = 58.4.
    const double resting = restingLeft(0, 0, count, rootDocked);
    const double lower = rootDefaultLeft(count) - resting;
    const double upper = m_left + kSidebarWidth - resting;
    if (x < lower)
        return lower + (x - lower) * kForwardResistance;
    if (x > upper)
        return upper + (x - upper) * kRootResistance;
    return x;
}

} // namespace tavlo
