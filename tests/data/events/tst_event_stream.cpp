/*
 * Tests the event bus. Fired events wait for the event loop and then reach listeners in firing
 * order, each listener in the order it subscribed. A listener sees only events fired after it
 * subscribed. Cancelling an EventSubscription, or destroying it, stops delivery even of events
 * already queued. A typed listener gets only its own alternative of AppEvent, and a throwing
 * listener is logged as an error while the others still hear the event.
 */
#include "core/log/Logger.h"
#include "data/events/EventStreamService.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <stdexcept>

using namespace tavlo;

namespace {

// Runs the turns of the event loop that carry already fired events.
void deliverPending()
{
    // One pass is enough here because fireEvent never calls listeners itself; the tests expect
    // every delivery to wait for this turn of the loop.
    QCoreApplication::processEvents();
}

// Renders an AppEvent as a short string so a whole delivery sequence compares as one QStringList.
// A tab event reads as index then previous index, so TabSelectionEvent {1, 0, true} becomes "tab
// 1<-0", and any alternative not listed becomes "other".
QString describe(const AppEvent& event)
{
    return std::visit(
        [](const auto& e) -> QString {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, TabSelectionEvent>)
                return QStringLiteral("tab %1<-%2").arg(e.index).arg(e.previousIndex);
            else if constexpr (std::is_same_v<E, WebLoginEvent>)
                return QStringLiteral("login ") + e.callback.toString();
            else if constexpr (std::is_same_v<E, AppAwakeEvent>)
                return QStringLiteral("awake");
            else
                return QStringLiteral("other");
        },
        event);
}

} // namespace

class EventStreamTest : public QObject {
    Q_OBJECT

private slots:
    void deliversLaterInFiringOrder();
    void listenersGetEventsInSubscriptionOrder();
    void lateListenerSeesNothingEarlier();
    void cancelledListenerSeesNothingMore();
    void typedListenerSkipsOtherEvents();
    void throwingListenerIsLoggedAndOthersStillHear();
};

void EventStreamTest::deliversLaterInFiringOrder()
{
    EventStreamService bus;
    QStringList seen;
    const EventSubscription subscription = bus.listen([&](const AppEvent& e) { seen.append(describe(e)); });

    bus.fireEvent(TabSelectionEvent {1, 0, true});
    bus.fireEvent(AppAwakeEvent {});
    bus.fireEvent(WebLoginEvent {QUrl(QStringLiteral("fluttertavlo://x-callback-url/login_callback?t=1"))});
    // Nothing arrives during fireEvent itself; all three events are still waiting for the event
    // loop.
    QVERIFY(seen.isEmpty());

    deliverPending();
    QCOMPARE(
        seen, QStringList({"tab 1<-0", "awake", "login fluttertavlo://x-callback-url/login_callback?t=1"}));
}

void EventStreamTest::listenersGetEventsInSubscriptionOrder()
{
    EventStreamService bus;
    QStringList seen;
    const EventSubscription first
        = bus.listen([&](const AppEvent&) { seen.append(QStringLiteral("first")); });
    const EventSubscription second
        = bus.listen([&](const AppEvent&) { seen.append(QStringLiteral("second")); });

    bus.fireEvent(AppAwakeEvent {});
    deliverPending();
    QCOMPARE(seen, QStringList({"first", "second"}));
}

void EventStreamTest::lateListenerSeesNothingEarlier()
{
    EventStreamService bus;
    QStringList early;
    QStringList late;
    const EventSubscription earlyOne = bus.listen([&](const AppEvent& e) { early.append(describe(e)); });
    bus.fireEvent(TabSelectionEvent {2, 2, false});
    const EventSubscription lateOne = bus.listen([&](const AppEvent& e) { late.append(describe(e)); });
    bus.fireEvent(AppAwakeEvent {});

    deliverPending();
    QCOMPARE(early, QStringList({"tab 2<-2", "awake"}));
    QCOMPARE(late, QStringList({"awake"}));
}

void EventStreamTest::cancelledListenerSeesNothingMore()
{
    EventStreamService bus;
    int cancelledCalls = 0;
    int keptCalls = 0;
    // Cancelled after the event is fired but before delivery, which shows that cancelling also
    // drops events already queued.
    EventSubscription cancelled = bus.listen([&](const AppEvent&) { ++cancelledCalls; });
    // The first listener cancels the second while an event is on its way.
    EventSubscription victim;
    // Subscribed before victim, so it runs first during delivery and cancels victim before
    // victim's turn. victim is captured by reference and only assigned on the next line.
    const EventSubscription canceller = bus.listen([&](const AppEvent&) { victim.cancel(); });
    victim = bus.listen([&](const AppEvent&) { ++keptCalls; });

    bus.fireEvent(AppAwakeEvent {});
    cancelled.cancel();
    QVERIFY(!cancelled.isActive());
    deliverPending();
    QCOMPARE(cancelledCalls, 0);
    // Zero for the kept listener shows that a cancel made by another listener takes effect within
    // the same delivery.
    QCOMPARE(keptCalls, 0);

    {
        // Destroyed at the closing brace while its event is still queued, so going out of scope
        // acts as a cancel.
        const EventSubscription scoped = bus.listen([&](const AppEvent&) { ++keptCalls; });
        bus.fireEvent(AppAwakeEvent {});
    }
    deliverPending();
    QCOMPARE(keptCalls, 0);
}

void EventStreamTest::typedListenerSkipsOtherEvents()
{
    EventStreamService bus;
    QList<TabSelectionEvent> tabs;
    const EventSubscription subscription
        = bus.listen<TabSelectionEvent>([&](const TabSelectionEvent& e) { tabs.append(e); });

    bus.fireEvent(AppAwakeEvent {});
    bus.fireEvent(TabSelectionEvent {3, 3, true});
    deliverPending();
    QCOMPARE(tabs.size(), 1);
    // With index and previous index both 3, the test expects a reselection; the third field reads
    // back as wasAtRoot.
    QVERIFY(tabs.first().isReselection());
    QVERIFY(tabs.first().wasAtRoot);
}

void EventStreamTest::throwingListenerIsLoggedAndOthersStillHear()
{
    EventStreamService bus;
    QStringList heard;
    // Records before throwing, so the list shows that this listener was reached for each event
    // before it failed.
    const EventSubscription throwing = bus.listen([&](const AppEvent& e) {
        heard.append(QStringLiteral("throwing ") + describe(e));
        throw std::runtime_error("listener broke on its own");
    });
    const EventSubscription after = bus.listen([&](const AppEvent& e) { heard.append(describe(e)); });

    bus.fireEvent(AppAwakeEvent {});
    bus.fireEvent(TabSelectionEvent {1, 1, true});
    deliverPending();
    // Each event finishes with every listener before the next event starts, and the throw does not
    // keep the later listener from hearing it.
    QCOMPARE(heard, QStringList({"throwing awake", "awake", "throwing tab 1<-1", "tab 1<-1"}));
    int failuresLogged = 0;
    // The logger's recent events are scanned for the failure text. Each match must be at Error
    // level and carry the exception's message, with one match per event fired.
    for (const OutputEvent& event : logger().recentEvents()) {
        const QString text = event.lines.join(u'\n');
        if (!text.contains("An event listener failed"))
            continue;
        ++failuresLogged;
        QCOMPARE(event.level, LogLevel::Error);
        QVERIFY2(text.contains("listener broke on its own"), qPrintable(text));
    }
    QCOMPARE(failuresLogged, 2);
}

QTEST_GUILESS_MAIN(EventStreamTest)
#include "tst_event_stream.moc"
