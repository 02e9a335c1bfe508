#pragma once

#include <QCoroTask>
#include <QObject>

namespace tavlo {

// The lock of the keyring that holds the secret items: the user can be asked
// to unlock it, and it says when a collection was locked or unlocked.
class KeyringLock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks to unlock what may hide the items of the service; the desktop
    // shows its own prompt. True when nothing is locked any more, false
    // when the user dismissed the prompt. Throws StoreFailure when the
    // keyring cannot be asked.
    virtual QCoro::Task<bool> unlock() = 0;

signals:
    // A collection of the keyring changed, being locked or unlocked among
    // other changes.
    void changed();
};

} // namespace tavlo
