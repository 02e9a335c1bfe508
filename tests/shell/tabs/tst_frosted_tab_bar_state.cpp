/*
 * Tests `FrostedTabBarState` on its own, with no QML. Tests that call `setTabSlots(phoneSlots())`
 * give it five slots, where slot 2 is the compose action and slot 4 shares account with private
 * messages. The router's part is played by calling `setCurrentIndex` with a branch, and user input
 * goes through `tapSlot`, `selectBranch`, `longPressSlot` and the indicator's press, drag and
 * release. Results are read from the docked, floating and alternative lists, the indicator
 * position, counts and badges, and the `tapped`, `reselected`, `actionTapped` and
 * `actionLongPressed` signals recorded by `QSignalSpy`.
 */
#include "shell/router/TabSpec.h"
#include "shell/tabs/FrostedTabBarState.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// The phone bar: home; mentions; compose; search; my space and messages.
class TestFrostedTabBarState : public QObject {
    Q_OBJECT

    static QList<int> branchesOf(const QList<TabSpec>& tabs)
    {
        // Reduces tabs to their branch numbers so lists can be compared directly.
        QList<int> branches;
        for (const TabSpec& tab : tabs)
            branches.append(tab.branch);
        return branches;
    }

    // The first argument of each recorded emission, in emission order.
    static QList<int> firstArguments(const QSignalSpy& spy)
    {
        QList<int> values;
        for (const QList<QVariant>& call : spy)
            values.append(call.at(0).toInt());
        return values;
    }

private slots:
    void alternativesFloatAndDockWhenSelected()
    {
        FrostedTabBarState bar;
        bar.setTabSlots(phoneSlots());
        bar.setCurrentIndex(Branch::Account);
        QSignalSpy tapped(&bar, &FrostedTabBarState::tapped);
        QCOMPARE(bar.maxAlternatives(), 1);
        QCOMPARE(bar.currentSlot(), 4);
        QCOMPARE(branchesOf(bar.dockedTabs()).at(4), Branch::Account);
        QCOMPARE(branchesOf(bar.currentAlternatives()), QList<int> {Branch::PrivateMessages});

        // Selecting only emits `tapped`. The docked tab changes when the router answers with
        // `setCurrentIndex`, as the next step does.
        bar.selectBranch(Branch::PrivateMessages);
        QCOMPARE(firstArguments(tapped), QList<int> {Branch::PrivateMessages});
        // The router switched: messages is docked and my space floats.
        bar.setCurrentIndex(Branch::PrivateMessages);
        QCOMPARE(branchesOf(bar.dockedTabs()).at(4), Branch::PrivateMessages);
        QCOMPARE(branchesOf(bar.currentAlternatives()), QList<int> {Branch::Account});
        // The indicator's x values in this file are -1 at slot 0, -0.5 at slot 1 and 1 at slot 4,
        // which fit (slot − 2) / 2.
        QCOMPARE(bar.indicator()->x(), 1.0);

        // Away from the slot nothing floats, and messages stays docked.
        bar.setCurrentIndex(Branch::Home);
        QVERIFY(bar.currentAlternatives().isEmpty());
        QCOMPARE(branchesOf(bar.dockedTabs()).at(4), Branch::PrivateMessages);
        QCOMPARE(bar.indicator()->x(), -1.0);
    }

