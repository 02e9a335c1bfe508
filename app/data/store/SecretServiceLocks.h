#pragma once

#include <QCoroTask>
#include <QString>

namespace tavlo {

// Asks the Secret Service (org.freedesktop.secrets) about locks. QtKeychain
// reports an item as not found when it lies in a locked collection and the
// unlock prompt is dismissed or cannot be shown, so "not found" only means
// absent once this says nothing is locked.
class SecretServiceLocks {
public:
    SecretServiceLocks() = delete;

    // True when a QtKeychain item of the key under the service exists but is
    // locked, or when the default collection (where QtKeychain writes) is
    // locked and so may hide it. False when no Secret Service runs. Throws
    // StoreFailure when the Secret Service cannot be asked.
    static QCoro::Task<bool> mayHide(QString service, QString key);
    // Asks the Secret Service to unlock the locked items of the key and the
    // default collection; it shows the desktop's own prompt when it needs
    // the user. True when unlocked (or when no Secret Service runs, so
    // nothing is locked), false when the user dismissed the prompt. Throws
    // StoreFailure when the Secret Service cannot be asked.
    static QCoro::Task<bool> unlock(QString service, QString key);
};

} // namespace tavlo
