/*
 * Drives a real timeline page in a QQuickView with mouse events to check what each click on a row
 * does. showHome resolves /home on a fresh RouterFixture and injects the test's statuses into the
 * page request. It then builds the page through PageSubtreeKeys against a FakeApi repository and
 * parents it to the view. Helpers walk the visible item tree by QML type name, wait for rows to
 * reach their final geometry, and find links inside rich text. Each test clicks a point and reads
 * the router's changed and pageFailed signals and its location.
 */
#include "core/util/FanfouDateString.h"
#include "data/events/EventStreamService.h"
#include "data/events/ScrollToTopEvent.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/timeline/TimelineBuilder.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/FakeApi.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/router/RouterFixture.h"

#include <QImage>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace tavlo;

namespace {

QJsonObject userJson(const QString& id)
{
    return {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id}};
}

// Each status is dated ten minutes before now, in the date string format the statuses parse.
QJsonObject statusJson(const QString& id, const QString& userId, const QString& text)
{
    return {
        {"id", id},
        {"rawid", 1},
        {"text", text},
        {"created_at", FanfouDateString::toFanfouDateString(QDateTime::currentDateTimeUtc().addSecs(-600))},
        {"source", "web"},
        {"user", userJson(userId)},
    };
}

// A repost by userId of the original by originalUserId.
QJsonObject repostJson(const QString& id, const QString& userId, const QString& originalId,
    const QString& originalUserId)
{
    // The text names the original's author as a link and then quotes the original's words, the way
    // a repost carries it inline.
    QJsonObject status = statusJson(id, userId,
        QStringLiteral("so true 转@<a href=\"http://fanfou.com/%1\" class=\"former\">%1</a> words of %2")
            .arg(originalUserId, originalId));
    status.insert("repost_status_id", originalId);
    status.insert("repost_user_id", originalUserId);
    status.insert("repost_screen_name", originalUserId);
    status.insert("repost_status", statusJson(originalId, originalUserId, "words of " + originalId));
    return status;
}

StatusListItem item(const QJsonObject& json)
{
    // Parses with the LocalStore photo origin; the sample photos here give a filepath and an empty
    // largeurl.
    return StatusListItem(Status::fromJson(json, StatusPhoto::Origin::LocalStore));
}

bool isA(const QQuickItem* item, const char* type)
{
    // Matches by prefix because a type defined in QML gets a generated suffix on its class name,
    // as in StatusTile_QMLTYPE_3.
    return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type));
}

// The items under root, depth first, that are visible and wanted.
void collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& found)
{
    // An invisible item cuts off its whole subtree, so hidden tiles and controls are never found.
    if (!root || !root->isVisible())
        return;
    if (wanted(root))
        found.append(root);
    for (QQuickItem* child : root->childItems())
        collect(child, wanted, found);
}

QQuickItem* first(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted)
{
    QList<QQuickItem*> found;
    collect(root, wanted, found);
    // value(0) yields nullptr when nothing matched, which callers check with QVERIFY.
    return found.value(0);
}

// The tile of the status with this id (not a repost tile inside a card).
std::function<bool(QQuickItem*)> tileOf(const QString& statusId)
{
    // Repost cards are StatusTile items too, so isRepost excludes them; the id compared is that of
    // the tile's own item.
    return [statusId](QQuickItem* item) {
        return isA(item, "StatusTile") && !item->property("isRepost").toBool()
            && item->property("item").value<StatusListItem>().status().id == statusId;
    };
}

// Where in the text item a link is drawn whose shown text starts with (or,
// after a marker like "@", nearly with) the part.
std::optional<QPointF> linkShowing(QQuickItem* text, const QString& part)
{
    // Scans a grid, 3 apart across and 4 apart down, calling the text item's linkAt, positionAt
    // and getText by name; the first point in row order whose text matches wins.
    for (qreal y = 2; y < text->height(); y += 4) {
        for (qreal x = 1; x < text->width(); x += 3) {
            QString link;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (link.isEmpty())
                continue;
            int position = -1;
            QMetaObject::invokeMethod(
                text, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, x), Q_ARG(qreal, y));
            QString shown;
            // Reading one character beyond the part's length lets a single marker such as @ or #
            // come first and still leave the part inside shown.
            QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, shown), Q_ARG(int, position),
                Q_ARG(int, position + part.size() + 1));
            if (shown.contains(part))
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

