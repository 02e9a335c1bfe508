#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqml.h>

namespace tavlo {

// Whether the application's animations run: only while the user looks at a
// window of it. A window that is hidden (closed to the tray), minimised, or
// has lost the focus to another program keeps its animations still, so an idle
// Tavlo draws no frames. Every looping animation binds its running to
// animationsRunning.
class WindowActivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool animationsRunning READ animationsRunning NOTIFY animationsRunningChanged)

public:
    explicit WindowActivity(QObject* parent = nullptr);

    bool animationsRunning() const { return m_animationsRunning; }

    // The decision, from the application's state and how the window with the
    // focus shows (Hidden when no window has it).
    static bool animationsRun(Qt::ApplicationState state, QWindow::Visibility focusWindowVisibility);

signals:
    void animationsRunningChanged();

private:
    void followFocusWindow(QWindow* window);
    void update();

    QPointer<QWindow> m_focusWindow;
    QMetaObject::Connection m_visibilityConnection;
    bool m_animationsRunning = false;
};

} // namespace tavlo
