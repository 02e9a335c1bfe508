/*
 * Turns one finger's events into the phases Idle, Pressed, Dragging and Held. It moves the bar's
 * thumb and ends in tapSlot, a long press, or the thumb's own release. Nothing happens until press
 * has set Pressed. Each release or cancel returns to Idle, and so does a change of bar.
 */
#include "shell/tabs/TabBarPointer.h"

#include "shell/tabs/FrostedTabBarState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavlo {

TabBarPointer::TabBarPointer(QObject* parent)
    : QObject(parent)
{
}

void TabBarPointer::setBar(FrostedTabBarState* bar)
{
    if (m_bar == bar)
        return;
    m_bar = bar;
    // A gesture begun on the previous bar is forgotten.
    m_phase = Phase::Idle;
    emit barChanged();
}

int TabBarPointer::slotAt(double localX, double rowWidth, int count)
{
    if (count <= 0 || rowWidth <= 0.0)
        return -1;
    // Example: localX 150 on a row 400 wide with 4 slots gives floor(1.5) = slot 1. Touches past
    // either edge clamp to the end slots.
    return std::clamp(int(std::floor(localX / rowWidth * count)), 0, count - 1);
}

void TabBarPointer::press(double localX, double rowWidth)
{
    if (!m_bar)
        return;
    m_phase = Phase::Pressed;
    m_startX = localX;
    m_pressedSlot = slotAt(localX, rowWidth, int(m_bar->tabSlots().size()));
    m_bar->indicator()->press(localX, rowWidth);
}

void TabBarPointer::move(double localX, double rowWidth)
{
    if (!m_bar || m_phase == Phase::Idle || m_phase == Phase::Held)
        return;
    // Jitter within 8 units keeps the gesture a press so it still taps. Once Dragging, every move
    // drags, even back near the start.
    if (m_phase == Phase::Pressed && std::abs(localX - m_startX) <= kDragDistance)
        return;
    m_phase = Phase::Dragging;
    m_bar->indicator()->drag(localX, rowWidth);
}

void TabBarPointer::release()
{
    if (!m_bar)
        return;
    // Reads the phase and resets it to Idle in one step, so every release ends the gesture.
    const Phase phase = std::exchange(m_phase, Phase::Idle);
    if (phase == Phase::Dragging) {
        m_bar->indicator()->release();
        return;
    }
    // Held and Pressed both put the thumb back. Only Pressed taps, because a held press was
    // already taken by the long press.
    m_bar->indicator()->cancel();
    if (phase == Phase::Pressed)
        m_bar->tapSlot(m_pressedSlot);
}

void TabBarPointer::hold()
{
    if (!m_bar || m_phase != Phase::Pressed)
        return;
    // When the slot refuses the long press, the phase stays Pressed and the release still taps it.
    if (m_bar->longPressSlot(m_pressedSlot)) {
        m_phase = Phase::Held;
        m_bar->indicator()->cancel();
    }
}

void TabBarPointer::cancel()
{
    m_phase = Phase::Idle;
    if (m_bar)
        m_bar->indicator()->cancel();
}

} // namespace tavlo
