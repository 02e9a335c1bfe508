/*
 * Drives the lock's sign-in-again form. pick chooses an account from the list copied at
 * construction, and signIn checks name and password through AccountCubit. Only a profile whose
 * uniqueId equals the picked account's removes the passcode through PasscodeCheck and then calls
 * onReset. busy blocks pick, unpick and signIn while a check runs, and errorText is cleared by
 * each new pick or attempt.
 */
#include "shell/lock/LockSignIn.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/OverwrittenText.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/lock/PasscodeCheck.h"

#include <QPointer>

namespace tavlo {

LockSignIn::LockSignIn(
    AccountCubit& accounts, PasscodeCheck& check, std::function<void()> onReset, QObject* parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_check(check)
    , m_onReset(std::move(onReset))
    , m_list(accounts.state().accounts)
{
}

void LockSignIn::pick(int index)
{
    // Out-of-range indexes are ignored: with three accounts, pick(3) does nothing.
    if (m_busy || index < 0 || index >= m_list.size())
        return;
    m_picked = m_list.at(index);
    fail({});
    emit pickedChanged();
}

void LockSignIn::unpick()
{
    if (m_busy || !m_picked)
        return;
    m_picked.reset();
    fail({});
    emit pickedChanged();
}

bool LockSignIn::canSubmit(const QString& userName, const QString& password)
{
    // Whitespace alone does not count, and signIn passes on the trimmed values.
    return !userName.trimmed().isEmpty() && !password.trimmed().isEmpty();
}

void LockSignIn::signIn(const QString& userName, const QString& password)
{
    if (m_busy || !m_picked || !canSubmit(userName, password))
        return;
    fail({});
    setBusy(true);
    // run takes the picked account by value; the callback given to detach clears busy and shows
    // the failure's message.
    detach(run(userName.trimmed(), password.trimmed(), *m_picked), this, [this](const Failure& failure) {
        setBusy(false);
        fail(failure.message);
    });
}

QCoro::Task<> LockSignIn::run(QString userName, QString password, UserAccount picked)
{
    // The form may go while the account check is awaited; alive then reads null and nothing more
    // is touched.
    const QPointer<LockSignIn> alive(this);
    const Outcome<UserProfile> profile = co_await m_accounts.confirmAppLogin(userName, password);
    // The password copy is overwritten before any of the returns below.
    overwriteText(password);
    if (!alive)
        co_return;
    if (!profile) {
        logger().error(QStringLiteral("lock sign-in error"), profile.failure());
        setBusy(false);
        fail(profile.failure().message);
        co_return;
    }
    // Anyone may own a Fanfou account: only the picked account's own user
    // may reset the passcode.
    if (profile.value().uniqueId != picked.uniqueId) {
        logger().warning(QStringLiteral("lock sign-in by another account than the one picked"));
        setBusy(false);
        fail(AppTexts::lockOtherAccount());
        co_return;
    }
    // The passcode is removed only on this path, and onReset runs only if the form still exists
    // afterwards.
    co_await m_check.remove();
    if (!alive)
        co_return;
    setBusy(false);
    m_onReset();
}

void LockSignIn::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LockSignIn::fail(const QString& why)
{
    // A reason gets the generic failure text on the line above it; an empty reason clears the
    // error.
    const QString text = why.isEmpty() ? QString() : AppTexts::signInFailed() + u'\n' + why;
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace tavlo
