/*
 * Sets up one window of test services with a single selected account. It then builds a fresh
 * sidebar on each pass and checks that the mentions tab badge starts at zero and then shows the
 * count set through the sidebar's SidebarState.
 */
#include "logic/accounts/AccountCubit.h"
#include "shell/sidebar/SidebarState.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/ServicesView.h"
#include "tests/common/WindowItems.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// The sidebar's badges follow the notification, also in a sidebar made anew
// (the layout switches make one each time the window grows wide).
class TestSidebarBadges : public QObject {
    Q_OBJECT

    std::optional<ServicesView> m_window;

private slots:
    void initTestCase()
    {
        // initTestCase runs once, so the selected account stays in place for every sidebar built
        // later.
        m_window.emplace();
        AccountCubit& accounts = m_window->privateServices.services->accounts();
        awaitTask(accounts.init());
        const UserAccount account = testAccount("~me", "me", "Me");
        awaitTask(accounts.addAccount(account.uniqueId, account.credentials, account.profile));
        awaitTask(accounts.selectAccount(*accounts.getAccountWithId("~me")));
    }

    void aNewNotificationRecountsTheTabs()
    {
        // Each pass shows a new sidebar, so a count of 3 left over from the first pass would break
        // the zero check in the second.
        for (const qint64 mentions : {3, 5}) {
            const std::unique_ptr<QQuickItem> sidebar
                = m_window->show("import Tavlo\nTavloSidebar { width: 220; height: 720 }", {220, 720});
            QVERIFY(sidebar);
            auto* state = sidebar->findChild<SidebarState*>();
            QVERIFY(state);
            // Finds the shown item whose tab property is the mentions branch and reads its count.
            // A result of -1 means no such tab exists, which never matches an expected count.
            const auto mentionsCount = [&sidebar] {
                QQuickItem* tab = findShownItem(sidebar.get(), [](QQuickItem* item) {
                    const QVariant tab = item->property("tab");
                    return tab.isValid() && tab.value<TabSpec>().branch == Branch::Mentions;
                });
                return tab ? tab->property("count").toLongLong() : -1;
            };
            // QTRY keeps retrying while the tab items are still appearing, and each new sidebar
            // must settle at zero.
            QTRY_COMPARE(mentionsCount(), 0);

            Notification notification;
            notification.mentions = mentions;
            state->setNotification(notification);
            // A plain QCOMPARE here requires the badge to change as soon as setNotification
            // returns.
            QCOMPARE(mentionsCount(), mentions);
        }
    }
};

QTEST_MAIN(TestSidebarBadges)
#include "tst_sidebar_badges.moc"
