/*
 * Turns mouse input on a widget window into drags, taps and menu requests, and keeps the window's
 * mask in step with compositing. event() sends presses, moves and releases through pressed, moved
 * and released before Qt Quick sees them. A press records where it began. The first move past the
 * drag distance ends the view's press with a release far outside the window, then moves the
 * window. The release that ends a drag reports the new position. fitShape runs on expose and
 * resize and chooses between a rounded card with see-through corners and a square card cut by a
 * pixel mask.
 */
#include "WidgetWindow.h"

#include "WidgetBackground.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace tavlo {

namespace {

// Far outside the window: a release there ends every press without a tap.
constexpr QPointF kNowhere(-100000, -100000);

} // namespace

WidgetWindow::WidgetWindow(QString instanceId, Composites composites, QWindow* parent)
    : QQuickWindow(parent)
    , m_instanceId(std::move(instanceId))
    , m_composites(std::move(composites))
    , m_background(new WidgetBackground(contentItem()))
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    // Fixed before the window exists: a change of its alpha later leaves the
    // window black.
    setColor(Qt::transparent);
}

bool WidgetWindow::event(QEvent* event)
{
    // Taken before the items see them: the view's controls must not notice a drag.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // When pressed returns false, the event still reaches the view, so a left press also goes
        // to its controls.
        return pressed(static_cast<QMouseEvent*>(event)) || QQuickWindow::event(event);
    case QEvent::MouseMove:
        return moved(static_cast<QMouseEvent*>(event)) || QQuickWindow::event(event);
    case QEvent::MouseButtonRelease:
        return released(static_cast<QMouseEvent*>(event)) || QQuickWindow::event(event);
    default:
        return QQuickWindow::event(event);
    }
}

bool WidgetWindow::pressed(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        // The right button never reaches the view.
        emit menuRequested(event->globalPosition().toPoint());
        return true;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressGlobal = event->globalPosition();
        // The window's position at the press is the origin each move is added to, so the window
        // keeps its offset under the pointer.
        m_pressWindowPosition = position();
        m_dragging = false;
    }
    return false;
}

bool WidgetWindow::moved(QMouseEvent* event)
{
    // Moves without a held left press, such as hovering, belong to the view.
    if (!m_pressGlobal || !(event->buttons() & Qt::LeftButton))
        return false;
    const QPointF moved = event->globalPosition() - *m_pressGlobal;
    // With a drag distance of 10, a move of (6, 3) has a length of 9 and stays with the view; (6,
    // 5) has a length of 11 and starts a drag.
    if (!m_dragging && moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return false;
    if (!m_dragging) {
        m_dragging = true;
        // The release comes with no buttons held and lies far outside every control, so the view
        // sees its press end without a tap.
        QMouseEvent letGo(QEvent::MouseButtonRelease, kNowhere, kNowhere, event->globalPosition(),
            Qt::LeftButton, Qt::NoButton, event->modifiers(), event->pointingDevice());
        QQuickWindow::event(&letGo);
    }
    // Each move is measured from the press, not from the previous move.
    setPosition(m_pressWindowPosition + moved.toPoint());
    event->accept();
    return true;
}

bool WidgetWindow::released(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressGlobal)
        return false;
    // Cleared on every left release, so a later move with no press held does not drag.
    m_pressGlobal.reset();
    // A release without a drag goes on to the view as an ordinary tap.
    if (!m_dragging)
        return false;
    m_dragging = false;
    event->accept();
    emit dragged(position());
    return true;
}

void WidgetWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Shift exactly: F10 with any other modifiers goes to the view.
    const bool asksForMenu = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!asksForMenu) {
        QQuickWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // The menu opens at the window's centre, mapped to screen coordinates.
    emit menuRequested(mapToGlobal(QPoint(width() / 2, height() / 2)));
}

void WidgetWindow::exposeEvent(QExposeEvent* event)
{
    // Runs before the frame is shown, because compositing may have started or stopped while the
    // window was hidden.
    fitShape();
    QQuickWindow::exposeEvent(event);
}

void WidgetWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    // The card is kept the size of the window, and the mask is recomputed for the new size.
    m_background->setSize(size());
    fitShape();
}

void WidgetWindow::fitShape()
{
    // With no callback, the desktop counts as compositing, so the window is never masked.
    const bool shaped = m_composites && !m_composites();
    m_background->setRounded(!shaped);
    // An empty QRegion removes the mask.
    const QRegion shape = shaped ? WidgetBackground::shape(size()) : QRegion();
    // setMask is called only when the region actually changes.
    if (mask() != shape)
        setMask(shape);
    m_shapedByMask = shaped;
}

} // namespace tavlo