    // With search (slot 3) current: tapping another tab emits `tapped`, tapping the current one
    // emits `reselected`, tapping compose emits `actionTapped` with the slot index 2, and tapping
    // slot 4 taps its docked account tab.
    void tapsAndReselection_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("tapped");
        QTest::addColumn<QList<int>>("reselected");
        QTest::addColumn<QList<int>>("actions");
        QTest::newRow("another tab") << 1 << QList<int> {Branch::Mentions} << QList<int> {} << QList<int> {};
        QTest::newRow("the current tab")
            << 3 << QList<int> {} << QList<int> {Branch::Search} << QList<int> {};
        QTest::newRow("the compose action") << 2 << QList<int> {} << QList<int> {} << QList<int> {2};
        QTest::newRow("the docked tab of the shared slot")
            << 4 << QList<int> {Branch::Account} << QList<int> {} << QList<int> {};
    }

    void tapsAndReselection()
    {
        QFETCH(int, slot);
        QFETCH(QList<int>, tapped);
        QFETCH(QList<int>, reselected);
        QFETCH(QList<int>, actions);
        FrostedTabBarState bar;
        bar.setTabSlots(phoneSlots());
        bar.setCurrentIndex(Branch::Search);
        QSignalSpy tappedSpy(&bar, &FrostedTabBarState::tapped);
        QSignalSpy reselectedSpy(&bar, &FrostedTabBarState::reselected);
        QSignalSpy actionSpy(&bar, &FrostedTabBarState::actionTapped);
        bar.tapSlot(slot);
        QCOMPARE(firstArguments(tappedSpy), tapped);
        QCOMPARE(firstArguments(reselectedSpy), reselected);
        QCOMPARE(firstArguments(actionSpy), actions);
    }

    // A branch that sits in no slot emits neither `tapped` nor `reselected`.
    void branchWithoutSlotIsIgnored()
    {
        FrostedTabBarState bar;
        bar.setTabSlots(phoneSlots());
        QSignalSpy tapped(&bar, &FrostedTabBarState::tapped);
        QSignalSpy reselected(&bar, &FrostedTabBarState::reselected);
        bar.selectBranch(Branch::ComposePlaceholder);
        QVERIFY(tapped.isEmpty());
        QVERIFY(reselected.isEmpty());
    }

    // Releasing the thumb over compose runs no action and keeps the tab.
    void dragOverTheActionReturns()
    {
        FrostedTabBarState bar;
        bar.setTabSlots(phoneSlots());
        bar.setCurrentIndex(Branch::Mentions);
        QSignalSpy tapped(&bar, &FrostedTabBarState::tapped);
        QSignalSpy actions(&bar, &FrostedTabBarState::actionTapped);
        bar.indicator()->press(150, 500);
        bar.indicator()->drag(250, 500);
        bar.indicator()->release();
        QVERIFY(tapped.isEmpty());
        QVERIFY(actions.isEmpty());
        // Released over compose, the indicator returns to mentions at slot 1, that is -0.5.
        QCOMPARE(bar.indicator()->x(), -0.5);

        // The same drag carried further right ends on a tab and emits one tap, carrying 3.
        bar.indicator()->press(150, 500);
        bar.indicator()->drag(350, 500);
        bar.indicator()->release();
        QCOMPARE(firstArguments(tapped), QList<int> {3});
    }

    // The capsule keeps what it showed while it goes away.
    void floatingCapsuleOutlivesItsSlot()
    {
        FrostedTabBarState bar;
        QVERIFY(!bar.floatingShown());
        QCOMPARE(bar.floatingSlot(), -1);
        bar.setCurrentIndex(5);
        QVERIFY(bar.floatingShown());
        QCOMPARE(bar.floatingSlot(), 4);
        QCOMPARE(branchesOf(bar.floatingAlternatives()), QList<int> {4});

        // Moving away hides the capsule, but `floatingSlot` and `floatingAlternatives` keep their
        // last values.
        bar.setCurrentIndex(1);
        QVERIFY(!bar.floatingShown());
        QCOMPARE(bar.floatingSlot(), 4);
        QCOMPARE(branchesOf(bar.floatingAlternatives()), QList<int> {4});
    }

    // Only the compose slot takes a long press. A tab slot and the out-of-range slot 9 refuse it.
    void longPressOnlyOnTheAction_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("taken");
        QTest::newRow("compose") << 2 << true;
        QTest::newRow("a tab") << 0 << false;
        QTest::newRow("no slot") << 9 << false;
    }

    void longPressOnlyOnTheAction()
    {
        QFETCH(int, slot);
        QFETCH(bool, taken);
        FrostedTabBarState bar;
        QSignalSpy held(&bar, &FrostedTabBarState::actionLongPressed);
        // `longPressSlot` returns whether the press was taken, and `actionLongPressed` fires once
        // only in that case.
        QCOMPARE(bar.longPressSlot(slot), taken);
        QCOMPARE(held.size(), taken ? 1 : 0);
    }

    // A count of 0 shows no badge; a hidden tab with a count turns the
    // overflow glyph, and the floating capsule shows its count.
    void countsPerSlot()
    {
        // One `setNotification` emits `countsChanged` once. The 3 mentions show on slot 1, while
        // the 7 direct messages belong to the hidden alternative, so slot 4 only flags unread.
        FrostedTabBarState bar;
        QSignalSpy counts(&bar, &FrostedTabBarState::countsChanged);
        bar.setNotification(Notification {.mentions = 3, .directMessages = 7, .friendRequests = 0});
        QCOMPARE(counts.size(), 1);
        QCOMPARE(bar.dockedCounts(), (QList<int> {0, 3, 0, 0, 0}));
        QCOMPARE(bar.unreadAlternatives(), (QList<bool> {false, false, false, false, true}));

        // Once slot 4 shows the messages tab, it carries the 7 and stops flagging unread. The
        // floating alternative carries the friend request count instead, 0 and then 2.
        bar.setCurrentIndex(5);
        QCOMPARE(bar.dockedCounts(), (QList<int> {0, 3, 0, 0, 7}));
        QCOMPARE(bar.unreadAlternatives(), (QList<bool> {false, false, false, false, false}));
        QCOMPARE(bar.floatingCounts(), QList<int> {0});
        bar.setNotification(Notification {.mentions = 0, .directMessages = 7, .friendRequests = 2});
        QCOMPARE(bar.floatingCounts(), QList<int> {2});
    }

    void badges()
    {
        FrostedTabBarState bar;
        bar.setTabSlots(phoneSlots());
        // Friend requests count on the profile tab; home has no count.
        bar.setNotification(Notification {.mentions = 3, .directMessages = 0, .friendRequests = 2});
        QCOMPARE(bar.badgeCount(mentionsTab()), 3);
        QCOMPARE(bar.badgeCount(messagesTab()), 0);
        QCOMPARE(bar.badgeCount(profileTab()), 2);
        QCOMPARE(bar.badgeCount(homeTab()), 0);
        // Messages hides behind my space with nothing unread, then with a message.
        QVERIFY(!bar.alternativesHaveCount(4));
        // One direct message makes slot 4's alternatives count. Slot 1 has no alternative, so it
        // stays false.
        bar.setNotification(Notification {.mentions = 3, .directMessages = 1, .friendRequests = 2});
        QVERIFY(bar.alternativesHaveCount(4));
        QVERIFY(!bar.alternativesHaveCount(1));
    }
};

QTEST_GUILESS_MAIN(TestFrostedTabBarState)
#include "tst_frosted_tab_bar_state.moc"
