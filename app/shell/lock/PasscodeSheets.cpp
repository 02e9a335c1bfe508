/*
 * Builds the two passcode sheet models and the validators that answer their entries. The verify
 * sheet asks the PasscodeCheck for a verdict and turns it into an acceptance or an error text. The
 * create sheet keeps the first entry in a shared Creation and stores the passcode only once a
 * second entry matches it. Both validators hold a pointer to the check this object refers to, so
 * that check must outlive every sheet made here.
 */
#include "shell/lock/PasscodeSheets.h"

#include "core/l10n/AppTexts.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/lock/LockSignIn.h"
#include "shell/lock/PasscodeSheetModel.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace tavlo {

namespace {

using namespace std::chrono_literals;

QCoro::Task<std::optional<QString>> verifyEntry(
    PasscodeCheck* check, std::function<void()> onCorrect, QString entered)
{
    const PasscodeCheck::Verdict verdict = co_await check->verify(std::move(entered));
    switch (verdict.result) {
    case PasscodeCheck::Result::Accepted:
        // onCorrect runs before the sheet learns the entry was accepted.
        onCorrect();
        co_return std::nullopt;
    case PasscodeCheck::Result::Waiting:
        co_return PasscodeSheets::waitText(verdict.wait);
    case PasscodeCheck::Result::Wrong:
        break;
    }
    // A Wrong verdict that also carries a wait shows the wait instead of the plain wrong-passcode
    // text.
    if (verdict.wait > 0ms)
        co_return PasscodeSheets::waitText(verdict.wait);
    co_return AppTexts::commonWrongPasscode();
}

// The two steps of a new passcode: the first entry is kept until the
// second one matches it or not.
struct Creation {
    PasscodeCheck* check;
    std::function<void()> onCreated;
    QPointer<PasscodeSheetModel> sheet;
    std::optional<QString> first;
};

QCoro::Task<std::optional<QString>> createEntry(std::shared_ptr<Creation> creation, QString entered)
{
    // First step: keep the entry and accept it, so the sheet clears its digits and asks again
    // under the repeat title.
    if (!creation->first) {
        creation->first = std::move(entered);
        if (creation->sheet)
            creation->sheet->startOver(AppTexts::lockRepeatTitle());
        co_return std::nullopt;
    }
    // The first entry is taken out before comparing, so a mismatch or a failed save starts over
    // from the first step with the create title back.
    const QString first = *std::exchange(creation->first, std::nullopt);
    if (creation->sheet)
        creation->sheet->setTitle(AppTexts::lockCreateTitle());
    if (first != entered)
        co_return AppTexts::lockPasscodesDiffer();
    // A throwing create becomes a save error text instead of escaping to the sheet.
    try {
        co_await creation->check->create(std::move(entered));
    } catch (...) {
        co_return AppTexts::lockSaveFailed();
    }
    creation->onCreated();
    co_return std::nullopt;
}

} // namespace

PasscodeSheets::PasscodeSheets(PasscodeCheck& check, AccountCubit* accounts)
    : m_check(check)
    , m_accounts(accounts)
{
}

PasscodeSheetModel* PasscodeSheets::passcodeVerifySheet(std::function<void()> onCorrect,
    std::function<void()> onReset, VerifyOptions options, QObject* parent) const
{
    PasscodeCheck* check = &m_check;
    AccountCubit* accounts = m_accounts;
    std::function<LockSignIn*(QObject*)> signInAgain;
    if (accounts)
        signInAgain = [check, accounts, onReset](
                          QObject* owner) { return new LockSignIn(*accounts, *check, onReset, owner); };
    PasscodeSheetModel::Options sheet {
        .title = options.title.isEmpty() ? AppTexts::lockVerifyTitle() : options.title,
        .canDismiss = options.canDismiss,
        .transparent = options.transparent,
        .signInAgain = std::move(signInAgain),
        .biometricType = options.biometricType,
        .onBiometricAuthentication = std::move(options.onBiometricAuthentication),
    };
    auto validator = [check, onCorrect = std::move(onCorrect)](
                         QString entered) { return verifyEntry(check, onCorrect, entered); };
    return new PasscodeSheetModel(std::move(sheet), std::move(validator), parent);
}

PasscodeSheetModel* PasscodeSheets::passcodeCreateSheet(
    std::function<void()> onCreated, QObject* parent) const
{
    // The sheet pointer is filled once the model exists; as a QPointer it turns null if the model
    // is destroyed while a create is awaited.
    auto creation = std::make_shared<Creation>(Creation {&m_check, std::move(onCreated), {}, {}});
    PasscodeSheetModel::Options sheet {.title = AppTexts::lockCreateTitle(), .canDismiss = true};
    auto validator = [creation](QString entered) { return createEntry(creation, entered); };
    auto* model = new PasscodeSheetModel(std::move(sheet), std::move(validator), parent);
    creation->sheet = model;
    return model;
}

QString PasscodeSheets::waitText(std::chrono::milliseconds wait)
{
    // Seconds round up, so 1500 ms shows 2 seconds; 60 s and more shows minutes, also rounded up:
    // 61 s gives (61 + 59) / 60 = 2 minutes, exactly 60 s gives 1.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    const QString left = seconds < 60 ? AppTexts::lockWaitSeconds(int(seconds))
                                      : AppTexts::lockWaitMinutes(int((seconds + 59) / 60));
    return AppTexts::lockWait(left);
}

} // namespace tavlo
