/*
 * Drives the home timeline page in a 500 by 720 window with real key, wheel and action events,
 * against a fake HTTP service whose recorded requests are counted per path. show() must run before
 * timeline() or statusList(), since both read the page it builds. m_api and m_window live for the
 * whole run and are shared by every test. cleanup() resets the window and clears the recorded
 * requests, so each test starts with a new page and zero requests. The sound service, play log and
 * favorites are handed to each page through its PageContext.
 */
#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/timeline/FooterTrigger.h"
#include "screens/timeline/StatusRowActions.h"
#include "shell/sound/SoundService.h"

#include "tests/common/FakeApi.h"
#include "tests/screens/PageWindow.h"
#include "tests/screens/timeline/TimelineStatuses.h"
#include "tests/shell/sound/CountingSoundPlayer.h"
#include "tests/shell/ui/ToastTitles.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;
using namespace tavlo::timelinestatuses;

namespace {

// Home timeline requests are counted on this path, and its answers are set on it.
const QByteArray kHome = "/statuses/home_timeline.json";
// The star that the last test triggers is on items(9, 9).first(), whose id is s9, so its POST goes
// to this path.
const QByteArray kFavorite = "/favorites/create/s9.json";

} // namespace

// The home timeline's page in a window of 500 by 720, made as the router
// makes it and driven by real key events.
class TestTimelinePageWindow : public QObject {
    Q_OBJECT
private slots:
    // Sound effects are switched on once for the run, so refresh sounds reach the counting player
    // in every test.
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
        m_window.services().preferences().setSoundEffect(true);
    }

    // Resetting the window drops the page before the next test builds its own; clearing the
    // requests makes every requestsTo count start at 0.
    void cleanup()
    {
        m_window.reset();
        m_api.service().clearRequests();
    }

    // Auto-refresh is off, so showing stored items asks for nothing, which is why the count below
    // is 0 and the only request is the one the r key sends.
    void keysMoveOpenAndRefresh()
    {
        m_window.services().preferences().setAutoRefresh(false);
        QVERIFY(show(items(10, 1)));
        QCOMPARE(m_api.service().requestsTo(kHome).size(), 0);
        QQuickItem* list = statusList();
        QVERIFY(list->hasActiveFocus());

        // Each pair is a key and the currentIndex it must leave: J and Down move one row down, K
        // and Up one row up, starting from 0.
        const auto current = [list] { return list->property("currentIndex").toInt(); };
        for (const auto& [key, row] : QList<std::pair<Qt::Key, int>> {
                 {Qt::Key_J, 0}, {Qt::Key_J, 1}, {Qt::Key_Down, 2}, {Qt::Key_K, 1}, {Qt::Key_Up, 0}}) {
            QTest::keyClick(&*m_window.view, key);
            QCOMPARE(current(), row);
        }
        // J takes the index to 1 and Home brings it back to 0.
        QTest::keyClick(&*m_window.view, Qt::Key_J);
        QTest::keyClick(&*m_window.view, Qt::Key_Home);
        QCOMPARE(current(), 0);

        // Enter opens the focused status, once.
        QTest::keyClick(&*m_window.view, Qt::Key_J);
        // One changed signal means Return opened the status once, not once per key event.
        QSignalSpy navigations(m_window.fixture->router.get(), &MainRouter::changed);
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QCOMPARE(navigations.count(), 1);
        // items(10, 1) lists s10 first, so the J before Return leaves row 1 focused, which is s9.
        QVERIFY2(m_window.fixture->router->location().contains("s9"),
            qPrintable(m_window.fixture->router->location()));
        // Popping goes back to the timeline before the next key is sent.
        m_window.fixture->router->pop();

        // r refreshes, for statuses newer than the first.
        m_api.service().setAnswer("GET", kHome, page(12, 11));
        // page(12, 11) answers with two statuses newer than s10, so the list grows from 10 to 12.
        QTest::keyClick(&*m_window.view, Qt::Key_R);
        QTRY_COMPARE(m_api.service().requestsTo(kHome).size(), 1);
        QCOMPARE(m_api.service().requestsTo(kHome).first().queryParameter("since_id"), "s10");
        QTRY_COMPARE(timeline()->state().statusList->size(), 12);
    }

    // With auto-refresh on, opening stored statuses sends one refresh; with it off it sends none.
    void storedStatusesRefreshOnOpen_data()
    {
        QTest::addColumn<bool>("autoRefresh");
        QTest::addColumn<int>("requests");
        QTest::newRow("auto-refresh on") << true << 1;
        QTest::newRow("auto-refresh off") << false << 0;
    }

    void storedStatusesRefreshOnOpen()
    {
        QFETCH(bool, autoRefresh);
        QFETCH(int, requests);
        m_window.services().preferences().setAutoRefresh(autoRefresh);
        m_api.service().setAnswer("GET", kHome, page(12, 11));
        QVERIFY(show(items(10, 1)));
        // The size is waited for only when a refresh was sent; with auto-refresh off the stored 10
        // stay as they are.
        if (autoRefresh)
            QTRY_COMPARE(timeline()->state().statusList->size(), 12);
        // Nothing older was asked for: the only request is the refresh.
        QCOMPARE(m_api.service().requestsTo(kHome).size(), requests);
        // The refresh asks for statuses after the first stored one, s10.
        if (requests > 0)
            QCOMPARE(m_api.service().requestsTo(kHome).first().queryParameter("since_id"), "s10");
    }

    void olderStatusesOnlyOnceTheReaderScrolls_data()
    {
        QTest::addColumn<int>("firstPage");
        // Scrolled by the mouse wheel, else by Page Down.
        QTest::addColumn<bool>("byWheel");
        QTest::newRow("a page shorter than the window") << 3 << false;
        QTest::newRow("a long page") << 40 << false;
        QTest::newRow("a long page, the wheel") << 40 << true;
    }

    // With nothing stored, the page loads once. The older page may be asked for only after the
    // reader scrolls, whether or not the first page fills the window.
    void olderStatusesOnlyOnceTheReaderScrolls()
    {
        QFETCH(int, firstPage);
        QFETCH(bool, byWheel);
        m_window.services().preferences().setAutoRefresh(true);
        // page(100, 101 - firstPage) gives firstPage statuses. For 40 they run from s100 down to
        // s61, and for 3 from s100 to s98.
        m_api.service().setAnswer("GET", kHome, page(100, 101 - firstPage));
        // nullopt marks a timeline that was never loaded, so the page's own first load is the
        // single request.
        QVERIFY(show(std::nullopt));
        QTRY_COMPARE(timeline()->state().statusList->size(), firstPage);
        QQuickItem* list = statusList();
        QTRY_COMPARE(list->property("count").toInt(), firstPage);
        QTRY_VERIFY(list->property("footerItem").value<QQuickItem*>());
        // The FooterTrigger inside the footer reports how much of it shows.
        auto* trigger = list->property("footerItem").value<QQuickItem*>()->findChild<FooterTrigger*>();
        QVERIFY(trigger);
        // The short page leaves the footer in view; it asks for nothing yet.
        if (firstPage < 10)
            QTRY_VERIFY(trigger->visibleFraction() > 0);
        else
            QCOMPARE(trigger->visibleFraction(), 0.0);
        QCOMPARE(m_api.service().requestsTo(kHome).size(), 1);

        // The older answer, page(100 - firstPage, 91 - firstPage), gives ten more, for example s60
        // down to s51 when firstPage is 40.
        m_api.service().setAnswer("GET", kHome, page(100 - firstPage, 91 - firstPage));
        // One more scroll each time the older page has not been asked for yet.
        const auto scrollOnceMore = [&] {
            // It returns true once the older page has been asked for, so QTRY stops. Otherwise it
            // scrolls one more step and returns false, and QTRY tries again.
            if (m_api.service().requestsTo(kHome).size() > 1)
                return true;
            if (byWheel) {
                // The middle of the 500 by 720 window, so the wheel lands on the list.
                const QPointF middle(250, 360);
                // A negative vertical angle delta scrolls the content downward.
                QWheelEvent wheel(middle, m_window.view->mapToGlobal(middle), {}, {0, -360}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                // A wheel turned now, not at the start of time.
                wheel.setTimestamp(quint64(QDateTime::currentMSecsSinceEpoch()));
                QCoreApplication::sendEvent(&*m_window.view, &wheel);
            } else {
                QTest::keyClick(&*m_window.view, Qt::Key_PageDown);
            }
            return false;
        };
        // The 20 second limit leaves room for many single steps on a 40 row page.
        QTRY_VERIFY_WITH_TIMEOUT(scrollOnceMore(), 20000);
        QTRY_COMPARE(m_api.service().requestsTo(kHome).size(), 2);
        // max_id is the oldest status loaded, s61 for a page of 40 and s98 for a page of 3.
        QCOMPARE(m_api.service().requestsTo(kHome).at(1).queryParameter("max_id"),
            QStringLiteral("s%1").arg(101 - firstPage));
    }

    void theEndOfTheListStaysAboveTheTabBar()
    {
        m_window.services().preferences().setAutoRefresh(false);
        // An empty JSON array means the load-more finds no older statuses, so paging ends.
        m_api.service().setAnswer("GET", kHome, FakeAnswer::json(200, QJsonDocument(QJsonArray())));
        QVERIFY(show(items(30, 1)));
        // The tab bar is made apart from the page and laid over its bottom edge.
        QQmlComponent barComponent(&*m_window.engine, QUrl("qrc:/qt/qml/Tavlo/shell/tabs/FrostedTabBar.qml"));
        auto* bar = qobject_cast<QQuickItem*>(barComponent.createWithInitialProperties(
            {{"router", QVariant::fromValue(m_window.fixture->router.get())}}));
        QVERIFY2(bar, qPrintable(barComponent.errorString()));
        // Where the phone layout puts it: across the bottom of the window.
        bar->setParentItem(m_window.view->contentItem());
        bar->setWidth(m_window.view->width());
        bar->setY(m_window.view->height() - bar->height());

        // Page Down to the end.
        QQuickItem* list = statusList();
        // Page Down is pressed until contentY stops changing. last starts at -1 so that the first
        // press always happens.
        for (double last = -1; !qFuzzyCompare(list->property("contentY").toDouble(), last);) {
            last = list->property("contentY").toDouble();
            QTest::keyClick(&*m_window.view, Qt::Key_PageDown);
        }
        QTRY_VERIFY(list->property("footerItem").value<QQuickItem*>());
        auto* footer = list->property("footerItem").value<QQuickItem*>();
        QTRY_VERIFY(footer->isVisible() && footer->height() > 0);
        // The footer's bottom edge in scene coordinates, to compare with the bar's top.
        const double footerBottom = footer->mapToScene({0, footer->height()}).y();
        // The footer must end at or above the bar's top, allowing half a pixel.
        QVERIFY2(footerBottom <= bar->y() + 0.5,
            qPrintable(
                QStringLiteral("footer ends at %1, the bar starts at %2").arg(footerBottom).arg(bar->y())));
        // It must also end within 40 pixels of the bar, so no large gap is left under the list.
        QVERIFY(footerBottom > bar->y() - 40);
        // Only its parent item is set, so the bar is deleted here to keep it out of the next test.
        delete bar;
        // Reaching it asked for older statuses (there are none).
        QTRY_VERIFY(!timeline()->state().hasMoreItems);
        // Auto-refresh is off and statuses are stored, so the one request is the load-more that
        // found nothing.
        QCOMPARE(m_api.service().requestsTo(kHome).size(), 1);
    }

    // A refresh that brings a status plays 1.wav and 6.wav once each. A refresh that brings
    // nothing plays only 1.wav. A star that the service refuses ends in a toast.
    void refreshSoundsAndAFailedStar()
    {
        m_window.services().preferences().setAutoRefresh(false);
        QVERIFY(show(items(10, 1)));
        // page(11, 11) adds one status newer than s10, giving 11.
        m_api.service().setAnswer("GET", kHome, page(11, 11));
        QTest::keyClick(&*m_window.view, Qt::Key_F5);
        QTRY_COMPARE(timeline()->state().statusList->size(), 11);
        QTRY_COMPARE(m_playLog.starts.value("1.wav"), 1);
        QTRY_COMPARE(m_playLog.starts.value("6.wav"), 1);
        // A refresh asked for while one runs is dropped.
        QTRY_VERIFY(!timeline()->state().isRefreshing);

        // Nothing new: the pull sound alone.
        QTest::keyClick(&*m_window.view, Qt::Key_F5);
        // The second F5 finds nothing new, so 1.wav reaches 2 while 6.wav stays at 1.
        QTRY_COMPARE(m_playLog.starts.value("1.wav"), 2);
        QTRY_COMPARE(m_api.service().requestsTo(kHome).size(), 2);
        QTRY_VERIFY(!timeline()->state().isRefreshing);
        QCOMPARE(m_playLog.starts.value("6.wav"), 1);

        // The star's POST is answered with a 500 and a JSON error body.
        m_api.service().setAnswer(
            "POST", kFavorite, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        // The page's QML trigger is called with the Favorite kind and status s9.
        QMetaObject::invokeMethod(m_window.page, "trigger",
            Q_ARG(QVariant, int(StatusRowActions::Kind::Favorite)),
            Q_ARG(QVariant, QVariant::fromValue(items(9, 9).first())));
        // The failure shows exactly one toast, titled with the favorite-failed text.
        QTRY_COMPARE(
            toastTitlesUnder(m_window.view->contentItem()), QStringList {AppTexts::commonFavoriteFailed()});
    }

private:
    // Shows the home page over a timeline starting with the items (none: never
    // loaded), in an active window with the fake service's answers.
    bool show(std::optional<QList<StatusListItem>> stored)
    {
        // Each show starts a fresh play log and a new SoundService that plays through the counting
        // player, so sound counts begin at 0.
        m_playLog = {};
        m_sounds.emplace(m_window.services().preferences(), countingFactory(m_playLog));
        m_sounds->init();
        // The window is routed again before the page context is taken from it.
        m_window.route();
        PageContext context = m_window.context();
        context.favorites = &favorites();
        context.sounds = &*m_sounds;
        return m_window.show(
            "/home", context, [this] { return m_api.repository(); },
            [&stored](PageRequest& request) {
                // /home must give a TimelinePageRequest, or std::get throws. Its initial items are
                // the stored statuses, and nullopt leaves the timeline never loaded.
                std::get<TimelinePageRequest>(request).timeline.initialItems = std::move(stored);
            });
    }

    // Created on first use, then kept for the rest of the run and shared by every page.
    FavoriteCubit& favorites()
    {
        if (!m_favorites)
            m_favorites.emplace(m_api.repository(), nullptr);
        return *m_favorites;
    }

    // The cubit is read from the page's timeline property, so a page must be shown first.
    TimelineCubit* timeline() const { return m_window.page->property("timeline").value<TimelineCubit*>(); }
    // The status list is found by its objectName.
    QQuickItem* statusList() const { return m_window.page->findChild<QQuickItem*>("statusList"); }

    FakeApi m_api;
    // Before what its pages are given, to outlive it.
    PageWindow m_window;
    // Empty until favorites() first runs.
    std::optional<FavoriteCubit> m_favorites;
    // Counts the starts of each sound file, keyed by file name.
    PlayLog m_playLog;
    // Replaced on every show(), after the play log it reports to has been cleared.
    std::optional<SoundService> m_sounds;
};

// Builds the Qt Test main() that runs every private slot in this class.
QTEST_MAIN(TestTimelinePageWindow)
#include "tst_timeline_page_window.moc"
