#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tavlo {

// The wrong passcodes entered in a row and, once there were too many, when
// the next try may be made. Kept in the secret store, so a restart neither
// forgets the count nor ends the wait.
struct PasscodeAttempts {
    int failures = 0;
    // Milliseconds since 1970; 0 when there is no wait.
    qint64 waitUntil = 0;

    QByteArray toJson() const;
    // Anything that does not decode counts as no failures.
    static PasscodeAttempts fromJson(const QByteArray& json);

    bool operator==(const PasscodeAttempts&) const = default;
};

} // namespace tavlo
