#pragma once

#include "shell/lock/BiometricKind.h"
#include "shell/lock/LockSignIn.h"
#include "shell/lock/RetiredObject.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

// What a passcode keypad shows and does: up to four digits (never shown,
// only counted), the last error, and the answer of its validator to each
// completed entry. It does not know what the passcode is for. While the
// validator runs every press is ignored; a wrong entry clears the digits
// and asks the view to shake; the error stays until the next digit.
class PasscodeSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the passcode sheets' factories")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(int digitCount READ digitCount NOTIFY digitCountChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool isVerifying READ isVerifying NOTIFY isVerifyingChanged)
    Q_PROPERTY(bool canDismiss READ canDismiss CONSTANT)
    Q_PROPERTY(bool transparent READ transparent CONSTANT)
    Q_PROPERTY(bool canSignInAgain READ canSignInAgain CONSTANT)
    Q_PROPERTY(bool hasBiometric READ hasBiometric NOTIFY biometricChanged)
    Q_PROPERTY(tavlo::BiometricKind::Kind biometricType READ biometricType NOTIFY biometricChanged)
    // The sign-in that resets the passcode, while the user goes through it.
    Q_PROPERTY(tavlo::LockSignIn* signIn READ signIn NOTIFY signInChanged)

public:
    static constexpr int kDigits = 4;

    // Answers a completed entry: an error text, or none to accept it. It
    // may throw; the sheet then shows that the entry could not be checked.
    using Validator = std::function<QCoro::Task<std::optional<QString>>(QString)>;

    struct Options {
        QString title {};
        bool canDismiss = false;
        bool transparent = false;
        // Makes the sign-in that resets the passcode; none offers no such way.
        std::function<LockSignIn*(QObject* parent)> signInAgain {};
        BiometricKind::Kind biometricType = BiometricKind::Kind::None;
        // None offers no biometric key.
        std::function<void()> onBiometricAuthentication {};
    };

    PasscodeSheetModel(Options options, Validator validator, QObject* parent = nullptr);
    ~PasscodeSheetModel() override;

    QString title() const { return m_options.title; }
    void setTitle(const QString& title);
    int digitCount() const { return int(m_pin.size()); }
    QString errorText() const { return m_errorText; }
    bool isVerifying() const { return m_isVerifying; }
    bool canDismiss() const { return m_options.canDismiss; }
    bool transparent() const { return m_options.transparent; }
    bool canSignInAgain() const { return bool(m_options.signInAgain); }
    bool hasBiometric() const { return bool(m_options.onBiometricAuthentication); }
    BiometricKind::Kind biometricType() const { return m_options.biometricType; }
    LockSignIn* signIn() const { return m_signIn; }
    // The biometric key as what the machine offers changes; no action
    // takes the key away.
    void setBiometric(BiometricKind::Kind type, std::function<void()> action);

    // A digit key, 0 to 9.
    Q_INVOKABLE void pressDigit(int digit);
    Q_INVOKABLE void pressBackspace();
    // Starts the sign-in that resets the passcode, when the sheet offers one.
    Q_INVOKABLE void signInAgain();
    Q_INVOKABLE void endSignIn();
    Q_INVOKABLE void authenticateWithBiometric();
    // The user closed a sheet that may be closed.
    Q_INVOKABLE void dismiss();
    // Shows an error as a wrong entry does, without an entry.
    void showError(const QString& text);
    // The next step of a sheet: a new title and no digits, without an error.
    void startOver(const QString& title);

    // How much the keypad shrinks to fit a height: height / 540, kept
    // within 0.5 to 1.
    Q_INVOKABLE static double layoutScale(double height);

signals:
    void titleChanged();
    void digitCountChanged();
    void errorTextChanged();
    void isVerifyingChanged();
    void signInChanged();
    void biometricChanged();
    // A wrong entry: the dots shake.
    void shakeRequested();
    void dismissed();

private:
    QCoro::Task<> complete(QString pin);
    void setVerifying(bool verifying);
    void setErrorText(const QString& text);

    Options m_options;
    Validator m_validator;
    QString m_pin;
    QString m_errorText;
    bool m_isVerifying = false;
    LockSignIn* m_signIn = nullptr;
    RetiredObject m_retiredSignIn;
};

} // namespace tavlo
