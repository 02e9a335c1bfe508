#pragma once

#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/list/SwipeRelease.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// What the account list decides: which rows carry an unread badge, what a
// tap on a row does, how far a row is swiped to ask for its deletion, and
// deleting an account with everything kept for it.
class AccountListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    // The unread counters; without them no row has a badge and a deleted
    // account's counters and drafts stay.
    Q_PROPERTY(tavlo::AccountActivityCubit* activity READ activity WRITE setActivity NOTIFY activityChanged)
    Q_PROPERTY(bool showNotificationBadge READ showNotificationBadge WRITE setShowNotificationBadge NOTIFY
            badgesChanged)
    // A masked list shows no names, ids, sharp avatars or badges.
    Q_PROPERTY(bool masked READ masked WRITE setMasked NOTIFY badgesChanged)
    // The unique ids of the accounts whose rows carry a badge.
    Q_PROPERTY(QStringList badgedAccountIds READ badgedAccountIds NOTIFY badgesChanged)

public:
    // The share of the row's width a swipe passes, either way, to ask for
    // the deletion; a row has no action pane.
    static constexpr double kDeleteSwipe = 0.35;

    explicit AccountListController(QObject* parent = nullptr);
    ~AccountListController() override;

    AccountCubit* accounts() const { return m_accounts; }
    void setAccounts(AccountCubit* accounts);
    AccountActivityCubit* activity() const { return m_activity; }
    void setActivity(AccountActivityCubit* activity);
    bool showNotificationBadge() const { return m_showNotificationBadge; }
    void setShowNotificationBadge(bool show);
    bool masked() const { return m_masked; }
    void setMasked(bool masked);
    QStringList badgedAccountIds() const { return m_badgedAccountIds; }

    // A tap on an account's row: true when it is the selected account (the
    // page closes then); otherwise it is selected.
    Q_INVOKABLE bool pick(const QString& uniqueId);
    // For a row released at this share of its width, either way: a commit
    // asks for the deletion.
    Q_INVOKABLE static tavlo::SwipeRelease::Outcome releaseAt(double swipeFraction);
    // The confirmation asked before an account is deleted.
    Q_INVOKABLE QString deleteQuestion(const QString& screenName) const;
    // Deletes the account, then its counters and drafts; ends in
    // accountDeleted or deletionFailed.
    Q_INVOKABLE void deleteAccount(const QString& uniqueId);

    QCoro::Task<> deleteAccountAndData(QString uniqueId);

signals:
    void accountsChanged();
    void activityChanged();
    void badgesChanged();
    // The notice to show: the account and its drafts are gone.
    void accountDeleted(const QString& notice);
    // The account is still there; the notice says why.
    void deletionFailed(const tavlo::FailureNotice& notice);

private:
    void updateBadges();
    void failDeletion(const Failure& failure);

    QPointer<AccountCubit> m_accounts;
    QPointer<AccountActivityCubit> m_activity;
    QMetaObject::Connection m_accountsConnection;
    QMetaObject::Connection m_activityConnection;
    bool m_showNotificationBadge = false;
    bool m_masked = false;
    QStringList m_badgedAccountIds;
};

} // namespace tavlo
