/*
 * Follows the application state and the visibility of whichever window has the focus. It
 * recomputes animationsRunning on each change and signals only when the value flips.
 */
#include "shell/awake/WindowActivity.h"

#include <QGuiApplication>

namespace tavlo {

WindowActivity::WindowActivity(QObject* parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &WindowActivity::update);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowActivity::followFocusWindow);
    // Reads the current focus window at once, because the signal reports only later changes; with
    // no focus window the flag stays false and no signal is sent.
    followFocusWindow(QGuiApplication::focusWindow());
}

bool WindowActivity::animationsRun(Qt::ApplicationState state, QWindow::Visibility focusWindowVisibility)
{
    // Some window managers leave the focus on a window they minimise or hide.
    return state == Qt::ApplicationActive && focusWindowVisibility != QWindow::Hidden
        && focusWindowVisibility != QWindow::Minimized;
}

void WindowActivity::followFocusWindow(QWindow* window)
{
    // The old window's visibility link is dropped first, so a window that lost the focus no longer
    // triggers updates.
    disconnect(m_visibilityConnection);
    m_focusWindow = window;
    if (window)
        m_visibilityConnection = connect(window, &QWindow::visibilityChanged, this, &WindowActivity::update);
    update();
}

void WindowActivity::update()
{
    // No focus window counts as Hidden, so animations stop whenever no window of the application
    // has the focus.
    const bool running = animationsRun(
        QGuiApplication::applicationState(), m_focusWindow ? m_focusWindow->visibility() : QWindow::Hidden);
    if (running == m_animationsRunning)
        return;
    m_animationsRunning = running;
    emit animationsRunningChanged();
}

} // namespace tavlo
