#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace tavlo {

class AwakeGate;

// Announces AppAwakeEvent when the window becomes active again after it was
// hidden or minimised. Merely switching to another window and back is no
// return: the application stayed in view.
class WindowReturnAwakeSource : public QObject {
    Q_OBJECT

public:
    WindowReturnAwakeSource(QWindow& window, AwakeGate& awake, QObject* parent = nullptr);

private:
    void fireOnReturn();

    QPointer<QWindow> m_window;
    AwakeGate& m_awake;
    bool m_wasAway = false;
};

} // namespace tavlo
