/*
 * Keeps the lock's state as flags that phase reads in a fixed order. The flags move on three
 * inputs: the account state from AccountCubit, the window's stand through inactive, hidden and
 * resumed, and the view's end-of-animation calls. start connects the account and passcode signals,
 * and the first readable account state runs initPasscodeState. That read either opens the lock or
 * shows the keypad and offers biometrics once; the keypad unlocks through onUnlock, and
 * dismissFinished opens the lock. Awake announcements are held through the AwakeGate holder while
 * takesOverAwake holds, and are fired once the lock opens.
 */
#include "shell/lock/PasscodeEntry.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/awake/AwakeGate.h"
#include "shell/lock/BiometricAuth.h"
#include "shell/lock/PasscodeSheetModel.h"

#include <utility>

namespace tavlo {

PasscodeEntry::PasscodeEntry(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_sheets(services.check, &services.accounts)
{
    // Returning true keeps the announcement here and marks it pending, to be fired from
    // dismissFinished or blurReversalFinished.
    m_services.awake.setHolder([this] {
        if (!takesOverAwake())
            return false;
        m_awakePending = true;
        return true;
    });
}

PasscodeEntry::~PasscodeEntry()
{
    // The holder captures this, so it is cleared before the lock goes.
    m_services.awake.setHolder({});
}

PasscodeEntry::Phase PasscodeEntry::phase() const
{
    // Precedence: a store failure outranks a running check, which outranks a dismissal; locked,
    // with a store failure and dismissing, reads StoreUnreadable.
    if (!m_locked)
        return Phase::Open;
    if (!m_storeFailure.isEmpty())
        return Phase::StoreUnreadable;
    if (m_checking)
        return Phase::Checking;
    if (m_dismissing)
        return Phase::Dismissing;
    return m_blurOnly ? Phase::Blurred : Phase::Keypad;
}

void PasscodeEntry::start()
{
    connect(&m_services.accounts, &AccountCubit::stateChanged, this,
        [this] { followAccounts(m_services.accounts.state()); });
    connect(&m_services.check, &PasscodeCheck::passcodeChanged, this, [this](bool set) {
        m_passcodeSet = set;
        emit changed();
    });
    // Reads the current state at once as well, in case the account holder is already initialized.
    followAccounts(m_services.accounts.state());
}

void PasscodeEntry::followAccounts(const AccountState& state)
{
    if (!state.initialized)
        return;
    if (state.listFailure) {
        raiseForStore(state.listFailure->message, state.keyringLocked());
        return;
    }
    const bool noAccounts = state.accounts.isEmpty();
    // While the first read is pending or a store failure is up, any readable account state reruns
    // the passcode read; m_initRunning keeps two reads from overlapping.
    if (m_checking || !m_storeFailure.isEmpty()) {
        if (!m_initRunning)
            detach(initPasscodeState(noAccounts));
        return;
    }
    // A passcode never outlives the last account.
    if (noAccounts && m_passcodeSet)
        detach(m_services.check.remove());
}

QCoro::Task<> PasscodeEntry::initPasscodeState(bool noAccounts)
{
    const QPointer<PasscodeEntry> alive(this);
    m_initRunning = true;
    const auto read = [this, noAccounts]() -> QCoro::Task<bool> {
        // Only a list read that found no accounts removes the passcode.
        if (noAccounts) {
            const bool set = co_await m_services.check.hasPasscode();
            if (set)
                co_await m_services.check.remove();
        }
        co_return co_await m_services.check.hasPasscode();
    };
    // The read's result or failure comes back as an Outcome; a failure keeps the lock up behind
    // the store notice.
    const Outcome<bool> passcode = co_await checkpointAsync(read);
    if (!alive)
        co_return;
    // Reset only after the alive check, since a destroyed lock has no flag to reset.
    m_initRunning = false;
    if (!passcode) {
        logger().error(QStringLiteral("the passcode cannot be read"), passcode.failure());
        raiseForStore(passcode.failure().message, passcode.failure().kind == Failure::Kind::Locked);
        co_return;
    }
    m_passcodeSet = passcode.value();
    m_checking = false;
    m_storeFailure.clear();
    m_keyringLocked = false;
    // No passcode: the lock opens at once, without the keypad.
    if (!m_passcodeSet) {
        m_locked = false;
        m_blurOnly = false;
        emit changed();
        co_return;
    }
    m_blurOnly = false;
    showKeypad();
    emit changed();
    // The keypad appears without the reveal animation, since the lock covered everything from the
    // start.
    emit shownAtOnce();
    co_await promptBiometricOnce();
}

void PasscodeEntry::offerBiometricOnKeypad()
{
    if (!m_keypad)
        return;
    if (m_biometricAllowed)
        m_keypad->setBiometric(m_biometricType, [this] { authenticateWithBiometric(); });
    else
        m_keypad->setBiometric(BiometricKind::Kind::None, {});
}

void PasscodeEntry::raiseForStore(const QString& why, bool keyringLocked)
{
    m_locked = true;
    m_blurOnly = false;
    m_dismissing = false;
    m_blurReversing = false;
    // The notice always gets a text, and a non-empty storeFailure is what phase reads as
    // StoreUnreadable.
    m_storeFailure = why.isEmpty() ? AppTexts::lockKeyringNotice() : why;
    m_keyringLocked = keyringLocked;
    // With the keypad dropped, a biometric match that arrives later finds no keypad and does not
    // unlock.
    dropKeypad();
    emit changed();
    emit shownAtOnce();
}

QCoro::Task<> PasscodeEntry::refreshBiometricInfo()
{
    const QPointer<PasscodeEntry> alive(this);
    const QList<BiometricKind::Kind> kinds = co_await m_services.biometric.usableKinds();
    if (!alive)
        co_return;
    // Needs both the preference and at least one usable kind; the first kind picks the glyph, None
    // when the list is empty.
    m_biometricAllowed = m_services.preferences.biometric() && !kinds.isEmpty();
    m_biometricType = kinds.value(0, BiometricKind::Kind::None);
    offerBiometricOnKeypad();
    emit changed();
}

QCoro::Task<> PasscodeEntry::promptBiometricOnce()
{
    const QPointer<PasscodeEntry> alive(this);
    co_await refreshBiometricInfo();
    // Rechecked after the await, since the keypad may have gone or a dismissal begun meanwhile;
    // m_biometricPrompted allows one automatic prompt until the next inactive or hidden.
    if (!alive || !m_biometricAllowed || m_biometricPrompted || !m_keypad || m_dismissing)
        co_return;
    m_biometricPrompted = true;
    emit changed();
    co_await authenticate();
}

void PasscodeEntry::authenticateWithBiometric()
{
    detach(authenticate());
}

QCoro::Task<> PasscodeEntry::authenticate()
{
    const QPointer<PasscodeEntry> alive(this);
    const QString reason = AppTexts::lockUnlockTitle();
    const BiometricAuth::Result result = co_await m_services.biometric.authenticate(reason);
    // A match counts only while the keypad is still up.
    if (alive && result == BiometricAuth::Result::Matched && m_keypad)
        onUnlock();
}

void PasscodeEntry::onUnlock()
{
    // A second unlock, from the keypad or a biometric match, starts no second dismissal.
    if (m_dismissing || !m_locked)
        return;
    m_dismissing = true;
    emit changed();
    emit dismissStarted();
}

void PasscodeEntry::dismissFinished()
{
    if (!m_dismissing)
        return;
    m_dismissing = false;
    m_locked = false;
    m_blurOnly = false;
    dropKeypad();
    emit changed();
    // The gate fires on every finished dismissal; the pending mark is cleared first.
    m_awakePending = false;
    m_services.awake.fire();
}

void PasscodeEntry::showKeypad()
{
    if (m_keypad)
        return;
    PasscodeSheets::VerifyOptions options {
        .canDismiss = false,
        .title = AppTexts::lockUnlockTitle(),
        .transparent = true,
    };
    // A correct passcode and a sign-in reset unlock the same way.
    m_keypad = m_sheets.passcodeVerifySheet([this] { onUnlock(); }, [this] { onUnlock(); }, options, this);
    offerBiometricOnKeypad();
}

void PasscodeEntry::dropKeypad()
{
    if (!m_keypad)
        return;
    // The keypad property reads null from here on; the old sheet goes to m_retiredKeypad.
    m_retiredKeypad.retire(std::exchange(m_keypad, nullptr));
}

void PasscodeEntry::inactive()
{
    // The keypad already covers everything; the blur never goes over it.
    if (!m_passcodeSet || m_locked)
        return;
    // A fresh blur allows the automatic biometric prompt again on the next reveal.
    m_biometricPrompted = false;
    m_dismissing = false;
    m_blurOnly = true;
    m_locked = true;
    emit changed();
    emit blurStarted();
}

void PasscodeEntry::hidden()
{
    m_wasHidden = true;
    // A settings sheet does not survive the window being hidden.
    closeSettingSheet();
    // Hidden without losing the focus first: it comes back locked all the same.
    if (m_passcodeSet && !m_locked) {
        m_biometricPrompted = false;
        m_blurOnly = true;
        m_locked = true;
        emit changed();
        emit shownAtOnce();
    } else if (m_blurReversing) {
        // Hidden while the blur went: it stays, and the keypad shows on return.
        m_blurReversing = false;
        emit shownAtOnce();
    }
    // changed is emitted in every case, since m_wasHidden itself changed.
    emit changed();
}

void PasscodeEntry::resumed()
{
    if (!m_locked) {
        m_wasHidden = false;
        emit changed();
        return;
    }
    // While the passcode is still being read or the store is unreadable, coming back changes only
    // the hidden mark.
    if (m_checking || !m_storeFailure.isEmpty()) {
        m_wasHidden = false;
        emit changed();
        return;
    }
    // Focus lost and regained without a hide runs the blur's reversal, and blurReversalFinished
    // then opens the lock.
    if (!m_wasHidden && m_blurOnly) {
        // Only the focus went elsewhere: no passcode is asked.
        if (!m_blurReversing) {
            m_blurReversing = true;
            emit blurReversalStarted();
        }
        return;
    }
    m_wasHidden = false;
    if (m_blurOnly) {
        m_blurOnly = false;
        showKeypad();
        emit changed();
        emit revealStarted();
    }
    emit changed();
    // Runs on each return to a locked window with its keypad; promptBiometricOnce itself skips a
    // second prompt.
    detach(promptBiometricOnce());
}

void PasscodeEntry::blurReversalFinished()
{
    if (!m_blurReversing)
        return;
    m_blurReversing = false;
    // A hide during the reversal keeps the lock up, so the keypad shows when the window returns.
    if (!m_blurOnly || m_wasHidden || !m_locked)
        return;
    m_locked = false;
    m_blurOnly = false;
    emit changed();
    // The machine woke while the blur was up.
    if (std::exchange(m_awakePending, false))
        m_services.awake.fire();
}

bool PasscodeEntry::takesOverAwake() const
{
    // The lock keeps announcements while it covers the window, or while the window has been hidden
    // and not yet resumed.
    return m_passcodeSet && (m_locked || m_wasHidden);
}

void PasscodeEntry::unlockKeyring()
{
    detach(m_services.accounts.unlockKeyring());
}

void PasscodeEntry::retryStore()
{
    // A failed account list is retried through the account holder, whose next state reaches
    // followAccounts; otherwise only the passcode read is rerun.
    if (m_services.accounts.state().listFailure) {
        m_services.accounts.retryAccountList();
        return;
    }
    if (!m_initRunning)
        detach(initPasscodeState(m_services.accounts.state().accounts.isEmpty()));
}

PasscodeSheetModel* PasscodeEntry::passcodeCreateSheet()
{
    return passcodeCreateSheet({});
}

PasscodeSheetModel* PasscodeEntry::passcodeVerifySheet()
{
    return passcodeVerifySheet({}, {});
}

PasscodeSheetModel* PasscodeEntry::passcodeCreateSheet(std::function<void()> onCreated)
{
    PasscodeSheetModel* sheet = m_sheets.passcodeCreateSheet(closingThen(std::move(onCreated)), this);
    connect(sheet, &PasscodeSheetModel::dismissed, this, &PasscodeEntry::closeSettingSheet);
    return sheet;
}

PasscodeSheetModel* PasscodeEntry::passcodeVerifySheet(
    std::function<void()> onCorrect, std::function<void()> onReset)
{
    PasscodeSheets::VerifyOptions options {.canDismiss = true};
    PasscodeSheetModel* sheet = m_sheets.passcodeVerifySheet(
        closingThen(std::move(onCorrect)), closingThen(std::move(onReset)), options, this);
    connect(sheet, &PasscodeSheetModel::dismissed, this, &PasscodeEntry::closeSettingSheet);
    return sheet;
}

std::function<void()> PasscodeEntry::closingThen(std::function<void()> then)
{
    // The sheet is closed first, so the settings' callback runs with no sheet showing.
    return [this, then = std::move(then)] {
        closeSettingSheet();
        if (then)
            then();
    };
}

void PasscodeEntry::showPasscodeSheet(PasscodeSheetModel* sheet)
{
    if (!sheet)
        return;
    if (m_settingSheet) {
        // A second sheet while one shows is discarded, not queued.
        sheet->deleteLater();
        return;
    }
    // Reparented to the lock, which owns it from here.
    sheet->setParent(this);
    m_settingSheet = sheet;
    emit settingSheetChanged();
}

void PasscodeEntry::closeSettingSheet()
{
    if (!m_settingSheet)
        return;
    // m_settingSheet is a QPointer, so a sheet already deleted elsewhere reads as none and is not
    // retired.
    m_retiredSettingSheet.retire(m_settingSheet.data());
    m_settingSheet = nullptr;
    emit settingSheetChanged();
}

} // namespace tavlo
