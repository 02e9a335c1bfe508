#pragma once

#include <QSizeF>

namespace tavlo {

// The geometry of the sliding panels: when a window takes them at all, how
// wide a panel is, where each one rests for a given top panel, how a drag is
// damped and when a released panel snaps. Lengths are logical pixels; the
// stack is `width` wide with the window's side paddings as insets.
class PanelLayoutDelegate {
public:
    // Room kept at the left for the sidebar, where a lone root panel rests.
    static constexpr double kSidebarWidth = 220;
    // Where panels pushed left pile up, leaving the edge of the pile to grab.
    static constexpr double kPileLeft = 70;
    // The strip of a panel above the top that peeks in at the right.
    static constexpr double kPeekWidth = 56;
    static constexpr double kMinPanelWidth = 375;
    static constexpr double kMaxPanelWidth = 480;
    // Below this span one panel fills the stack and the others hide.
    static constexpr double kCompactSpan = 595;
    // The leftmost a top panel above the root rests.
    static constexpr double kTopMinLeft = 126;
    // Within this distance a released panel always reaches its target.
    static constexpr double kSnapDistance = 260;
    // Otherwise its speed must cover the distance this many times a second.
    static constexpr double kSnapSpeedRatio = 3.0;

    // Whether a window of this size shows the sidebar and panels.
    static bool isMultiPanelMode(QSizeF window);
    // How many panels above the top may peek for a span.
    static int maxRightPeeks(double span);
    // Whether a panel released at left a, moving at v px/s, reaches left b.
    static bool shouldSnap(double a, double b, double velocity);

    PanelLayoutDelegate(double width, double leftInset, double rightInset);

    double width() const { return m_width; }
    double leftInset() const { return m_left; }
    double span() const { return m_safeRight - m_left; }
    double panelWidth() const { return m_panelWidth; }
    int peeks() const { return m_peeks; }
    bool isCompact() const { return span() < kCompactSpan; }

    // Where a root panel rests among n panels when it is not docked.
    double rootDefaultLeft(int count) const;
    // Where panel i of count rests while panel top is on top.
    double restingLeft(int index, int top, int count, bool rootDocked) const;
    // How far a drag of x pixels on panel `target` moves it: going back is
    // free, going forward resists, a lone root moves freely only between its
    // two resting places.
    double appliedOffset(int target, int top, int count, bool rootDocked, double x) const;

private:
    double m_width;
    double m_left;
    double m_safeRight;
    double m_panelWidth;
    int m_peeks;
};

} // namespace tavlo
