/*
 * Builds four passcode sheets over a PasscodeCheck and PasscodeSheets made from the running app's
 * secret items, preferences and accounts. makeSheets parents every sheet to a fresh owner object,
 * so all four sheets live and die together. On each language change the old owner is released and
 * deleted later, new sheets with texts in the new language are made, and sheetsChanged is emitted.
 */
#include "SampleLock.h"

#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "core/util/Clock.h"
#include "shell/startup/AppServices.h"

namespace tavlo::samples {

SampleLock::SampleLock(QObject* parent)
    : QObject(parent)
    , m_check(std::make_unique<PasscodeCheck>(
          AppServices::running()->secretItems(), AppServices::running()->preferences(), Clock::system()))
    , m_sheets(std::make_unique<PasscodeSheets>(*m_check, &AppServices::running()->accounts()))
{
    makeSheets();
    // release() hands the old owner to deleteLater. Without it, the assignment in makeSheets would
    // delete the old sheets at once.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this, [this] {
        // The pages let go of the old sheets before they go.
        m_owner.release()->deleteLater();
        makeSheets();
        emit sheetsChanged();
    });
}

void SampleLock::makeSheets()
{
    using namespace std::chrono_literals;
    m_owner = std::make_unique<QObject>();
    QObject* owner = m_owner.get();
    const auto nothing = [] {};
    const PasscodeSheets::VerifyOptions lock {
        .biometricType = BiometricKind::Kind::Fingerprint,
        .onBiometricAuthentication = nothing,
        .title = AppTexts::lockUnlockTitle(),
        .transparent = true,
    };
    // Both lock sheets share the same options and differ only in the error text: a wrong passcode,
    // or a five-minute wait.
    m_wrongPasscode = m_sheets->passcodeVerifySheet(nothing, nothing, lock, owner);
    m_wrongPasscode->showError(AppTexts::commonWrongPasscode());
    m_waiting = m_sheets->passcodeVerifySheet(nothing, nothing, lock, owner);
    m_waiting->showError(PasscodeSheets::waitText(5min));
    m_create = m_sheets->passcodeCreateSheet(nothing, owner);
    // Two digits are pressed so the create sheet shows a passcode partly entered.
    m_create->pressDigit(2);
    m_create->pressDigit(5);
    // The verify sheet uses default options apart from canDismiss.
    m_verify = m_sheets->passcodeVerifySheet(nothing, nothing, {.canDismiss = true}, owner);
}

SampleLock::~SampleLock() = default;

} // namespace tavlo::samples
