/*
 * These tests cover TimelinePageEvents, which listens on an EventStreamService. It turns tab
 * selections, app wake-ups and scroll-to-top events into refreshRequested, scrollToTopRequested
 * and updateCheckDue. Its decisions read the page's tabIndex, autoRefresh, unreadMentions and
 * atTop properties, plus a Place whose callbacks report visibility and whether a scroll-to-top
 * event applies. Events fired on the bus are only delivered once the event loop runs, so each test
 * calls processEvents before counting signals. A tabIndex of -1 marks the detail page, which
 * reacts to none of them.
 */
#include "data/events/EventStreamService.h"
#include "screens/timeline/TimelinePageEvents.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// The expected outcome of a tab tap, which is at most one of the two signals.
enum class Reaction { None, Refresh, ScrollToTop };

// Holds the visibility and panel that the Place callbacks read.
struct Page {
    bool visible = true;
    std::optional<ScrollToTopEvent::Panel> panel;

    // The callbacks capture this, so the Page must outlive the TimelinePageEvents built from
    // place(). Later changes to visible are seen on each call. An event without a panel applies to
    // any visible page; one with a panel applies only when it matches the page's own.
    TimelinePageEvents::Place place()
    {
        return {.isVisible = [this] { return visible; },
            .acceptsScrollToTop =
                [this](const ScrollToTopEvent& event) {
                    return visible && (!event.panel || event.panel == panel);
                }};
    }
};

// Sets values through Qt properties, as the page would.
void setPage(TimelinePageEvents& events, int tabIndex, bool autoRefresh, int unreadMentions)
{
    events.setProperty("tabIndex", tabIndex);
    events.setProperty("autoRefresh", autoRefresh);
    events.setProperty("unreadMentions", unreadMentions);
}

} // namespace

// Needed so Reaction can be a QTest data column.
Q_DECLARE_METATYPE(Reaction)

