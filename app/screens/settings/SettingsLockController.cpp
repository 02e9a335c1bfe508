/*
 * Keeps the settings' passcode row in step with the lock. refresh() reads whether a passcode
 * exists and which biometric kinds are usable, caches them with the stored biometric preference,
 * and emits authChanged, which also drives the subtitle and switch texts. Create, change and clear
 * open the lock's sheets and, on success, start a new read and show a success snackbar. Callbacks
 * hold a QPointer to the controller, since a sheet or an await may finish after it is gone.
 */
#include "screens/settings/SettingsLockController.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/store/Preferences.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/lock/BiometricAuth.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/router/PageContext.h"

#include <QPointer>

namespace tavlo {

SettingsLockController::SettingsLockController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    // The texts are made here, in the language of the moment.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this,
        &SettingsLockController::authChanged);
    // Only starts the first read; until it completes every flag is false and the kind is None, so
    // the subtitle reads as no passcode.
    updateAuthUI();
}

SettingsLockController* SettingsLockController::fromContext(const PageContext& context, QObject* parent)
{
    // Null without a lock; otherwise the check, biometric and preference services are the ones the
    // lock itself uses, so both see the same state.
    if (!context.lock)
        return nullptr;
    const PasscodeEntry::Services& lock = context.lock->services();
    return new SettingsLockController(Services {.lock = *context.lock,
                                          .check = lock.check,
                                          .biometric = lock.biometric,
                                          .preferences = lock.preferences},
        parent);
}

QString SettingsLockController::biometricName(BiometricKind::Kind kind)
{
    switch (kind) {
    case BiometricKind::Kind::Face:
        return AppTexts::passcodeLockFace();
    case BiometricKind::Kind::Fingerprint:
        return AppTexts::passcodeLockFingerprint();
    case BiometricKind::Kind::None:
    case BiometricKind::Kind::Weak:
    case BiometricKind::Kind::Other:
        break;
    }
    // None, Weak and Other all get the generic name.
    return AppTexts::passcodeLockBiometric();
}

QString SettingsLockController::subtitleFor(
    bool hasPasscode, bool biometricAvailable, bool biometricEnabled, BiometricKind::Kind kind)
{
    // No passcode outranks everything, then an enabled biometric, then one available but off, else
    // unavailable; e.g. (true, true, false, Face) gives the "off" text with the face name.
    if (!hasPasscode)
        return AppTexts::passcodeLockNone();
    const QString name = biometricName(kind);
    if (biometricEnabled)
        return AppTexts::passcodeLockBiometricOn(name);
    if (biometricAvailable)
        return AppTexts::passcodeLockBiometricOff(name);
    return AppTexts::passcodeLockBiometricUnavailable(name);
}

QString SettingsLockController::subtitle() const
{
    return subtitleFor(m_hasPasscode, m_biometricAvailable, m_biometricEnabled, m_biometricKind);
}

QString SettingsLockController::biometricSwitchText() const
{
    return AppTexts::passcodeLockRecognition(biometricName(m_biometricKind));
}

void SettingsLockController::updateAuthUI()
{
    detach(refresh(), this, [](const Failure& failure) {
        logger().warning(QStringLiteral("the lock state cannot be read"), failure);
    });
}

QCoro::Task<> SettingsLockController::refresh()
{
    const QPointer<SettingsLockController> alive(this);
    PasscodeCheck* check = &m_services.check;
    const auto readPasscode = [check] { return check->hasPasscode(); };
    // A failed read comes back as a failed Outcome rather than a throw; it is logged below and the
    // row shows no passcode.
    const Outcome<bool> passcode = co_await checkpointAsync(readPasscode);
    // Each await can outlive the controller, so the guard is checked after each before any member
    // is touched.
    if (!alive)
        co_return;
    const QList<BiometricKind::Kind> kinds = co_await m_services.biometric.usableKinds();
    if (!alive)
        co_return;
    if (!passcode)
        logger().error(QStringLiteral("the passcode cannot be read"), passcode.failure());
    m_hasPasscode = passcode && passcode.value();
    m_biometricAvailable = !kinds.isEmpty();
    // The stored preference counts only while some kind is usable, so a preference left on with
    // nothing enrolled reads as off.
    m_biometricEnabled = m_biometricAvailable && m_services.preferences.biometric();
    // The first usable kind names the biometric; an empty list gives None.
    m_biometricKind = kinds.value(0, BiometricKind::Kind::None);
    emit authChanged();
}