// The rows the list shows now (not those it keeps aside for reuse).
QList<QQuickItem*> liveRows(QQuickItem* page)
{
    auto* list = page->findChild<QQuickItem*>("statusList");
    QList<QQuickItem*> rows;
    // itemAtIndex returns null for indexes the list has not instantiated, so only rows that exist
    // are kept.
    for (int index = 0; list && index < list->property("count").toInt(); ++index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        if (row)
            rows.append(row);
    }
    return rows;
}

// The rows have their final places: photos decoded and no row over another.
bool settled(QQuickItem* page)
{
    const QList<QQuickItem*> rows = liveRows(page);
    QList<QRectF> places;
    for (QQuickItem* row : rows) {
        QList<QQuickItem*> photos;
        collect(row, [](QQuickItem* item) { return isA(item, "TimelineImage"); }, photos);
        for (QQuickItem* photo : std::as_const(photos)) {
            // An empty imageSize means the photo is not decoded yet, so its row's height may still
            // change.
            if (photo->property("imageSize").toSizeF().isEmpty())
                return false;
        }
        QQuickItem* tile = first(row, [](QQuickItem* item) { return isA(item, "StatusTile"); });
        if (!tile || tile->height() <= 0)
            return false;
        // Tile rectangles are taken in scene coordinates, so rows can be compared across the whole
        // list.
        places.append(tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())));
    }
    std::sort(places.begin(), places.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    for (qsizetype n = 1; n < places.size(); ++n) {
        // Allows half a pixel of overlap for rounding; anything more means a row sits over its
        // neighbour.
        if (places.at(n).top() < places.at(n - 1).bottom() - 0.5)
            return false;
    }
    // A page with no rows is never settled, so QTRY_VERIFY keeps waiting.
    return !places.isEmpty();
}

} // namespace

// Clicks on the rows of a timeline page, with the real page and real mouse
// events: each does one thing, and each one that leads somewhere reaches
// one route of the router.
class TestTileInput : public QObject {
    Q_OBJECT

    FakeApi m_api;
    // Created in initTestCase and destroyed in cleanupTestCase, after the view.
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
    QTemporaryDir m_dir;
    // Replaced by every showHome, so each test gets its own router and catalog.
    std::optional<RouterFixture> m_fixture;
    std::shared_ptr<PageSubtreeKeys> m_pages;
    RouteRef m_route;
    // Path of the tall image that initTestCase writes into m_dir.
    QString m_tallPhoto;

    // The home page over the items in the window, its router taking every
    // navigation at once (a location of its own per push) instead of
    // building pages; or, with onlyBuiltPages, a router that knows only the
    // pages the application has.
    QQuickItem* showHome(QList<StatusListItem> items, QSize size = {500, 720}, bool onlyBuiltPages = false)
    {
        // Drops the pages, which follow the old router, before emplace destroys the previous
        // fixture.
        m_pages.reset();
        m_fixture.emplace();
        if (onlyBuiltPages)
            m_fixture->catalog = PageCatalog();
        registerApplicationPages(m_fixture->catalog);
        MainRouter& router = m_fixture->build();
        const auto chain = router.resolve("/home");
        if (!chain)
            return nullptr;
        PageRequest request = chain->last().route->page(chain->last());
        // Assumes /home yields a timeline page request, since std::get throws for any other
        // alternative; the test's statuses become the timeline's initial items.
        std::get<TimelinePageRequest>(request).timeline.initialItems = std::move(items);
        PageContext context;
        context.account = RouterFixture::account("~me", "me");
        context.repository = m_api.repository();
        context.events = &m_fixture->events;
        // The context is captured by value, so every page built gets the same account, repository
        // and event bus.
        m_pages = std::make_shared<PageSubtreeKeys>(
            *m_view->engine(), m_fixture->catalog, [context] { return context; });
        m_pages->follow(router);
        auto route = std::make_shared<RouteDefinition>();
        route->name = "test";
        m_route = route;
        RouteMatch match;
        match.route = m_route;
        // cleanup later looks the page up by this key.
        match.pageKey = "page";
        match.request = request;
        // The page is incubated over a few turns of the event loop.
        auto built = std::make_shared<std::optional<bool>>();
        // The callback records success or failure, and logs a failure's detail.
        m_pages->build(match, [built](const std::optional<Failure>& failure) {
            if (failure)
                qWarning() << failure->detail;
            *built = !failure;
        });
        // Only the default fixture drops the page cache; the onlyBuiltPages router keeps it, so it
        // can build or refuse the target page.
        if (!onlyBuiltPages)
            router.setPageCache(nullptr);
        // Waits up to qWaitFor's default timeout and returns null on a timeout or a failed build.
        if (!QTest::qWaitFor([built] { return built->has_value(); }) || !**built)
            return nullptr;
        QQuickItem* page = m_pages->find(match.pageKey)->item;
        // Parented to the view's content item and sized to the window before the view is shown.
        page->setParentItem(m_view->contentItem());
        m_view->resize(size);
        page->setSize(size);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(&*m_view))
            return nullptr;
        return page;
    }

    MainRouter& router() { return *m_fixture->router; }

    void click(QQuickItem* item, QPointF point)
    {
        // Maps the item-local point to scene coordinates, rounded to whole pixels for the
        // window-level click.
        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, item->mapToScene(point).toPoint());
    }

    QList<StatusListItem> sampleItems()
    {
        // s3 by friend carries a mention, a tag and a plain link in its text, plus the tall local
        // photo; the second item is a repost by fan of s1 by author.
        QJsonObject withLinks = statusJson("s3", "friend",
            "hi @<a href=\"http://fanfou.com/pal\" class=\"former\">pal</a> "
            "#<a href=\"/q/tea\">tea</a># <a href=\"https://example.org/page\">https://example.org/page</a>");
        withLinks.insert("photo", QJsonObject {{"largeurl", ""}, {"filepath", m_tallPhoto}});
        return {item(withLinks), item(repostJson("s2", "fan", "s1", "author"))};
    }