class TestTimelinePageEvents : public QObject {
    Q_OBJECT
private slots:
    // When tapped equals previous, the same tab was tapped again. A re-tapped home refreshes with
    // auto-refresh on and scrolls to the top without it, but does nothing when a deeper page was
    // on top. Switching to mentions refreshes only with unread mentions and auto-refresh on.
    void tabTaps_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("autoRefresh");
        QTest::addColumn<int>("unreadMentions");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("wasAtRoot");
        QTest::addColumn<Reaction>("reaction");
        QTest::newRow("home again, auto-refresh") << 0 << true << 0 << 0 << 0 << true << Reaction::Refresh;
        QTest::newRow("home again, no auto-refresh")
            << 0 << false << 0 << 0 << 0 << true << Reaction::ScrollToTop;
        QTest::newRow("home again, deeper page on top")
            << 0 << true << 0 << 0 << 0 << false << Reaction::None;
        QTest::newRow("switched to home") << 0 << true << 0 << 0 << 1 << true << Reaction::None;
        QTest::newRow("another tab") << 0 << true << 0 << 1 << 1 << true << Reaction::None;
        QTest::newRow("to mentions with new ones") << 1 << true << 2 << 1 << 0 << true << Reaction::Refresh;
        QTest::newRow("to mentions, none new") << 1 << true << 0 << 1 << 0 << true << Reaction::None;
        QTest::newRow("to mentions with new ones, no auto-refresh")
            << 1 << false << 2 << 1 << 0 << true << Reaction::None;
        QTest::newRow("detail page") << -1 << true << 0 << 0 << 0 << true << Reaction::None;
    }

    void tabTaps()
    {
        QFETCH(int, tabIndex);
        QFETCH(bool, autoRefresh);
        QFETCH(int, unreadMentions);
        QFETCH(int, tapped);
        QFETCH(int, previous);
        QFETCH(bool, wasAtRoot);
        QFETCH(Reaction, reaction);
        EventStreamService bus;
        Page page;
        TimelinePageEvents events(bus, page.place());
        setPage(events, tabIndex, autoRefresh, unreadMentions);
        QSignalSpy refreshes(&events, &TimelinePageEvents::refreshRequested);
        QSignalSpy scrolls(&events, &TimelinePageEvents::scrollToTopRequested);

        bus.fireEvent(TabSelectionEvent {tapped, previous, wasAtRoot});
        QCoreApplication::processEvents();
        QCOMPARE(refreshes.count(), reaction == Reaction::Refresh ? 1 : 0);
        QCOMPARE(scrolls.count(), reaction == Reaction::ScrollToTop ? 1 : 0);
    }

    // Opening refreshes only when statuses are stored and auto-refresh is on, for home, or for
    // mentions when there are unread mentions.
    void openingOnStoredStatuses_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("autoRefresh");
        QTest::addColumn<int>("unreadMentions");
        QTest::addColumn<bool>("showsStatuses");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("home") << 0 << true << 0 << true << true;
        QTest::newRow("home, no auto-refresh") << 0 << false << 0 << true << false;
        QTest::newRow("home, nothing stored") << 0 << true << 0 << false << false;
        QTest::newRow("mentions with new ones") << 1 << true << 2 << true << true;
        QTest::newRow("mentions, none new") << 1 << true << 0 << true << false;
        QTest::newRow("detail page") << -1 << true << 0 << true << false;
    }

    void openingOnStoredStatuses()
    {
        QFETCH(int, tabIndex);
        QFETCH(bool, autoRefresh);
        QFETCH(int, unreadMentions);
        QFETCH(bool, showsStatuses);
        QFETCH(bool, refreshes);
        EventStreamService bus;
        Page page;
        TimelinePageEvents events(bus, page.place());
        setPage(events, tabIndex, autoRefresh, unreadMentions);
        QSignalSpy refreshed(&events, &TimelinePageEvents::refreshRequested);
        events.opened(showsStatuses);
        QCOMPARE(refreshed.count(), refreshes ? 1 : 0);
        // Shown again later: it opened already.
        events.opened(showsStatuses);
        QCOMPARE(refreshed.count(), refreshes ? 1 : 0);
    }

    void scrollToTopFollowsItsPanel_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("eventDepth");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("whole window") << true << -1 << true;
        QTest::newRow("its panel") << true << 1 << true;
        QTest::newRow("another panel") << true << 2 << false;
        QTest::newRow("hidden page") << false << -1 << false;
    }

    void scrollToTopFollowsItsPanel()
    {
        QFETCH(bool, visible);
        QFETCH(int, eventDepth);
        QFETCH(bool, scrolls);
        EventStreamService bus;
        // The page belongs to panel {1, 0}; an event depth of -1 sends the event with no panel at
        // all.
        Page page {.visible = visible, .panel = ScrollToTopEvent::Panel {1, 0}};
        TimelinePageEvents events(bus, page.place());
        QSignalSpy scrollRequests(&events, &TimelinePageEvents::scrollToTopRequested);
        ScrollToTopEvent event;
        if (eventDepth >= 0)
            event.panel = ScrollToTopEvent::Panel {eventDepth, 0};
        bus.fireEvent(event);
        QCoreApplication::processEvents();
        QCOMPARE(scrollRequests.count(), scrolls ? 1 : 0);
    }

    // A visible tab at its top with auto-refresh refreshes on waking. Only a visible home tab asks
    // for an update check, whether or not it is at its top or refreshes.
    void wakingRefreshesATabAtItsTop_data()
    {
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("atTop");
        QTest::addColumn<bool>("autoRefresh");
        QTest::addColumn<bool>("refreshes");
        QTest::addColumn<bool>("checksForUpdate");
        QTest::newRow("home at the top") << 0 << true << true << true << true << true;
        QTest::newRow("home scrolled down") << 0 << true << false << true << false << true;
        QTest::newRow("home, no auto-refresh") << 0 << true << true << false << false << true;
        QTest::newRow("home hidden") << 0 << false << true << true << false << false;
        QTest::newRow("mentions at the top") << 1 << true << true << true << true << false;
        QTest::newRow("detail page") << -1 << true << true << true << false << false;
    }

    void wakingRefreshesATabAtItsTop()
    {
        QFETCH(int, tabIndex);
        QFETCH(bool, visible);
        QFETCH(bool, atTop);
        QFETCH(bool, autoRefresh);
        QFETCH(bool, refreshes);
        QFETCH(bool, checksForUpdate);
        EventStreamService bus;
        Page page {.visible = visible};
        TimelinePageEvents events(bus, page.place());
        events.setProperty("tabIndex", tabIndex);
        events.setProperty("atTop", atTop);
        events.setProperty("autoRefresh", autoRefresh);
        QSignalSpy refreshRequests(&events, &TimelinePageEvents::refreshRequested);
        QSignalSpy updateChecks(&events, &TimelinePageEvents::updateCheckDue);
        bus.fireEvent(AppAwakeEvent {});
        QCoreApplication::processEvents();
        QCOMPARE(refreshRequests.count(), refreshes ? 1 : 0);
        QCOMPARE(updateChecks.count(), checksForUpdate ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestTimelinePageEvents)
#include "tst_timeline_page_events.moc"
