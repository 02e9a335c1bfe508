/*
 * Watches a window's visibility, minimised state and focus, folds them into one Stand and passes
 * each change to PasscodeEntry as resumed, inactive or hidden.
 */
#include "shell/lock/LockWindowLifecycle.h"

#include "shell/lock/PasscodeEntry.h"

namespace tavlo {

LockWindowLifecycle::LockWindowLifecycle(QWindow& window, PasscodeEntry& entry, QObject* parent)
    : QObject(parent)
    , m_window(&window)
    , m_entry(entry)
    , m_stand(
          standOf(window.isVisible(), window.windowStates().testFlag(Qt::WindowMinimized), window.isActive()))
{
    connect(&window, &QWindow::visibleChanged, this, &LockWindowLifecycle::follow);
    connect(&window, &QWindow::windowStateChanged, this, &LockWindowLifecycle::follow);
    connect(&window, &QWindow::activeChanged, this, &LockWindowLifecycle::follow);
}

LockWindowLifecycle::Stand LockWindowLifecycle::standOf(bool visible, bool minimised, bool active)
{
    // Minimised counts as hidden even while the window is still visible.
    if (!visible || minimised)
        return Stand::Hidden;
    return active ? Stand::Resumed : Stand::Inactive;
}

void LockWindowLifecycle::follow()
{
    // The window is held through a QPointer and may already be gone.
    if (!m_window)
        return;
    const Stand stand = standOf(
        m_window->isVisible(), m_window->windowStates().testFlag(Qt::WindowMinimized), m_window->isActive());
    // Signals that leave the stand the same are dropped, so the lock hears each change once.
    if (stand == m_stand)
        return;
    // A window that goes straight from the focus to hidden lost the focus first.
    if (m_stand == Stand::Resumed && stand == Stand::Hidden)
        m_entry.inactive();
    m_stand = stand;
    switch (stand) {
    case Stand::Resumed:
        m_entry.resumed();
        break;
    case Stand::Inactive:
        m_entry.inactive();
        break;
    case Stand::Hidden:
        m_entry.hidden();
        break;
    }
}

} // namespace tavlo
