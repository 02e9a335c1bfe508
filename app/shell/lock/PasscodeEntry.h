#pragma once

#include "logic/accounts/AccountState.h"
#include "shell/lock/BiometricKind.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/lock/PasscodeSheets.h"
#include "shell/lock/RetiredObject.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavlo {

class AccountCubit;
class AwakeGate;
class BiometricAuth;
class PasscodeCheck;
class Preferences;

// The application lock: while a passcode is set, a window that only lost the
// focus is covered by a blur, and one that was hidden or minimised shows a
// keypad when it comes back, which only the passcode, a fingerprint or a
// fresh sign-in of the account's own user removes. It is also up at every
// start with a passcode, and stays up (with the keyring notice instead of the
// keypad) while the stored accounts or the passcode cannot be read.
//
// The window's state arrives as inactive (focus lost), hidden (hidden or
// minimised) and resumed (in view with the focus); the view runs the
// animations and says when the blur's reversal and the dismissal ended.
// While a passcode is set the lock takes over AppAwakeEvent: it is sent once,
// after the keypad let the user in, and never while the keypad is up.
class PasscodeEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up makes the one lock of the application")
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool blurOnly READ blurOnly NOTIFY changed)
    Q_PROPERTY(bool dismissing READ dismissing NOTIFY changed)
    Q_PROPERTY(bool wasHidden READ wasHidden NOTIFY changed)
    Q_PROPERTY(bool biometricPrompted READ biometricPrompted NOTIFY changed)
    Q_PROPERTY(bool biometricAllowed READ biometricAllowed NOTIFY changed)
    Q_PROPERTY(tavlo::BiometricKind::Kind biometricType READ biometricType NOTIFY changed)
    // Whether a passcode is set, as last read.
    Q_PROPERTY(bool hasPasscode READ hasPasscode NOTIFY changed)
    // The stored accounts or the passcode cannot be read: why (the keyring
    // notice shows it); empty otherwise.
    Q_PROPERTY(QString storeFailure READ storeFailure NOTIFY changed)
    Q_PROPERTY(bool keyringLocked READ keyringLocked NOTIFY changed)
    // The keypad's sheet while the keypad shows; null otherwise.
    Q_PROPERTY(tavlo::PasscodeSheetModel* keypad READ keypad NOTIFY changed)
    // A passcode sheet shown from the settings; null while none shows.
    Q_PROPERTY(tavlo::PasscodeSheetModel* settingSheet READ settingSheet NOTIFY settingSheetChanged)

public:
    enum class Phase { Open, Checking, Blurred, Keypad, Dismissing, StoreUnreadable };
    Q_ENUM(Phase)

    struct Services {
        PasscodeCheck& check;
        AccountCubit& accounts;
        BiometricAuth& biometric;
        Preferences& preferences;
        AwakeGate& awake;
    };

    explicit PasscodeEntry(Services services, QObject* parent = nullptr);
    ~PasscodeEntry() override;

    // What the lock was made with, for the settings' passcode row.
    const Services& services() const { return m_services; }

    // Follows the account holder: once its accounts are read, the passcode
    // is read and the lock opens or shows its keypad; until then everything
    // is covered. A read that finds no accounts removes the passcode.
    void start();

    bool locked() const { return m_locked; }
    bool blurOnly() const { return m_blurOnly; }
    bool dismissing() const { return m_dismissing; }
    bool wasHidden() const { return m_wasHidden; }
    bool biometricPrompted() const { return m_biometricPrompted; }
    bool biometricAllowed() const { return m_biometricAllowed; }
    BiometricKind::Kind biometricType() const { return m_biometricType; }
    bool hasPasscode() const { return m_passcodeSet; }
    QString storeFailure() const { return m_storeFailure; }
    bool keyringLocked() const { return m_keyringLocked; }
    PasscodeSheetModel* keypad() const { return m_keypad; }
    PasscodeSheetModel* settingSheet() const { return m_settingSheet; }
    Phase phase() const;

    // The window's state.
    Q_INVOKABLE void inactive();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void resumed();
    // The view's animations ended.
    Q_INVOKABLE void blurReversalFinished();
    Q_INVOKABLE void dismissFinished();

    Q_INVOKABLE void authenticateWithBiometric();
    // The keyring notice's two ways on.
    Q_INVOKABLE void unlockKeyring();
    Q_INVOKABLE void retryStore();

    // The sheets of the settings. Each closes once it is done, and then
    // runs what the settings gave it: onCreated once a new passcode is
    // stored; onCorrect after the right passcode, onReset after a sign-in
    // removed it.
    Q_INVOKABLE tavlo::PasscodeSheetModel* passcodeCreateSheet();
    Q_INVOKABLE tavlo::PasscodeSheetModel* passcodeVerifySheet();
    PasscodeSheetModel* passcodeCreateSheet(std::function<void()> onCreated);
    PasscodeSheetModel* passcodeVerifySheet(std::function<void()> onCorrect, std::function<void()> onReset);
    // Shows a passcode sheet from the settings and takes it over; nothing
    // (the sheet goes) while one is showing.
    Q_INVOKABLE void showPasscodeSheet(tavlo::PasscodeSheetModel* sheet);
    Q_INVOKABLE void closeSettingSheet();

signals:
    void changed();
    void settingSheetChanged();
    // For the view's animations.
    void blurStarted();
    void blurReversalStarted();
    // Blur and keypad shown at once, without animation.
    void shownAtOnce();
    void revealStarted();
    void dismissStarted();

private:
    void followAccounts(const AccountState& state);
    QCoro::Task<> initPasscodeState(bool noAccounts);
    QCoro::Task<> refreshBiometricInfo();
    QCoro::Task<> promptBiometricOnce();
    QCoro::Task<> authenticate();
    void onUnlock();
    void showKeypad();
    // The keypad's biometric key follows what the machine offers.
    void offerBiometricOnKeypad();
    void dropKeypad();
    void raiseForStore(const QString& why, bool keyringLocked);
    // Closes the settings' sheet, then runs then (when given).
    std::function<void()> closingThen(std::function<void()> then);
    // Whether an announced AppAwakeEvent is left to the lock now.
    bool takesOverAwake() const;

    Services m_services;
    PasscodeSheets m_sheets;
    bool m_locked = true;
    bool m_checking = true;
    bool m_initRunning = false;
    bool m_passcodeSet = false;
    bool m_blurOnly = false;
    bool m_blurReversing = false;
    bool m_dismissing = false;
    bool m_wasHidden = false;
    bool m_biometricPrompted = false;
    // An announcement was taken over and not yet sent.
    bool m_awakePending = false;
    bool m_biometricAllowed = false;
    BiometricKind::Kind m_biometricType = BiometricKind::Kind::None;
    QString m_storeFailure;
    bool m_keyringLocked = false;
    PasscodeSheetModel* m_keypad = nullptr;
    QPointer<PasscodeSheetModel> m_settingSheet;
    // Declared after the sheets, so they go first when the lock goes.
    RetiredObject m_retiredKeypad;
    RetiredObject m_retiredSettingSheet;
};

} // namespace tavlo
