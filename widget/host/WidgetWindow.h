#pragma once

#include <QPointF>
#include <QQuickWindow>

#include <functional>
#include <optional>

namespace tavlo {

class WidgetBackground;

// One placed widget on the desktop: a frameless tool window kept below the
// others, with no frame to drag, so a drag anywhere on it moves it. A drag
// never counts as a tap on the view: the view's press is let go away from
// every control before the window moves. Where the desktop cannot blend its
// see-through corners, the window is cut to the card's shape instead.
class WidgetWindow : public QQuickWindow {
    Q_OBJECT

public:
    // Whether the desktop blends see-through pixels now (desktopComposites in
    // the program); asked whenever the window is shown or uncovered, so a
    // compositing manager that starts or stops is followed. Nothing: always.
    using Composites = std::function<bool()>;

    explicit WidgetWindow(QString instanceId, Composites composites = {}, QWindow* parent = nullptr);

    QString instanceId() const { return m_instanceId; }
    // The card views are drawn on; it fills the window.
    WidgetBackground* background() const { return m_background; }
    // Cut to the card's shape, the corners left out.
    bool shapedByMask() const { return m_shapedByMask; }

signals:
    // A drag ended with the window at position.
    void dragged(QPoint position);
    // The right button, the menu key or Shift+F10 asked for the widget's menu.
    void menuRequested(QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each true when it took the event from the view.
    bool pressed(QMouseEvent* event);
    bool moved(QMouseEvent* event);
    bool released(QMouseEvent* event);

    void fitShape();

    QString m_instanceId;
    Composites m_composites;
    WidgetBackground* m_background;
    bool m_shapedByMask = false;
    // Where the left button went down, while it is held.
    std::optional<QPointF> m_pressGlobal;
    QPoint m_pressWindowPosition;
    bool m_dragging = false;
};

} // namespace tavlo
