#pragma once

#include "core/util/Clock.h"
#include "core/util/SerialJobs.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>

namespace tavlo {

class Preferences;
class SecretItems;

// The passcode of the application lock: the one check of an entered
// passcode, shared by every sheet that asks for it, and its making and
// removal. Wrong passcodes in a row make the user wait before the next try:
// 30 s after the fifth, a minute after the sixth, five minutes after the
// seventh and every later one. The count and the end of the wait live in the
// secret store beside the passcode, so a restart ends neither; a right
// passcode, a new one and a removal reset them. Checks run one after
// another, so two sheets never lose each other's count.
class PasscodeCheck : public QObject {
    Q_OBJECT

public:
    enum class Result { Accepted, Wrong, Waiting };
    struct Verdict {
        Result result = Result::Wrong;
        // What is left of the wait: until this try may be made (Waiting) or
        // the next one (Wrong); zero when there is none.
        std::chrono::milliseconds wait {0};
        bool operator==(const Verdict&) const = default;
    };

    PasscodeCheck(SecretItems& secrets, Preferences& preferences, Clock& clock, QObject* parent = nullptr);

    // Compares the passcode with the stored hash off the UI thread, unless
    // the user must still wait. No stored passcode accepts nothing. Throws
    // StoreFailure when the secret store cannot be read or written.
    QCoro::Task<Verdict> verify(QString passcode);
    // What is left of the wait before the next try; zero when there is none.
    QCoro::Task<std::chrono::milliseconds> remainingWait();
    // Throws StoreFailure.
    QCoro::Task<bool> hasPasscode();
    // Stores the new passcode. Throws StoreFailure.
    QCoro::Task<> create(QString passcode);
    // Removes the passcode and turns fingerprint unlocking off: a passcode
    // never outlives the accounts, nor a fresh sign-in of the user. Throws
    // StoreFailure.
    QCoro::Task<> remove();

    // The wait after this many wrong passcodes in a row.
    static std::chrono::seconds waitAfter(int failures);

signals:
    void passcodeChanged(bool set);

private:
    QCoro::Task<Verdict> check(QString passcode);
    QCoro::Task<std::chrono::milliseconds> readWait();
    QCoro::Task<> resetAttempts();

    SecretItems& m_secrets;
    Preferences& m_preferences;
    Clock& m_clock;
    SerialJobs m_checks;
};

} // namespace tavlo