private slots:
    void initTestCase()
    {
        // The fake API has to start before any page fetches from its repository.
        QVERIFY(m_api.start());
        m_private.emplace();
        m_view.emplace();
        // The engine is set up once with the private services and shared by every page the tests
        // build.
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        // A photo far taller than the window: shown cut off behind "Show more".
        QImage tall(60, 600, QImage::Format_RGB32);
        tall.fill(Qt::darkCyan);
        m_tallPhoto = m_dir.filePath("tall.png");
        QVERIFY(tall.save(m_tallPhoto));
    }

    void cleanup()
    {
        // Detaches the page's item from the view before the pages and fixture are released, so the
        // view no longer holds it.
        if (CachedPage* page = m_pages ? m_pages->find("page") : nullptr)
            page->item->setParentItem(nullptr);
        m_pages.reset();
        m_fixture.reset();
    }

    void cleanupTestCase()
    {
        // The view and its engine go before the services they were set up with.
        m_view.reset();
        m_private.reset();
    }

    // Each click reaches one route, the one it names, and only that.
    void eachClickReachesOneRoute_data()
    {
        // Each row names a click target and the one location that click must produce.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("location");
        QTest::newRow("avatar") << "avatar" << "/home/userProfile?userId=friend";
        QTest::newRow("author's name") << "name" << "/home/userProfile?userId=friend";
        QTest::newRow("photo") << "photo" << "/home/gallery?statusId=s3";
        QTest::newRow("text") << "text" << "/home/context?targetId=s3";
        QTest::newRow("blank part") << "blank" << "/home/context?targetId=s3";
        QTest::newRow("mention") << "mention" << "/home/userProfile?userId=pal";
        QTest::newRow("tag") << "tag" << "/search/search_result?q=tea";
        QTest::newRow("link") << "link"
                              << "/launchUrl?url=https%3A%2F%2Fexample.org%2Fpage";
        QTest::newRow("repost card") << "card"
                                     << "/home/context?targetId=s2&repostStatusId=s1&showOriginal=true";
        QTest::newRow("avatar in the card") << "card avatar" << "/home/userProfile?userId=author";
    }

    void eachClickReachesOneRoute()
    {
        QFETCH(QString, target);
        QFETCH(QString, location);
        // A wide window, 1280 by 800.
        QQuickItem* page = showHome(sampleItems(), {1280, 800});
        QVERIFY(page);
        QTRY_VERIFY(settled(page));
        // Card targets live in the repost row s2, and all others in s3.
        QQuickItem* tile = first(page, tileOf(target.startsWith("card") ? "s2" : "s3"));
        QVERIFY(tile);

        QQuickItem* clicked = tile;
        QPointF point;
        const auto textItem = [tile] {
            return first(tile, [](QQuickItem* item) { return item->inherits("QQuickTextEdit"); });
        };
        if (target == "avatar" || target == "card avatar") {
            QQuickItem* within = tile;
            if (target == "card avatar")
                QTRY_VERIFY((within = first(tile, [](QQuickItem* item) {
                    return isA(item, "StatusTile") && item->property("isRepost").toBool();
                })));
            clicked = first(within, [](QQuickItem* item) { return isA(item, "TimelineAvatar"); });
            QVERIFY(clicked);
            point = QPointF(clicked->width() / 2, clicked->height() / 2);
        } else if (target == "name") {
            clicked = first(tile, [](QQuickItem* item) {
                // The name text contains the author id friend, and the click at x 4 lands on its
                // start.
                return item->inherits("QQuickText") && item->property("text").toString().contains("friend");
            });
            QVERIFY(clicked);
            QTRY_VERIFY(!clicked->property("text").toString().isEmpty());
            point = QPointF(4, clicked->height() / 2);
        } else if (target == "photo") {
            clicked = first(tile, [](QQuickItem* item) { return isA(item, "TimelineImage"); });
            QVERIFY(clicked);
            // Clicks 8 below the photo's top, away from the Show more control at its bottom.
            point = QPointF(clicked->width() / 2, 8);
        } else if (target == "text") {
            clicked = textItem();
            QVERIFY(clicked);
            // 4 from the left edge at mid-height must be plain text; the linkAt check below proves
            // there is no link there.
            point = QPointF(4, clicked->height() / 2);
            QString link;
            QMetaObject::invokeMethod(clicked, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                Q_ARG(qreal, point.y()));
            QVERIFY(link.isEmpty());
        } else if (target == "blank") {
            // Near the tile's bottom-right corner.
            point = QPointF(tile->width() - 4, tile->height() - 4);
        } else if (target == "card") {
            clicked = first(tile, [](QQuickItem* item) {
                return isA(item, "StatusTile") && item->property("isRepost").toBool();
            });
            QVERIFY(clicked);
            // Near the card's bottom-right corner.
            point = QPointF(clicked->width() - 6, clicked->height() - 4);
        } else {
            clicked = textItem();
            QVERIFY(clicked);
            // Each link is found by the start of what it shows.
            const QHash<QString, QString> parts {{"mention", "pa"}, {"tag", "te"}, {"link", "https"}};
            const std::optional<QPointF> found = linkShowing(clicked, parts.value(target));
            QVERIFY2(found, qPrintable(target));
            point = *found;
        }

        QSignalSpy changes(&router(), &MainRouter::changed);
        QSignalSpy failures(&router(), &MainRouter::pageFailed);
        const QString before = router().location();
        click(clicked, point);
        // A click is handled before mouseClick returns, every handler it reaches included.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(failures.count(), 0);
        QCOMPARE(router().location(), location);
        // Fails if the expected location was already current before the click.
        QVERIFY(before != location);
    }

    // Before its page exists, a route's refusal is a click's only effect.
    void clickOnARouteWithoutItsPageIsRefusedOnce()
    {
        QJsonObject withPhoto = statusJson("s4", "friend", "hello there");
        withPhoto.insert("photo", QJsonObject {{"largeurl", ""}, {"filepath", m_tallPhoto}});
        // With onlyBuiltPages the router knows only the application's pages and keeps its page
        // cache.
        QQuickItem* page = showHome({item(withPhoto)}, {500, 720}, true);
        QVERIFY(page);
        QTRY_VERIFY(settled(page));
        QQuickItem* tile = first(page, tileOf("s4"));
        QVERIFY(tile);
        QQuickItem* photo = first(tile, [](QQuickItem* item) { return isA(item, "TimelineImage"); });
        QVERIFY(photo);
        QSignalSpy changes(&router(), &MainRouter::changed);
        QSignalSpy refusals(&router(), &MainRouter::pageFailed);
        click(photo, QPointF(photo->width() / 2, 8));
        // The refusal is awaited with QTRY, and no location change may come with it.
        QTRY_COMPARE(refusals.count(), 1);
        QCOMPARE(changes.count(), 0);
        const Failure failure = refusals.at(0).at(0).value<Failure>();
        // The failure's detail names the gallery page the photo tried to open.
        QVERIFY2(failure.detail.contains("gallery"), qPrintable(failure.detail));
    }

    // The clicks that lead nowhere do their one thing and open nothing.
    void clicksOnControlsOpenNothing()
    {
        QQuickItem* page = showHome(sampleItems(), {1280, 800});
        QVERIFY(page);
        QTRY_VERIFY(settled(page));
        QQuickItem* tile = first(page, tileOf("s3"));
        QVERIFY(tile);
        QSignalSpy changes(&router(), &MainRouter::changed);

        // The time label cycles its form.
        QQuickItem* info = first(tile, [](QQuickItem* item) { return isA(item, "StatusListTileUserInfo"); });
        QVERIFY(info);
        // The time label is the user info's non-empty text that does not contain the author's
        // name.
        QQuickItem* time = first(info, [](QQuickItem* item) {
            return item->inherits("QQuickText") && !item->property("text").toString().contains("friend")
                && item->property("text").toString().length() > 0;
        });
        QVERIFY(time);
        click(time, QPointF(time->width() / 2, time->height() / 2));
        // One tap moves from the relative form, 0, to date and time, 1.
        QTRY_COMPARE(info->property("timeForm").toInt(), 1);

        // "Show more" only expands the photo.
        QQuickItem* photo = first(tile, [](QQuickItem* item) { return isA(item, "TimelineImage"); });
        QVERIFY(photo);
        // The tall photo starts collapsed, with less than all of it shown.
        QTRY_VERIFY(photo->property("shownShare").toDouble() < 1);
        const qreal collapsed = photo->height();
        // Clicks 6 above the photo's bottom, where the Show more control sits.
        click(photo, QPointF(photo->width() / 2, photo->height() - 6));
        QTRY_VERIFY(photo->property("expanded").toBool());
        QTRY_VERIFY(photo->height() > collapsed);

        // Neither the time tap nor the expansion navigates.
        QCOMPARE(changes.count(), 0);
    }

    // The title takes its click even with a row scrolled under the bar.
    void titleClickStaysInTheBar()
    {
        QList<StatusListItem> items;
        // Thirty statuses, s30 down to s1, are enough to scroll the default 500 by 720 window.
        for (int n = 30; n > 0; --n)
            items.append(item(statusJson(QString("s%1").arg(n), "friend", QString("status %1").arg(n))));
        QQuickItem* page = showHome(items);
        QVERIFY(page);
        auto* list = page->findChild<QQuickItem*>("statusList");
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 5);
        auto* header = page->property("header").value<QQuickItem*>();
        QVERIFY(header);
        // Scrolled so that a row, cut off at the list's top, reaches under
        // the middle of the bar.
        const QPointF title(header->width() / 2, header->height() / 2);
        // The title's y in the list's coordinates, added to contentY below to ask which row lies
        // under the title.
        const qreal aboveList = list->mapFromItem(header, title).y();
        const auto rowAt = [list](qreal contentY) {
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row),
                Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, contentY));
            return row;
        };
        bool rowUnderBar = false;
        // Scrolls in steps of 5 until the row under the title is the same row that sits at the
        // list's top, so one cut-off row spans both.
        for (qreal offset = 5; offset < 400 && !rowUnderBar; offset += 5) {
            list->setProperty("contentY", offset);
            const int under = rowAt(offset + aboveList);
            rowUnderBar = under >= 0 && under == rowAt(offset + 1);
        }
        QVERIFY2(rowUnderBar, "no row under the bar");

        int scrolls = 0;
        // Counts ScrollToTopEvent posts on the services' event bus while listening is in scope.
        const EventSubscription listening = m_private->services->events().listen<ScrollToTopEvent>(
            [&scrolls](const ScrollToTopEvent&) { ++scrolls; });
        QSignalSpy changes(&router(), &MainRouter::changed);
        click(header, title);
        // The title click posts exactly one scroll-to-top and changes no route.
        QTRY_COMPARE(scrolls, 1);
        QCOMPARE(changes.count(), 0);
    }

    // Hovering a row shows its actions (with their names as tooltips); a
    // click on one runs that action only.
    void hoverActionsTakeTheirClick()
    {
        QQuickItem* page = showHome({item(statusJson("s5", "friend", "hello there"))});
        QVERIFY(page);
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = first(page, tileOf("s5"))));
        // Hovers at a third of the width, mid-height, to bring up the row's actions.
        QTest::mouseMove(&*m_view, tile->mapToScene(QPointF(tile->width() / 3, tile->height() / 2)).toPoint());
        QQuickItem* reply = nullptr;
        // Action buttons are the 32-wide, radius-16 items that carry modelData; the first in tree
        // order is taken as reply.
        QTRY_VERIFY((reply = first(page, [](QQuickItem* item) {
            return item->property("modelData").isValid() && item->property("radius").toReal() == 16
                && item->width() == 32;
        })));
        QSignalSpy changes(&router(), &MainRouter::changed);
        click(reply, QPointF(16, 16));
        // A click is handled before mouseClick returns, every handler it reaches included.
        QCOMPARE(changes.count(), 1);
        // The status is by friend, not by the page's account, so its first action is Reply, which
        // routes to the compose reply page.
        QCOMPARE(router().location(), "/compose/reply");
    }

    // A row the list reuses for another status (it hands the row the new
    // item in place) shows the repost card of the status it shows now.
    void reusedRowShowsItsOwnRepostCard()
    {
        QQuickItem* page = showHome({item(statusJson("s9", "friend", "plain words"))});
        QVERIFY(page);
        QTRY_VERIFY(settled(page));
        QQuickItem* row = liveRows(page).value(0);
        QVERIFY(row);
        // Returns the id of the repost card's status, or an empty string when the row shows no
        // card.
        const auto cardShows = [row]() -> QString {
            QQuickItem* card = first(row, [](QQuickItem* item) {
                return isA(item, "StatusTile") && item->property("isRepost").toBool();
            });
            return card ? card->property("item").value<StatusListItem>().status().id : QString();
        };
        QCOMPARE(cardShows(), QString());

        // Each pair sets a new item on the same row and gives the card id expected afterwards,
        // empty for the plain s6.
        const QList<std::pair<StatusListItem, QString>> onto {
            {item(repostJson("s8", "fan", "o8", "author")), "o8"},
            {item(repostJson("s7", "fan", "o7", "other")), "o7"},
            {item(statusJson("s6", "friend", "plain again")), ""},
            {item(repostJson("s5", "fan", "o5", "author")), "o5"},
        };
        for (const auto& [next, card] : onto) {
            // The item is replaced in place, as the list does when it reuses a row, rather than a
            // new row being built.
            row->setProperty("item", QVariant::fromValue(next));
            QTRY_COMPARE(cardShows(), card);
        }
    }

    // A photo row made again has the photo's shape before the photo is decoded.
    void rebuiltPhotoKeepsItsShape()
    {
        QQmlComponent component(m_view->engine());
        // A TimelineImage on its own, 300 wide at full aspect, loading a local file.
        component.setData(R"(
            import QtQuick
            import Tavlo
            TimelineImage {
                width: 300
                builder: TimelineBuilder {}
                photoStyle: Preferences.FullAspect
                isLocalFile: true
            })",
            QUrl("qrc:/test/RebuiltPhoto.qml"));
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::gray);
        const QString file = m_dir.filePath("wide.png");
        QVERIFY(wide.save(file));

        std::unique_ptr<QObject> firstView(component.createWithInitialProperties({{"url", file}}));
        QVERIFY2(firstView, qPrintable(component.errorString()));
        auto* shown = qobject_cast<QQuickItem*>(firstView.get());
        shown->setParentItem(m_view->contentItem());
        m_view->show();
        // Before decoding, the height is 300 × 9/16 = 168.75.
        QCOMPARE(shown->implicitHeight(), 300.0 * 9 / 16);
        // Once the 400 by 100 image decodes, a width of 300 gives 300 × 100/400 = 75.
        QTRY_COMPARE(shown->implicitHeight(), 75.0);
        firstView.reset();

        std::unique_ptr<QObject> again(component.createWithInitialProperties({{"url", file}}));
        // A second instance for the same file reports 75 at once, with no wait for decoding.
        QCOMPARE(qobject_cast<QQuickItem*>(again.get())->implicitHeight(), 75.0);
    }
};

// A GUI application is needed for the QQuickView.
QTEST_MAIN(TestTileInput)
#include "tst_tile_input.moc"
