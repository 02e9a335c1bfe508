#pragma once

#include <QPointF>
#include <QQuickWindow>

#include <optional>

namespace tavlo {

class WidgetBackground;

// One placed widget on the desktop: a frameless tool window kept below the
// others, with no frame to drag, so a drag anywhere on it moves it. A drag
// never counts as a tap on the view: the view's press is let go away from
// every control before the window moves.
class WidgetWindow : public QQuickWindow {
    Q_OBJECT

public:
    explicit WidgetWindow(QString instanceId, QWindow* parent = nullptr);

    QString instanceId() const { return m_instanceId; }
    // The card views are drawn on; it fills the window.
    WidgetBackground* background() const { return m_background; }

signals:
    // A drag ended with the window at position.
    void dragged(QPoint position);
    // The right button, the menu key or Shift+F10 asked for the widget's menu.
    void menuRequested(QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each true when it took the event from the view.
    bool pressed(QMouseEvent* event);
    bool moved(QMouseEvent* event);
    bool released(QMouseEvent* event);

    QString m_instanceId;
    WidgetBackground* m_background;
    // Where the left button went down, while it is held.
    std::optional<QPointF> m_pressGlobal;
    QPoint m_pressWindowPosition;
    bool m_dragging = false;
};

} // namespace tavlo
