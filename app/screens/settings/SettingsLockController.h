#pragma once

#include "shell/lock/BiometricKind.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class BiometricAuth;
class PasscodeCheck;
class PasscodeEntry;
class Preferences;
struct PageContext;

// The settings' passcode row: whether a passcode is set and what the
// machine offers for unlocking with a fingerprint, and the three ways to
// create, change and clear the passcode through the lock's sheets.
class SettingsLockController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings page's factory")
    Q_PROPERTY(bool hasPasscode READ hasPasscode NOTIFY authChanged)
    Q_PROPERTY(bool biometricAvailable READ biometricAvailable NOTIFY authChanged)
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY authChanged)
    Q_PROPERTY(tavlo::BiometricKind::Kind biometricKind READ biometricKind NOTIFY authChanged)
    // The row's subtitle for what was last read.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY authChanged)
    // The menu's switch item: the biometric kind's name and " recognition".
    Q_PROPERTY(QString biometricSwitchText READ biometricSwitchText NOTIFY authChanged)

public:
    struct Services {
        PasscodeEntry& lock;
        PasscodeCheck& check;
        BiometricAuth& biometric;
        Preferences& preferences;
    };

    // Reads the lock's state at once.
    explicit SettingsLockController(Services services, QObject* parent = nullptr);
    // Over the page's lock; null where no lock runs.
    static SettingsLockController* fromContext(const PageContext& context, QObject* parent);

    bool hasPasscode() const { return m_hasPasscode; }
    bool biometricAvailable() const { return m_biometricAvailable; }
    bool biometricEnabled() const { return m_biometricEnabled; }
    BiometricKind::Kind biometricKind() const { return m_biometricKind; }
    QString subtitle() const;
    QString biometricSwitchText() const;

    // "Face", "Fingerprint", or "Biometric" for any other kind.
    static QString biometricName(BiometricKind::Kind kind);
    static QString subtitleFor(
        bool hasPasscode, bool biometricAvailable, bool biometricEnabled, BiometricKind::Kind kind);

    // Reads the passcode, the biometric setting and what the machine has
    // enrolled again.
    Q_INVOKABLE void updateAuthUI();
    QCoro::Task<> refresh();
    Q_INVOKABLE void createPasscode();
    // After the current passcode, a new one.
    Q_INVOKABLE void changePasscode();
    // After the current passcode, removes it and turns fingerprint unlocking off.
    Q_INVOKABLE void clearPasscode();
    Q_INVOKABLE void setBiometricEnabled(bool enabled);

signals:
    void authChanged();
    void snackBarShown(const QString& title, tavlo::SnackBarContentType::Type contentType);

private:
    // Reads the state again, then says so.
    void passcodeChanged(const QString& notice);
    QCoro::Task<> removePasscode();

    Services m_services;
    bool m_hasPasscode = false;
    bool m_biometricAvailable = false;
    bool m_biometricEnabled = false;
    BiometricKind::Kind m_biometricKind = BiometricKind::Kind::None;
};

} // namespace tavlo
