/*
 * Tests SidebarState against an account screen world that holds three accounts with the first one
 * selected. One case checks that quick successive picks update the pending id at once but switch
 * the real selection only to the last pick. The other case checks per-tab badge counts taken from
 * a notification, in the fixed tab order.
 */
#include "tests/screens/accounts/AccountScreenWorld.h"

#include "shell/sidebar/SidebarState.h"

#include <QTest>

using namespace tavlo;

class TestSidebarState : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AccountScreenWorld> m_screen;
    AccountCubit* m_accounts = nullptr;

private slots:
    void init()
    {
        // init runs before each test and cleanup after it, so every test starts from three fresh
        // accounts with ~first selected.
        m_screen = std::make_unique<AccountScreenWorld>();
        m_accounts = m_screen->accounts.get();
        for (const char* id : {"~first", "~second", "~third"}) {
            // The screen name is the id without its leading tilde, so ~second gives second.
            const UserAccount account = testAccount(id, QString(id).mid(1), QStringLiteral("Name of ") + id);
            awaitTask(m_accounts->addAccount(account.uniqueId, account.credentials, account.profile));
        }
        awaitTask(m_accounts->selectAccount(*m_accounts->getAccountWithId("~first")));
    }

    void cleanup() { m_screen.reset(); }

    void quickPicksSwitchOnceToTheLast()
    {
        SidebarState sidebar;
        sidebar.setAccounts(m_accounts);
        QCOMPARE(sidebar.pendingAccountId(), "~first");
        QStringList selected;
        // Records each distinct selected id as the state changes and skips repeats of the last
        // one, so a real switch through ~second would appear as an extra entry.
        connect(m_accounts, &AccountCubit::stateChanged, &sidebar, [&] {
            const QString id = m_accounts->state().selectedAccountId();
            if (!id.isEmpty() && (selected.isEmpty() || selected.last() != id))
                selected.append(id);
        });

        sidebar.selectAccount("~second");
        QCOMPARE(sidebar.pendingAccountId(), "~second");
        sidebar.selectAccount("~third");
        QCOMPARE(sidebar.pendingAccountId(), "~third");
        QTRY_COMPARE(m_accounts->state().selectedAccountId(), "~third");
        // Only ~third is recorded, which shows the pick of ~second never reached the account
        // cubit.
        QCOMPARE(selected, QStringList {"~third"});
    }

    void badgesCountPerTab()
    {
        SidebarState sidebar;
        sidebar.setAccounts(m_accounts);
        Notification notification;
        notification.mentions = 3;
        notification.directMessages = 2;
        sidebar.setNotification(notification);
        const QList<TabSpec> tabs = SidebarState::tabs();
        // This fixed order decides which index each count lands at, so mentions 3 is at index 1
        // and messages 2 is at index 3.
        QCOMPARE(tabs, (QList<TabSpec> {homeTab(), mentionsTab(), searchTab(), messagesTab(), profileTab()}));
        // home, mentions, search, messages, profile
        QCOMPARE(sidebar.tabCounts(), (QList<int> {0, 3, 0, 2, 0}));
    }
};

QTEST_MAIN(TestSidebarState)
#include "tst_sidebar_state.moc"
