/*
 * Keeps the account list's badge set in step with two cubits and runs account deletion. Both
 * setAccounts and setActivity reconnect their cubit's stateChanged to updateBadges. updateBadges
 * rebuilds the badged ids from the current accounts, counters and the two flags, and signals only
 * on change. deleteAccount detaches a coroutine that deletes the account and then its counters and
 * drafts. That coroutine ends in accountDeleted or deletionFailed, and any failure thrown out of
 * it also goes to failDeletion.
 */
#include "screens/accounts/AccountListController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"

namespace tavlo {

namespace {

// Any one positive counter is enough. For example, 0 mentions, 2 direct messages and 0 friend
// requests still gives true.
bool hasUnread(const Notification& counters)
{
    return counters.mentions > 0 || counters.directMessages > 0 || counters.friendRequests > 0;
}

} // namespace

AccountListController::AccountListController(QObject* parent)
    : QObject(parent)
{
}

AccountListController::~AccountListController() = default;

void AccountListController::setAccounts(AccountCubit* accounts)
{
    // Setting the same cubit again does nothing and emits no signal.
    if (m_accounts == accounts)
        return;
    // Dropping the old connection keeps a replaced cubit's state changes from rebuilding the
    // badges.
    disconnect(m_accountsConnection);
    m_accounts = accounts;
    if (accounts)
        m_accountsConnection
            = connect(accounts, &AccountCubit::stateChanged, this, &AccountListController::updateBadges);
    emit accountsChanged();
    updateBadges();
}

void AccountListController::setActivity(AccountActivityCubit* activity)
{
    if (m_activity == activity)
        return;
    disconnect(m_activityConnection);
    m_activity = activity;
    if (activity)
        m_activityConnection = connect(
            activity, &AccountActivityCubit::stateChanged, this, &AccountListController::updateBadges);
    emit activityChanged();
    updateBadges();
}

void AccountListController::setShowNotificationBadge(bool show)
{
    if (m_showNotificationBadge == show)
        return;
    m_showNotificationBadge = show;
    // updateBadges signals only when the id list changes. The unconditional emit that follows is
    // still needed, because this property notifies through badgesChanged even when no row's badge
    // changes.
    updateBadges();
    emit badgesChanged();
}

void AccountListController::setMasked(bool masked)
{
    if (m_masked == masked)
        return;
    m_masked = masked;
    updateBadges();
    emit badgesChanged();
}

void AccountListController::updateBadges()
{
    QStringList badged;
    // Unless both cubits are set, badges are shown and the list is unmasked, the list stays empty
    // and every badge is cleared.
    if (m_accounts && m_activity && m_showNotificationBadge && !m_masked) {
        const auto& counters = m_activity->state().accountNotifications;
        for (const UserAccount& account : m_accounts->state().accounts) {
            // An account without a counter entry gets no badge, and badged ids keep the order of
            // the account list.
            const auto found = counters.constFind(account.uniqueId);
            if (found != counters.constEnd() && hasUnread(*found))
                badged << account.uniqueId;
        }
    }
    if (badged == m_badgedAccountIds)
        return;
    m_badgedAccountIds = badged;
    emit badgesChanged();
}

// Without an account cubit a tap does nothing and reports false.
bool AccountListController::pick(const QString& uniqueId)
{
    if (!m_accounts)
        return false;
    if (m_accounts->state().selectedAccountId() == uniqueId)
        return true;
    m_accounts->selectAccountWithId(uniqueId);
    return false;
}

QString AccountListController::deleteQuestion(const QString& screenName) const
{
    return AppTexts::accountsDeleteQuestion(screenName);
}

void AccountListController::deleteAccount(const QString& uniqueId)
{
    detach(deleteAccountAndData(uniqueId), this,
        [this](const Failure& failure) { failDeletion(failure); });
}

QCoro::Task<> AccountListController::deleteAccountAndData(QString uniqueId)
{
    // The controller may be destroyed while the deletion is awaited, so it is checked through this
    // guard afterwards.
    const QPointer<AccountListController> alive = this;
    if (!m_accounts)
        co_return;
    const std::optional<UserAccount> account = m_accounts->getAccountWithId(uniqueId);
    if (!account)
        co_return;
    co_await m_accounts->deleteAccount(*account);
    if (!alive || !m_accounts)
        co_return;
    // The list could not be saved: the account is still there.
    if (m_accounts->getAccountWithId(uniqueId)) {
        // Reports the cubit's own failure if it has one, otherwise a storage failure made here.
        failDeletion(m_accounts->state().failure.value_or(Failure::withMessage(Failure::Kind::Storage,
            AppTexts::errorStorage(), QStringLiteral("The deleted account is still in the list"))));
        co_return;
    }
    // Without the activity cubit, the counters and drafts are left in place and accountDeleted is
    // still emitted.
    if (m_activity) {
        m_activity->deleteAccountData(uniqueId);
        // A failure while deleting drafts ends in deletionFailed, even though the account itself
        // has already been removed.
        if (const std::optional<Failure> failure = m_activity->deleteAccountDrafts(uniqueId)) {
            logger().warning(QStringLiteral("deleteAccountDrafts error"), *failure);
            failDeletion(*failure);
            co_return;
        }
    }
    emit accountDeleted(AppTexts::accountsDeleted(account->profile.screenName));
}

void AccountListController::failDeletion(const Failure& failure)
{
    emit deletionFailed(FailureNotice::decide(failure,
        {.origin = FailureSituation::Origin::Action,
            .showsContent = true,
            .title = AppTexts::accountsDeleteFailed()}));
}

SwipeRelease::Outcome AccountListController::releaseAt(double swipeFraction)
{
    return SwipeRelease::at(swipeFraction, 0, kDeleteSwipe);
}

} // namespace tavlo
