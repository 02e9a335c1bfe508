#include "logic/accounts/AccountCubit.h"
#include "shell/sidebar/SidebarState.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include <QQmlComponent>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// The sidebar's badges follow the notification, also in a sidebar made anew
// (the layout switches make one each time the window grows wide).
class TestSidebarBadges : public QObject {
    Q_OBJECT

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        AccountCubit& accounts = m_private->services->accounts();
        awaitTask(accounts.init());
        const UserAccount account = testAccount("~me", "me", "Me");
        awaitTask(accounts.addAccount(account.uniqueId, account.credentials, account.profile));
        awaitTask(accounts.selectAccount(*accounts.getAccountWithId("~me")));
    }

    void aNewNotificationRecountsTheTabs()
    {
        for (const qint64 mentions : {3, 5}) {
            QQmlComponent component(m_view->engine());
            component.setData("import Tavlo\nTavloSidebar { width: 220; height: 720 }", QUrl());
            std::unique_ptr<QQuickItem> sidebar(qobject_cast<QQuickItem*>(component.create()));
            QVERIFY2(sidebar, qPrintable(component.errorString()));
            sidebar->setParentItem(m_view->contentItem());
            auto* state = sidebar->findChild<SidebarState*>();
            QVERIFY(state);
            const auto mentionsCount = [&sidebar] {
                QQuickItem* tab = findShownItem(sidebar.get(), [](QQuickItem* item) {
                    const QVariant tab = item->property("tab");
                    return tab.isValid() && tab.value<TabSpec>().branch == Branch::Mentions;
                });
                return tab ? tab->property("count").toLongLong() : -1;
            };
            QTRY_COMPARE(mentionsCount(), 0);

            Notification notification;
            notification.mentions = mentions;
            state->setNotification(notification);
            QCOMPARE(mentionsCount(), mentions);
        }
    }
};

QTEST_MAIN(TestSidebarBadges)
#include "tst_sidebar_badges.moc"
