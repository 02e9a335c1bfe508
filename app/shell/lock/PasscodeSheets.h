#pragma once

#include "shell/lock/BiometricKind.h"

#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace tavlo {

class AccountCubit;
class PasscodeCheck;
class PasscodeSheetModel;

// The passcode sheets the application shows: one that checks the passcode
// (the lock's keypad, and the settings before a change), and one that
// creates a passcode in two steps.
class PasscodeSheets {
public:
    // accounts: where "Sign in again" finds the accounts to pick from and
    // signs in; none offers no such way.
    PasscodeSheets(PasscodeCheck& check, AccountCubit* accounts);

    struct VerifyOptions {
        BiometricKind::Kind biometricType = BiometricKind::Kind::None;
        bool canDismiss = false;
        // None offers no biometric key.
        std::function<void()> onBiometricAuthentication {};
        // Empty: "Verify passcode".
        QString title {};
        bool transparent = false;
    };

    // Checks each entry against the stored passcode (waiting after too
    // many wrong ones): onCorrect runs for the right one, onReset after
    // "Sign in again" removed the passcode.
    PasscodeSheetModel* passcodeVerifySheet(std::function<void()> onCorrect, std::function<void()> onReset,
        VerifyOptions options, QObject* parent) const;
    // Asks for a new passcode and then for it again; only two equal entries
    // are stored, and onCreated runs once they are.
    PasscodeSheetModel* passcodeCreateSheet(std::function<void()> onCreated, QObject* parent) const;

    // "Too many wrong passcodes. Try again in ..." for what is left of a wait.
    static QString waitText(std::chrono::milliseconds wait);

private:
    PasscodeCheck& m_check;
    AccountCubit* m_accounts;
};

} // namespace tavlo
