/*
 * Keeps the thumb's target x, the drawn position shownX that the drawing reports back, and the
 * down and dragging flags. press and drag put x under the finger. release snaps x to a slot and
 * asks the selector. cancel returns x to the current slot. pressed is derived from these, so each
 * setter compares it before and after and emits pressedChanged only when it flips.
 */
#include "shell/tabs/TabIndicatorState.h"

#include "shell/tabs/TabBarGeometry.h"

#include <cmath>

namespace tavlo {

namespace {

// How far the drawn thumb may trail its slot before it counts as lifted.
constexpr double kLiftDistance = 0.3;

} // namespace

TabIndicatorState::TabIndicatorState(QObject* parent)
    : QObject(parent)
{
}

void TabIndicatorState::setLayout(int currentIndex, int count)
{
    if (currentIndex == m_currentIndex && count == m_count)
        return;
    // pressed depends on currentTarget, which follows the layout, so a layout change alone can
    // flip it.
    const bool wasPressed = pressed();
    m_currentIndex = currentIndex;
    m_count = count;
    emit layoutChanged();
    moveTo(currentTarget());
    if (pressed() != wasPressed)
        emit pressedChanged();
}

double TabIndicatorState::currentTarget() const
{
    return tabbar::computeXAlignmentForTab(m_currentIndex, m_count);
}

void TabIndicatorState::setShownX(double x)
{
    if (x == m_shownX)
        return;
    const bool wasPressed = pressed();
    m_shownX = x;
    emit shownXChanged();
    if (pressed() != wasPressed)
        emit pressedChanged();
}

bool TabIndicatorState::pressed() const
{
    // Example: count 3 with current slot 1 gives target 0. A drawn thumb still at -1 is 1 away,
    // more than 0.3, so it reads as pressed while it springs back.
    return m_isDown || std::abs(m_shownX - currentTarget()) > kLiftDistance;
}

void TabIndicatorState::press(double localX, double barWidth)
{
    setFlags(true, m_isDragging);
    moveTo(tabbar::alignmentFromPosition(localX, barWidth, m_count));
}

void TabIndicatorState::drag(double localX, double barWidth)
{
    setFlags(m_isDown, true);
    moveTo(tabbar::alignmentFromPosition(localX, barWidth, m_count));
}

void TabIndicatorState::release()
{
    setFlags(false, false);
    // m_x is the last dragged alignment. Example: with 4 slots, x 0.1 gives fraction 0.55, which
    // is slot 2.
    const int slot = tabbar::slotAtAlignment(m_x, m_count);
    moveTo(tabbar::computeXAlignmentForTab(slot, m_count));
    // The thumb first goes to that slot's centre. For another slot with no selector, or a selector
    // that returns false, it goes back to the current slot. When the selector accepts, it stays on
    // the new slot.
    if (slot != m_currentIndex && !(m_selectSlot && m_selectSlot(slot)))
        moveTo(currentTarget());
}

void TabIndicatorState::cancel()
{
    setFlags(false, false);
    moveTo(currentTarget());
}

QSizeF TabIndicatorState::jelly(QPointF velocity) const
{
    return tabbar::buildJellyTransform(velocity);
}

void TabIndicatorState::moveTo(double x)
{
    // Exact comparison skips xChanged for a repeat of the same target.
    if (x == m_x)
        return;
    m_x = x;
    emit xChanged();
}

void TabIndicatorState::setFlags(bool down, bool dragging)
{
    if (down == m_isDown && dragging == m_isDragging)
        return;
    const bool wasPressed = pressed();
    m_isDown = down;
    m_isDragging = dragging;
    emit pressChanged();
    if (pressed() != wasPressed)
        emit pressedChanged();
}

} // namespace tavlo
