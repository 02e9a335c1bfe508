/*
 * The search page and a paged user timeline are built through the router in a real window, over
 * the fake service, and driven with key and mouse events. The fake and the window are set up once,
 * and cleanup resets the window and the request log after each test. page builds a JSON array of
 * statuses by one author whose status count is given. Queued answers of this kind let the paged
 * view's Newest and Oldest buttons be checked against the page numbers requested.
 */
#include "data/store/Preferences.h"
#include "shell/router/LinkRoutes.h"

#include "tests/common/FakeApi.h"
#include "tests/common/WindowItems.h"
#include "tests/screens/PageWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kUserTimeline = "/statuses/user_timeline.json";
const QByteArray kSearchPublic = "/search/public_timeline.json";

FakeAnswer page(const QList<int>& rawIds, int userStatuses)
{
    QJsonArray array;
    for (int rawId : rawIds) {
        // Each status gets the id "s<n>" and a numeric rawid of n, and every one is written by
        // user u1.
        array.append(QJsonObject {
            {"id", QStringLiteral("s%1").arg(rawId)},
            {"rawid", rawId},
            {"text", QStringLiteral("status %1").arg(rawId)},
            {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
            {"user",
                QJsonObject {{"id", "u1"}, {"unique_id", "~u1"}, {"screen_name", "Ann"},
                    {"statuses_count", userStatuses}}},
        });
    }
    return FakeAnswer::json(200, QJsonDocument(array));
}

// Types the text into the window's focused item, a key a character.
void typeText(QWindow& window, const QString& text)
{
    // Each character becomes one key click carrying its Latin-1 code.
    for (const QChar character : text)
        QTest::keyClick(&window, character.toLatin1());
}

} // namespace

// The search tab and a user's paged statuses, made as the router makes them
// and driven by real key and mouse events.
class TestSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
    }

    void cleanup()
    {
        m_window.reset();
        m_api.service().clearRequests();
    }

    void typedQueriesOpenTheirResults()
    {
        // With the public timeline's statuses under the chips.
        m_window.services().preferences().setPublicTimeline(true);
        QVERIFY(show("/search"));
        QQuickItem* field = findShownItem(windowRoot(*m_window.view), named("searchField"));
        QVERIFY(field);
        // The saved searches and trends arrive above the list, which stays at its top.
        QQuickItem* list = findShownItem(windowRoot(*m_window.view), named("statusList"));
        QVERIFY(list);
        QTRY_VERIFY(findShownItem(windowRoot(*m_window.view), named("searchChips")));
        const auto top
            = [list] { return list->property("originY").toReal() - list->property("topMargin").toReal(); };
        QTRY_COMPARE(list->property("contentY").toReal(), top());
        QTest::mouseClick(
            &*m_window.view, Qt::LeftButton, {}, field->mapToScene(field->boundingRect().center()).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());

        // Spaces only: nothing opens and the field keeps them.
        const QString before = m_window.fixture->router->location();
        typeText(*m_window.view, QStringLiteral("   "));
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QCOMPARE(m_window.fixture->router->location(), before);
        QVERIFY(m_api.service().requestsTo(kSearchPublic).isEmpty());
        QCOMPARE(field->property("text").toString(), QStringLiteral("   "));

        // The field is emptied so the next query starts from no text.
        field->setProperty("text", QString());
        // The characters would break a URL if left unencoded. The resulting location must equal
        // searchResultLocation of the exact text, and the field is emptied after it opens.
        const QString query = QStringLiteral("a/b?c#d 100%");
        typeText(*m_window.view, query);
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
        QTRY_COMPARE(m_window.fixture->router->location(), searchResultLocation(query));
        QCOMPARE(field->property("text").toString(), QString());
    }

    void theHeaderButtonsJumpToTheFirstAndLastPages()
    {
        // The four answers serve the requests in order: two when the page opens, the third for
        // Oldest and the fourth for Newest.
        m_api.service().setAnswers(
            "GET", kUserTimeline, {page({90}, 61), page({90, 89}, 61), page({30}, 61), page({90, 89}, 61)});
        QVERIFY(show("/home/paged_user_timeline?userId=u1"));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 2);
        QQuickItem* newest = findShownItem(windowRoot(*m_window.view), named("newestButton"));
        QQuickItem* oldest = findShownItem(windowRoot(*m_window.view), named("oldestButton"));
        QQuickItem* label = findShownItem(windowRoot(*m_window.view), named("pageLabel"));
        QVERIFY(newest && oldest && label);
        // On the first page only Oldest is enabled.
        QTRY_VERIFY(oldest->isEnabled());
        QVERIFY(!newest->isEnabled());

        QVERIFY(clickShownItem(*m_window.view, named("oldestButton")));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 3);
        // With these answers, Oldest asks for page 2, and page 2 is then the last.
        QCOMPARE(m_api.service().requestsTo(kUserTimeline).at(2).queryParameter("page"), QStringLiteral("2"));
        // Once the last page is there, only "Newest" leads anywhere.
        QTRY_VERIFY(newest->isEnabled());
        QVERIFY(!oldest->isEnabled());
        QVERIFY(label->property("text").toString().contains(u'2'));

        QVERIFY(clickShownItem(*m_window.view, named("newestButton")));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 4);
        // Newest returns to page 1 and disables itself again.
        QCOMPARE(m_api.service().requestsTo(kUserTimeline).at(3).queryParameter("page"), QStringLiteral("1"));
        QTRY_VERIFY(!newest->isEnabled());
    }

private:
    bool show(const QString& location)
    {
        m_window.route();
        PageContext context = m_window.context();
        // Preferences are passed so the page sees the public-timeline setting made in the test.
        context.preferences = &m_window.services().preferences();
        return m_window.show(location, context, [this] { return m_api.repository(); });
    }

    FakeApi m_api;
    PageWindow m_window;
};

QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