void SettingsLockController::createPasscode()
{
    const QPointer<SettingsLockController> self(this);
    // The callback captures only the QPointer, so a sheet finishing after the controller is
    // destroyed does nothing.
    m_services.lock.showPasscodeSheet(m_services.lock.passcodeCreateSheet([self] {
        if (self)
            self->passcodeChanged(AppTexts::passcodeLockSet());
    }));
}

void SettingsLockController::changePasscode()
{
    const QPointer<SettingsLockController> self(this);
    PasscodeEntry* lock = &m_services.lock;
    // Runs after the current passcode is verified and opens the create sheet, whose own callback
    // checks the pointer again since it runs later still.
    const auto onCorrect = [self, lock] {
        lock->showPasscodeSheet(lock->passcodeCreateSheet([self] {
            if (self)
                self->passcodeChanged(AppTexts::passcodeLockUpdated());
        }));
    };
    // A reset from the verify sheet is reported with the same text as a removed passcode.
    const auto onReset = [self] {
        if (self)
            self->passcodeChanged(AppTexts::passcodeLockReset());
    };
    lock->showPasscodeSheet(lock->passcodeVerifySheet(onCorrect, onReset));
}

void SettingsLockController::clearPasscode()
{
    const QPointer<SettingsLockController> self(this);
    const auto onCorrect = [self] {
        // removePasscode is detached: failures it throws are only logged, while a failed Outcome
        // inside it also reaches the user.
        if (self)
            detach(self->removePasscode(), self, [](const Failure& failure) {
                logger().error(QStringLiteral("the passcode cannot be removed"), failure);
            });
    };
    const auto onReset = [self] {
        if (self)
            self->passcodeChanged(AppTexts::passcodeLockReset());
    };
    m_services.lock.showPasscodeSheet(m_services.lock.passcodeVerifySheet(onCorrect, onReset));
}

QCoro::Task<> SettingsLockController::removePasscode()
{
    const QPointer<SettingsLockController> alive(this);
    PasscodeCheck* check = &m_services.check;
    // Fingerprint unlocking goes with the passcode.
    const auto remove = [check] { return check->remove(); };
    const Outcome<void> removed = co_await checkpointAsync(remove);
    if (!alive)
        co_return;
    // The state is read again so the row matches what is still stored, and the failure's message
    // is shown as an error.
    if (!removed) {
        logger().error(QStringLiteral("the passcode cannot be removed"), removed.failure());
        emit snackBarShown(removed.failure().message, SnackBarContentType::Error);
        updateAuthUI();
        co_return;
    }
    passcodeChanged(AppTexts::passcodeLockReset());
}

void SettingsLockController::setBiometricEnabled(bool enabled)
{
    // A setting that cannot be stored must not throw into the menu.
    try {
        m_services.preferences.setBiometric(enabled);
    } catch (...) {
        const Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("fingerprint unlocking cannot be stored"), failure);
        emit snackBarShown(failure.message, SnackBarContentType::Error);
    }
    // Read again either way, so after a failed write the switch goes back to the stored value, and
    // it stays off while no kind is usable.
    updateAuthUI();
}

void SettingsLockController::passcodeChanged(const QString& notice)
{
    // The read is only started, so the snackbar appears before the new state arrives.
    updateAuthUI();
    emit snackBarShown(notice, SnackBarContentType::Success);
}

} // namespace tavlo
