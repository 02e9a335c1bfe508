#include "shell/awake/WindowReturnAwakeSource.h"

#include "shell/awake/AwakeGate.h"

namespace tavlo {

WindowReturnAwakeSource::WindowReturnAwakeSource(QWindow& window, AwakeGate& awake, QObject* parent)
    : QObject(parent)
    , m_window(&window)
    , m_awake(awake)
{
    // A window manager may activate the window before or after it shows it
    // or restores it; the return counts once all three hold.
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            m_wasAway = true;
        fireOnReturn();
    });
    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            m_wasAway = true;
        fireOnReturn();
    });
    connect(&window, &QWindow::activeChanged, this, &WindowReturnAwakeSource::fireOnReturn);
}

void WindowReturnAwakeSource::fireOnReturn()
{
    if (!m_wasAway || !m_window->isVisible() || !m_window->isActive()
        || m_window->windowStates().testFlag(Qt::WindowMinimized))
        return;
    m_wasAway = false;
    m_awake.announce();
}

} // namespace tavlo
