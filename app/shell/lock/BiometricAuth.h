#pragma once

#include "shell/lock/BiometricKind.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace tavlo {

// The machine's biometric check, for unlocking the application.
class BiometricAuth {
public:
    virtual ~BiometricAuth() = default;

    // The kinds the user has enrolled, first the one to show; none when
    // the machine has no reader or nothing is enrolled. Throws when the
    // check of what is there itself failed.
    virtual QCoro::Task<QList<BiometricKind::Kind>> enrolledKinds() = 0;

    // The enrolled kinds, or none when the check itself failed (logged as
    // a warning): unlocking then goes without them.
    QCoro::Task<QList<BiometricKind::Kind>> usableKinds();

    enum class Result { Matched, NotMatched, Unavailable };
    // Asks the user for a check; reason says what for. Unavailable when the
    // reader could not be used (busy, gone): the user still has the keypad.
    virtual QCoro::Task<Result> authenticate(QString reason) = 0;
};

} // namespace tavlo
