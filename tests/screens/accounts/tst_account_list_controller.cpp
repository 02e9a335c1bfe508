/*
 * Tests the account list controller over an AccountScreenWorld where two accounts, "~first" and
 * "~second", are added and the first is selected. The controller is given the world's account and
 * activity cubits. The tests check which accounts get a notification badge, what picking an
 * account does, that deleting an account also removes its drafts and counters and moves the
 * selection, and the texts of the delete question and the privacy notice.
 */
#include "AccountScreenWorld.h"

#include "screens/accounts/AccountListController.h"
#include "screens/accounts/PrivacyNotice.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// A Notification with only these three counters set; the rows of badges use it for the second
// account's counts.
Notification counters(qint64 mentions, qint64 directMessages, qint64 friendRequests)
{
    Notification notification;
    notification.mentions = mentions;
    notification.directMessages = directMessages;
    notification.friendRequests = friendRequests;
    return notification;
}

} // namespace

class AccountListControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AccountScreenWorld> m_screen;
    WidgetFeedWorld* m_world = nullptr;
    AccountCubit* m_accounts = nullptr;
    AccountActivityCubit* m_activity = nullptr;
    std::unique_ptr<AccountListController> m_controller;

private slots:
    void init()
    {
        m_screen = std::make_unique<AccountScreenWorld>();
        m_world = m_screen->world.get();
        m_accounts = m_screen->accounts.get();
        for (const char* id : {"~first", "~second"}) {
            // The user id is the id without its leading "~", and the name is "Name of " followed
            // by the id, which the deletion message quotes.
            const UserAccount account = testAccount(id, QString(id).mid(1), QStringLiteral("Name of ") + id);
            awaitTask(m_accounts->addAccount(account.uniqueId, account.credentials, account.profile));
        }
        awaitTask(m_accounts->selectAccount(*m_accounts->getAccountWithId("~first")));
        m_activity = m_screen->activity.get();
        m_controller = std::make_unique<AccountListController>();
        m_controller->setAccounts(m_accounts);
        m_controller->setActivity(m_activity);
    }

    void cleanup()
    {
        // The controller goes first, before the cubits it was given.
        m_controller.reset();
        m_screen.reset();
    }

    void badges_data()
    {
        QTest::addColumn<Notification>("second");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QStringList>("badged");
        // Any one non-zero counter badges the second account. With badges turned off or the list
        // masked, no account is badged.
        QTest::newRow("mentions") << counters(1, 0, 0) << true << false << QStringList {"~second"};
        QTest::newRow("direct messages") << counters(0, 2, 0) << true << false << QStringList {"~second"};
        QTest::newRow("friend requests") << counters(0, 0, 1) << true << false << QStringList {"~second"};
        QTest::newRow("nothing unread") << counters(0, 0, 0) << true << false << QStringList();
        QTest::newRow("badges not asked for") << counters(3, 0, 0) << false << false << QStringList();
        QTest::newRow("masked list") << counters(3, 0, 0) << true << true << QStringList();
    }

    void badges()
    {
        QFETCH(Notification, second);
        QFETCH(bool, show);
        QFETCH(bool, masked);
        QFETCH(QStringList, badged);
        m_controller->setShowNotificationBadge(show);
        m_controller->setMasked(masked);
        // The accounts' counters exist from this check on; the updates below then set them
        // directly.
        awaitTask(m_activity->checkNotifications(m_accounts->state().accounts));
        m_activity->updateNotification("~first", 0, 0, 0);
        m_activity->updateNotification(
            "~second", second.mentions, second.directMessages, second.friendRequests);
        QCOMPARE(m_controller->badgedAccountIds(), badged);
    }

    void tappingTheSelectedAccountClosesWithoutSelecting()
    {
        QSignalSpy changed(m_accounts, &AccountCubit::stateChanged);
        // Picking the account that is already selected returns true and leaves the cubit's state
        // untouched.
        QVERIFY(m_controller->pick("~first"));
        QCOMPARE(changed.count(), 0);

        // Picking the other account returns false, and the selection changes later, so the check
        // waits for it with QTRY_COMPARE.
        QVERIFY(!m_controller->pick("~second"));
        QTRY_COMPARE(m_accounts->state().selectedAccountId(), QStringLiteral("~second"));
    }

    void deletingAnAccountTakesItsDraftsAndCountersAlong()
    {
        // One draft for each account; only the second account's draft may go with it.
        m_world->boxes->drafts().put(Draft {"d1", "~second", 1, 1, "{}", false});
        m_world->boxes->drafts().put(Draft {"d2", "~first", 1, 1, "{}", false});
        awaitTask(m_activity->checkNotifications(m_accounts->state().accounts));
        QVERIFY(m_activity->state().accountNotifications.contains("~second"));
        QSignalSpy deleted(m_controller.get(), &AccountListController::accountDeleted);

        awaitTask(m_controller->deleteAccountAndData("~second"));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toString(),
            QStringLiteral("Account \"Name of ~second\" and its drafts were deleted"));
        QVERIFY(!m_accounts->getAccountWithId("~second"));
        QCOMPARE(m_world->boxes->drafts().values().size(), 1);
        QCOMPARE(m_world->boxes->drafts().values().first().accountId, QStringLiteral("~first"));
        QVERIFY(!m_activity->state().accountNotifications.contains("~second"));
        QCOMPARE(m_accounts->state().selectedAccountId(), QStringLiteral("~first"));
    }

    void deletingTheLastAccountLeavesNoneSelected()
    {
        awaitTask(m_controller->deleteAccountAndData("~first"));
        // Deleting the selected account moves the selection to the one that is left.
        QCOMPARE(m_accounts->state().selectedAccountId(), QStringLiteral("~second"));
        awaitTask(m_controller->deleteAccountAndData("~second"));
        QVERIFY(m_accounts->state().accounts.isEmpty());
        // With no accounts left, no account is selected.
        QVERIFY(!m_accounts->state().selectedAccount);
    }

    void deleteQuestionNamesTheAccount()
    {
        QCOMPARE(m_controller->deleteQuestion("Ann"),
            QStringLiteral("Delete \"Ann\"?\n\nAssociated drafts and other data will be removed too. "
                           "This can't be undone."));
    }

    void privacyNoticeEndsWithThePolicyAddress()
    {
        // The notice text must end with the policy address, and the address must be a valid URL.
        const QString message = PrivacyNotice().message();
        QVERIFY(PrivacyNotice::policyUrl().isValid());
        QVERIFY(message.endsWith(PrivacyNotice::policyUrl().toString()));
    }
};

QTEST_GUILESS_MAIN(AccountListControllerTest)

#include "tst_account_list_controller.moc"
