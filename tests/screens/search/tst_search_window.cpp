#include "data/store/Preferences.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/FakeApi.h"
#include "tests/common/PageInWindow.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/shell/router/RoutedPage.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kUserTimeline = "/statuses/user_timeline.json";
const QByteArray kSearchPublic = "/search/public_timeline.json";

FakeAnswer page(const QList<int>& rawIds, int userStatuses)
{
    QJsonArray array;
    for (int rawId : rawIds) {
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
        QVERIFY(m_plainPage.open());
        m_plainPage.write("import QtQuick\nItem {}\n");
        m_plainPage.close();
        m_private.emplace();
        m_engine.emplace();
        setUpQmlEngine(*m_engine, *m_private->services);
    }

    void cleanup()
    {
        m_pages.reset();
        m_view.reset();
        m_fixture.reset();
        m_api.service().clearRequests();
    }

    void typedQueriesOpenTheirResults()
    {
        // With the public timeline's statuses under the chips.
        m_private->services->preferences().setPublicTimeline(true);
        QVERIFY(show("/search"));
        QQuickItem* field = findShownItem(windowRoot(*m_view), named("searchField"));
        QVERIFY(field);
        // The saved searches and trends arrive above the list, which stays at its top.
        QQuickItem* list = findShownItem(windowRoot(*m_view), named("statusList"));
        QVERIFY(list);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("searchChips")));
        const auto top
            = [list] { return list->property("originY").toReal() - list->property("topMargin").toReal(); };
        QTRY_COMPARE(list->property("contentY").toReal(), top());
        QTest::mouseClick(
            &*m_view, Qt::LeftButton, {}, field->mapToScene(field->boundingRect().center()).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());

        // Spaces only: nothing opens and the field keeps them.
        const QString before = m_fixture->router->location();
        typeText(*m_view, QStringLiteral("   "));
        QTest::keyClick(&*m_view, Qt::Key_Return);
        QCOMPARE(m_fixture->router->location(), before);
        QVERIFY(m_api.service().requestsTo(kSearchPublic).isEmpty());
        QCOMPARE(field->property("text").toString(), QStringLiteral("   "));

        field->setProperty("text", QString());
        const QString query = QStringLiteral("a/b?c#d 100%");
        typeText(*m_view, query);
        QTest::keyClick(&*m_view, Qt::Key_Return);
        QTRY_COMPARE(m_fixture->router->location(), searchResultLocation(query));
        QCOMPARE(field->property("text").toString(), QString());
    }

    void theHeaderButtonsJumpToTheFirstAndLastPages()
    {
        m_api.service().setAnswers(
            "GET", kUserTimeline, {page({90}, 61), page({90, 89}, 61), page({30}, 61), page({90, 89}, 61)});
        QVERIFY(show("/home/paged_user_timeline?userId=u1"));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 2);
        QQuickItem* newest = findShownItem(windowRoot(*m_view), named("newestButton"));
        QQuickItem* oldest = findShownItem(windowRoot(*m_view), named("oldestButton"));
        QQuickItem* label = findShownItem(windowRoot(*m_view), named("pageLabel"));
        QVERIFY(newest && oldest && label);
        QTRY_VERIFY(oldest->isEnabled());
        QVERIFY(!newest->isEnabled());

        QVERIFY(clickShownItem(*m_view, named("oldestButton")));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 3);
        QCOMPARE(m_api.service().requestsTo(kUserTimeline).at(2).queryParameter("page"), QStringLiteral("2"));
        // Once the last page is there, only "Newest" leads anywhere.
        QTRY_VERIFY(newest->isEnabled());
        QVERIFY(!oldest->isEnabled());
        QVERIFY(label->property("text").toString().contains(u'2'));

        QVERIFY(clickShownItem(*m_view, named("newestButton")));
        QTRY_COMPARE(m_api.service().requestsTo(kUserTimeline).size(), 4);
        QCOMPARE(m_api.service().requestsTo(kUserTimeline).at(3).queryParameter("page"), QStringLiteral("1"));
        QTRY_VERIFY(!newest->isEnabled());
    }

private:
    bool show(const QString& location)
    {
        m_fixture.emplace(true, QUrl::fromLocalFile(m_plainPage.fileName()));
        registerApplicationPages(m_fixture->catalog);
        MainRouter& router = m_fixture->build();
        PageContext context;
        context.account = RouterFixture::account("~me", "me");
        context.events = &m_fixture->events;
        context.preferences = &m_private->services->preferences();
        m_pages = std::make_unique<PageSubtreeKeys>(*m_engine, m_fixture->catalog, [this, context] {
            PageContext own = context;
            own.repository = m_api.repository();
            return own;
        });
        m_pages->follow(router);
        QQuickItem* page = routedPage(*m_pages, router, location);
        return page && showPageInWindow(m_view, page, {500, 720});
    }

    FakeApi m_api;
    QTemporaryFile m_plainPage {QDir::tempPath() + QStringLiteral("/tavlo-plain-XXXXXX.qml")};
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
    std::optional<RouterFixture> m_fixture;
    std::unique_ptr<PageSubtreeKeys> m_pages;
    std::optional<QQuickView> m_view;
};

QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
