/*
 * Profile pages are driven in a real window over the fake service. initTestCase starts the fake
 * API and sets up the window once. Each test calls show, which routes, builds a fresh
 * FriendshipCubit and opens the location. The test then finds items by object name and clicks
 * their centres, with waitUntilStill holding each click until the item has stopped moving. cleanup
 * resets the window, the friendship holder and the recorded requests, so each test counts only its
 * own requests.
 */
#include "core/l10n/AppTexts.h"
#include "core/util/Clock.h"
#include "data/boxes/RecordBoxes.h"
#include "logic/friendship/FriendshipCubit.h"
#include "screens/profile/ProfilePageController.h"

#include "tests/common/FakeApi.h"
#include "tests/screens/PageWindow.h"
#include "tests/shell/ui/WindowAlerts.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <utility>

using namespace tavlo;
using namespace tavlo::fake;
using namespace windowalerts;

// Profile pages made as the router makes them, in a window of 500 by 800,
// over the fake service and driven by the mouse.
class TestProfilePageWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
        m_window.size = {500, 800};
    }

    void cleanup()
    {
        // The page goes first because its context points into m_friendship. Clearing the requests
        // keeps the counts in requestsTo per test.
        m_window.reset();
        m_friendship.reset();
        m_api.service().clearRequests();
    }

    void theRelationshipButtonAsksThenActs()
    {
        QVERIFY(show("/home/userProfile?userId=wangxing"));
        ProfilePageController* controller = this->controller();
        // The page loads asynchronously, so each header value is polled until it arrives.
        QTRY_COMPARE(controller->screenName(), QStringLiteral("王兴"));
        // The fixture's account follows the user.
        QTRY_COMPARE(controller->friendshipLabel(), AppTexts::commonFollowing());
        QVERIFY(!controller->isSelf());

        QQuickItem* button = m_window.page->findChild<QQuickItem*>("friendshipButton");
        QVERIFY(button);
        // A click only lands once the button is laid out with a width and has stopped sliding.
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        waitUntilStill(button);
        // The spy is made before the click so that an emission during the click is counted.
        QSignalSpy asked(controller, &ProfilePageController::alertShown);
        click(button);
        QTRY_COMPARE(asked.count(), 1);
        // The alert appears asynchronously. The QTRY waits for it, and the next line fetches it
        // again to use it.
        QTRY_VERIFY(openAlertTitled(AppTexts::profileUnfollow()));
        QObject* alert = openAlertTitled(AppTexts::profileUnfollow());
        QCOMPARE(
            alert->property("message").toString(), AppTexts::profileUnfollowQuestion(QStringLiteral("王兴")));
        clickButton(alert, AppTexts::profileUnfollow());
        // Confirming the alert sends exactly one destroy request to the fake service.
        QTRY_COMPARE(m_api.service().requestsTo("/friendships/destroy.json").size(), 1);
    }

    void theAccountTabShowsTheSignedInUser()
    {
        QVERIFY(show("/account"));
        ProfilePageController* controller = this->controller();
        QTRY_VERIFY(controller->isSelf());
        // The account tab asks for the user "me" instead of a user id.
        QCOMPARE(m_api.service().requestsTo("/users/show.json").constFirst().queryParameter("id"), "me");
        QCOMPARE(controller->postsMenuLabel(), AppTexts::profileMoreOptions());
        // Its posts and photos load with it.
        QQuickItem* posts = m_window.page->findChild<QQuickItem*>("postList");
        QTRY_VERIFY(posts->property("count").toInt() > 0);
        QTRY_VERIFY(m_window.page->findChild<QQuickItem*>("photoStrip"));
        QTRY_VERIFY(m_window.page->findChild<QQuickItem*>("photoStrip")->property("count").toInt() > 0);
        // On one's own profile the friendship button is hidden.
        QVERIFY(!m_window.page->findChild<QQuickItem*>("friendshipButton")->isVisible());

        // The meta line cycles on a tap.
        QQuickItem* meta = m_window.page->findChild<QQuickItem*>("metaLine");
        QVERIFY(meta);
        // Mode 0 is the initial state. One tap must advance it to 1, and the text then contains
        // "2007".
        QCOMPARE(controller->metaLineMode(), 0);
        // The header settles as the posts and photos arrive: click where the line stays.
        waitUntilStill(meta);
        click(meta);
        QTRY_COMPARE(controller->metaLineMode(), 1);
        QVERIFY(meta->property("text").toString().contains("2007"));
    }

private:
    // Shows the page of the location, in an active window, with the fake's answers.
    bool show(const QString& location)
    {
        m_window.route();
        // emplace replaces any cubit left from an earlier show. It uses the same screen name as
        // the account passed below.
        m_friendship.emplace(QStringLiteral("tavlo_tester"), m_api.repository());
        PageContext context = m_window.context(RouterFixture::account("~me", "tavlo_tester"));
        // Dereferencing the optional is valid only because emplace above has just filled it.
        context.friendship = &*m_friendship;
        context.favUsers = &m_window.services().recordBoxes().favUsers();
        context.clock = &Clock::system();
        // The lambda gives the page the fake service's repository as its data source.
        return m_window.show(location, context, [this] { return m_api.repository(); });
    }

    ProfilePageController* controller() const
    {
        return m_window.page->property("controller").value<ProfilePageController*>();
    }

    // Until the page has slid in and its header settled: the item stays put
    // over a frame drawn.
    void waitUntilStill(QQuickItem* item)
    {
        // The first pass compares against (-1, -1), which a laid-out item normally does not
        // occupy, so at least two frames are usually sampled.
        QPointF last(-1, -1);
        QTRY_VERIFY([&] {
            // The spy exists before update() is called, so the swapped frame is caught. wait gives
            // up after 100 ms.
            QSignalSpy frame(&*m_window.view, &QQuickWindow::frameSwapped);
            m_window.view->update();
            frame.wait(100);
            const QPointF now = item->mapToScene(QPointF(0, 0));
            // std::exchange stores now into last and returns the old value. The check passes only
            // when two consecutive samples match and the item has a height. Example:
            // (-1,-1)→(500,40) fails, (500,40)→(250,40) fails, (250,40)→(250,40) passes.
            return std::exchange(last, now) == now && item->height() > 0;
        }());
    }

    void click(QQuickItem* item)
    {
        // The centre in item coordinates is mapped to the scene and rounded to a whole pixel for
        // the event.
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    QObject* openAlertTitled(const QString& title)
    {
        return windowalerts::openAlertTitled(*m_window.view, title);
    }

    void clickButton(QObject* alert, const QString& text)
    {
        QQuickItem* button = alertButton(alert, text);
        QVERIFY2(button, qPrintable("No button " + text));
        click(button);
    }

    FakeApi m_api;
    // It is held in an optional so that each show can rebuild it and cleanup can drop it between
    // tests.
    std::optional<FriendshipCubit> m_friendship;
    // Members are destroyed in reverse order, so the window goes before the cubit and the fake it
    // may point at.
    PageWindow m_window;
};

QTEST_MAIN(TestProfilePageWindow)
#include "tst_profile_page_window.moc"
