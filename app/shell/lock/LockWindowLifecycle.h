#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace tavlo {

class PasscodeEntry;

// Tells the lock how the window stands, as the lock knows it: in view with
// the focus (resumed), in view without it (inactive), or hidden (closed to
// the tray or minimised). Only changes are told.
class LockWindowLifecycle : public QObject {
    Q_OBJECT

public:
    enum class Stand { Resumed, Inactive, Hidden };

    LockWindowLifecycle(QWindow& window, PasscodeEntry& entry, QObject* parent = nullptr);

    static Stand standOf(bool visible, bool minimised, bool active);

private:
    void follow();

    QPointer<QWindow> m_window;
    PasscodeEntry& m_entry;
    Stand m_stand;
};

} // namespace tavlo
