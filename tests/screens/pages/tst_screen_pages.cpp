/*
 * Builds each application page the way the router does, over a fake API, a private set of services
 * and a QML engine set up once for the whole test case. build() fills a PageContext, wraps it in a
 * fresh PageSubtreeKeys cache and builds one route match, expecting the result at once. buildAt()
 * and homePage() first resolve a location through the fixture's router and then go through
 * build(). Every cache is kept in m_caches until cleanup(), so the page items it made stay alive
 * while a test inspects them.
 */
#include "core/l10n/AppLocalizations.h"
#include "core/util/FanfouDateString.h"
#include "data/boxes/RecordBoxes.h"
#include "data/store/AppDirectories.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/timeline/FilteredRow.h"
#include "screens/timeline/TimelineBuilder.h"
#include "screens/timeline/TimelinePageObject.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/FakeApi.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonObject>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace tavlo;

namespace {

// The texts of the three forms of an author line's time.
QStringList timeTexts(const StatusTextSpan& text)
{
    QStringList texts;
    // Texts are gathered in a fixed order: relative time, then date and time, then source. Two
    // lists are equal only if every form matches, so any one form changing with the language shows
    // up in a comparison.
    for (const QList<StatusSpan>& spans : {text.relativeTimeSpans, text.dateTimeSpans, text.sourceSpans}) {
        for (const StatusSpan& span : spans)
            texts.append(span.text);
    }
    return texts;
}

// Goes through Status::fromJson with created_at written in the service's date format, so the time
// is parsed the same way as a real answer. The user id is also used as the screen name and, after
// "~", as the unique id.
StatusListItem statusBy(const QString& id, const QString& userId, const QDateTime& createdAt)
{
    return StatusListItem(Status::fromJson(QJsonObject {
        {"id", id},
        {"rawid", 1},
        {"text", "hello"},
        {"created_at", FanfouDateString::toFanfouDateString(createdAt)},
        {"source", "web"},
        {"user", QJsonObject {{"id", userId}, {"unique_id", "~" + userId}, {"screen_name", userId}}},
    }));
}

// What the rows drawn under the item decided, by status id.
void collectRowLooks(QQuickItem* item, QHash<QString, FilteredRow::Look>& looks)
{
    // Only direct children are taken at each level, and the recursion walks the visual child
    // items. A row is therefore found through its own parent item. When two rows show one status
    // id, the later one replaces the earlier one.
    for (FilteredRow* row : item->findChildren<FilteredRow*>(Qt::FindDirectChildrenOnly))
        looks.insert(row->item().status().id, row->look());
    for (QQuickItem* child : item->childItems())
        collectRowLooks(child, looks);
}

// A timeline page's object that hands the page its filter rules where the
// page takes its timeline: a page registered with the wrong holder type.
class WrongHolderPageObject : public TimelinePageObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::FilterCubit* timeline MEMBER m_filters CONSTANT)

public:
    // The "timeline" property is typed FilterCubit* and reads context.filters. A page built over
    // this object gets a filter holder where its QML expects a timeline, so the build has to fail.
    WrongHolderPageObject(const TimelinePageRequest& request, const PageContext& context)
        : TimelinePageObject(request, context)
        , m_filters(context.filters)
    {
    }

private:
    FilterCubit* m_filters;
};

} // namespace

// The pages the screens build, reached the way the router reaches them.
class TestScreenPages : public QObject {
    Q_OBJECT
private slots:
    // Drops every page cache appended by build(), which releases the pages one test made before
    // the next test starts.
    void cleanup() { m_caches.clear(); }

    // Order matters: the fake API is started before anything points at its repository, and the
    // engine is set up with the services before any page component is created. The activity cubit
    // is made once and handed to every page context.
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_private.emplace();
        m_engine.emplace();
        setUpQmlEngine(*m_engine, *m_private->services);
        AppServices& services = *m_private->services;
        m_activity = std::make_unique<AccountActivityCubit>(services.recordBoxes().drafts(),
            AppDirectories::draftImages(), services.events(), services.hostChannels(), services.network(),
            services.globalStorage());
    }

    // Every registered page builds from its plain request with the holders
    // its factory makes: a holder of the wrong type or a required property
    // its object does not give fails here, not on a tap.
    void everyRegisteredPageBuilds()
    {
        RouterFixture fixture;
        PageCatalog catalog;
        registerApplicationPages(catalog);
        // The count of registrations. Adding or removing a page must change this number.
        QCOMPARE(catalog.registrations().size(), 21);
        for (const PageRegistration* registration : catalog.registrations()) {
            QQuickItem* item = nullptr;
            // A fixture with no router is passed, so build() does not call follow().
            const std::optional<Failure> failure = build(catalog, registration->plainRequest, fixture, &item);
            QVERIFY2(!failure, qPrintable(pageNameOf(registration->plainRequest) + ": " + failure->detail));
            QVERIFY(item);
        }
    }

    void aPageWithTheWrongHolderTypeFails()
    {
        RouterFixture fixture;
        PageCatalog catalog;
        registerApplicationPages(catalog);
        // Takes the real timeline page's QML and registers the same request type again with a
        // factory that makes WrongHolderPageObject. The same component is then built over the
        // wrong object.
        const QUrl timelinePage = catalog.find(TimelinePageRequest {})->component;
        catalog.registerPage<TimelinePageRequest>(
            timelinePage, [](const TimelinePageRequest& request, const PageContext& context) {
                return std::make_unique<WrongHolderPageObject>(request, context);
            });
        // Passed as context.filters, so the wrong holder hands the page a real FilterCubit and not
        // null.
        FilterCubit filters(m_private->services->recordBoxes().filters());
        const std::optional<Failure> failure
            = build(catalog, TimelinePageRequest {}, fixture, nullptr, &filters);
        QVERIFY(failure);
        QVERIFY2(failure->detail.contains("timeline"), qPrintable(failure->detail));
    }

    void routesReachTheirPages_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tabIndex");
        // The title column holds a translation id that the test turns into text with qtTrId. A
        // tabIndex of -1 marks a page that is not one of the tabs.
        QTest::newRow("home") << "/home" << int(TimelineSource::Operation::HomeTimeline) << "tab-home" << 0;
        QTest::newRow("mentions") << "/mentions" << int(TimelineSource::Operation::Mentions)
                                  << "timeline-at-mentions" << 1;
        QTest::newRow("favorites") << "/home/favorites?userId=u1" << int(TimelineSource::Operation::Favorites)
                                   << "common-favorites" << -1;
        // The user view's page uses the HomeTimeline operation, not a user timeline.
        QTest::newRow("userview") << "/home/userview?userId=u1"
                                  << int(TimelineSource::Operation::HomeTimeline)
                                  << "common-posts-they-follow" << -1;
    }

    void routesReachTheirPages()
    {
        QFETCH(QString, location);
        QFETCH(int, operation);
        QFETCH(QString, title);
        QFETCH(int, tabIndex);
        // Clears the fake's request log so that askedForStatuses sees only the requests made for
        // this row.
        m_api.service().clearRequests();
        RouterFixture fixture;
        PageCatalog catalog;
        QQuickItem* page = buildAt(location, catalog, fixture);
        QVERIFY(page);
        const MainRouter& router = *fixture.router;

        QCOMPARE(page->property("title").toString(), qtTrId(title.toUtf8().constData()));
        QCOMPARE(page->property("tabIndex").toInt(), tabIndex);
        auto* timeline = page->property("timeline").value<TimelineCubit*>();
        QVERIFY(timeline);
        QCOMPARE(int(timeline->source().operation), operation);
        // Its tiles build their locations for the router's web host.
        QCOMPARE(page->findChild<TimelineBuilder*>()->property("webHost").toString(), router.webHost());
        // The empty timeline asked the service for its first page (and not
        // only for a picture left over from the row before).
        const auto askedForStatuses = [this] {
            const QList<fake::FakeRequest>& requests = m_api.service().requests();
            return std::any_of(requests.begin(), requests.end(),
                [](const fake::FakeRequest& request) { return request.path.endsWith(".json"); });
        };
        // Polls, because the first page is loaded asynchronously after the page is built.
        QTRY_VERIFY(askedForStatuses());
    }

    void statusLinksReachTheDetailPage_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("inReplyTo");
        QTest::addColumn<QString>("original");
        QTest::addColumn<bool>("showOriginal");
        // inReplyTo and original stay empty unless the query names them. The last row shows that
        // showOriginal=true without repostStatusId still opens the first tab.
        QTest::newRow("status") << "/fanfou.com/statuses/s1"
                                << ""
                                << "" << false;
        QTest::newRow("reply") << "/fanfou.com/statuses/s1?inReplyToStatusId=s0"
                               << "s0"
                               << "" << false;
        QTest::newRow("repost") << "/fanfou.com/statuses/s1?repostStatusId=s7"
                                << ""
                                << "s7" << false;
        QTest::newRow("repost's original") << "/fanfou.com/statuses/s1?repostStatusId=s7&showOriginal=true"
                                           << ""
                                           << "s7" << true;
        QTest::newRow("no original to show") << "/fanfou.com/statuses/s1?showOriginal=true"
                                             << ""
                                             << "" << false;
    }

    void statusLinksReachTheDetailPage()
    {
        QFETCH(QString, location);
        QFETCH(QString, inReplyTo);
        QFETCH(QString, original);
        QFETCH(bool, showOriginal);
        RouterFixture fixture;
        // The detail locations begin with this host's name.
        fixture.webBase = QUrl("https://fanfou.com");
        PageCatalog catalog;
        QQuickItem* page = buildAt(location, catalog, fixture);
        QVERIFY(page);

        auto* context = page->property("context").value<TimelineCubit*>();
        QVERIFY(context);
        QCOMPARE(int(context->source().operation), int(TimelineSource::Operation::Context));
        QCOMPARE(context->source().statusId, "s1");
        QCOMPARE(context->source().inReplyToStatusId, inReplyTo);
        auto* originalContext = page->property("originalContext").value<TimelineCubit*>();
        // An original context exists exactly when the location names a repost's original.
        QCOMPARE(originalContext != nullptr, !original.isEmpty());
        if (originalContext)
            QCOMPARE(originalContext->source().statusId, original);
        // Tab 1 is the original's tab. It is chosen only when both the original and showOriginal
        // are given.
        QCOMPARE(page->property("currentTab").toInt(), showOriginal ? 1 : 0);
    }

    void filteredRowsFoldOnThePage()
    {
        RouterFixture fixture;
        FilterCubit filters(m_private->services->recordBoxes().filters());
        UserProfile muted;
        muted.id = "muted";
        // The user is muted in the shared filter box before the page is built, so the rows are
        // decided with the rule already in place.
        filters.toggleFilterUser(muted, true);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QQuickItem* page = nullptr;
        const auto pages = homePage(fixture,
            QList<StatusListItem> {statusBy("s2", "muted", now), statusBy("s1", "friend", now)}, &filters,
            &page);
        QVERIFY(page);
        // Without a window nothing polishes the list: lay it out here.
        page->setSize({500, 720});
        for (QQuickItem* child : page->findChildren<QQuickItem*>()) {
            if (child->inherits("QQuickListView"))
                QMetaObject::invokeMethod(child, "forceLayout");
        }

        QHash<QString, FilteredRow::Look> looks;
        collectRowLooks(page, looks);
        // A status with no row defaults to Hidden, so a row that was never drawn fails both
        // comparisons. The muted author's status folds to a notice, and the other status shows as
        // a full tile.
        QCOMPARE(looks.value("s2", FilteredRow::Look::Hidden), FilteredRow::Look::Notice);
        QCOMPARE(looks.value("s1", FilteredRow::Look::Hidden), FilteredRow::Look::Tile);
        // The filter rules live in the services' record boxes, which are shared by every test, so
        // the mute is undone here.
        filters.toggleFilterUser(muted, false);
    }

    void tileTimesFollowTheLanguage()
    {
        RouterFixture fixture;
        QQuickItem* page = nullptr;
        // An empty brace list passes nullopt, so the home timeline gets no starting items.
        const auto pages = homePage(fixture, {}, nullptr, &page);
        QVERIFY(page);
        auto* builder = page->findChild<TimelineBuilder*>();
        QVERIFY(builder);

        // Three and a half days old: its relative time is a count of days.
        const StatusListItem item
            = statusBy("s1", "author", QDateTime::currentDateTimeUtc().addSecs(-84 * 3600));
        QQmlComponent tileComponent(&*m_engine, QUrl("qrc:/qt/qml/Tavlo/screens/timeline/StatusTile.qml"));
        // The tile is made directly from its component with the item and the builder, outside any
        // list.
        std::unique_ptr<QObject> tile(tileComponent.createWithInitialProperties(
            {{"item", QVariant::fromValue(item)}, {"builder", QVariant::fromValue(builder)}}));
        QVERIFY2(tile, qPrintable(tileComponent.errorString()));
        const auto shownTimes
            = [&tile] { return timeTexts(tile->property("textSpan").value<StatusTextSpan>()); };
        // The same tile is read again after the language changes. The Chinese texts can differ
        // only if textSpan follows the language without the tile being rebuilt.
        const QStringList english = shownTimes();

        AppLocalizations& texts = m_private->services->texts();
        texts.setLanguage(AppLanguage::SimplifiedChinese);
        const QStringList chinese = shownTimes();
        const QStringList parsedInChinese = timeTexts(builder->parse(item));
        // English is restored before the checks, so a failing check does not leave later tests in
        // Chinese.
        texts.setLanguage(AppLanguage::English);

        QVERIFY(chinese != english);
        // The tile must show exactly what the builder parses for the item under the current
        // language.
        QCOMPARE(chinese, parsedInChinese);
    }

private:
    // Builds the page of the request as the router would, in a page cache of
    // its own (kept in the test's cache list); item: the page's item.
    std::optional<Failure> build(const PageCatalog& catalog, const PageRequest& request,
        RouterFixture& fixture, QQuickItem** item, FilterCubit* filters = nullptr)
    {
        // A new context is made for each build. The account is a fixed "~me" account, and filters
        // stays null unless a caller passes them.
        PageContext context;
        context.filters = filters;
        context.account = RouterFixture::account("~me", "me");
        context.repository = m_api.repository();
        context.events = &fixture.events;
        // The message cubit is made the first time any page asks for it, and later builds in the
        // test object share it.
        context.messages = [this] {
            if (!m_messages)
                m_messages = std::make_unique<MessageCubit>(m_api.repository(), nullptr);
            return m_messages.get();
        };
        context.activity = m_activity.get();
        context.drafts = &m_private->services->recordBoxes().drafts();
        context.draftImagesFolder = AppDirectories::draftImages();
        context.documentsFolder = AppDirectories::documents();
        context.preferences = &m_private->services->preferences();
        // The lambda holds a copy of the context, so each call returns the same holders even after
        // this function returns.
        auto pages = std::make_shared<PageSubtreeKeys>(*m_engine, catalog, [context] { return context; });
        m_caches.append(pages);
        // The cache follows the router only when the fixture has already built one.
        if (fixture.router)
            pages->follow(*fixture.router);
        auto route = std::make_shared<RouteDefinition>();
        route->name = "test";
        // Kept in m_route so the route the match refers to stays alive after the local shared
        // pointer goes out of scope.
        m_route = route;
        const RouteMatch match {.route = m_route, .pageKey = "page", .request = request};
        std::optional<Failure> failure;
        bool done = false;
        // The callback is expected to run before build() returns. If it has not, the test reports
        // an Internal failure instead of waiting.
        pages->build(match, [&](const std::optional<Failure>& result) {
            failure = result;
            done = true;
        });
        if (!done)
            return Failure::withMessage(Failure::Kind::Internal, {}, "The page did not build at once");
        // The item is read only when the caller asked for it and the build succeeded, using the
        // same "page" key as the match.
        if (item && !failure)
            *item = pages->find(match.pageKey)->item;
        return failure;
    }

    // The page the location leads to, built as the router would; null (with
    // a warning) when it does not build.
    QQuickItem* buildAt(const QString& location, PageCatalog& catalog, RouterFixture& fixture)
    {
        registerApplicationPages(catalog);
        // fixture.build() makes the router. The request for the page comes from the last match in
        // the resolved chain, which is what the router would show.
        const auto chain = fixture.build().resolve(location);
        if (!chain)
            return nullptr;
        const RouteMatch& leaf = chain->last();
        QQuickItem* page = nullptr;
        const std::optional<Failure> failure = build(catalog, leaf.route->page(leaf), fixture, &page);
        // Failures are only logged. Callers check the returned item, which stays null when the
        // build failed.
        if (failure)
            qWarning() << failure->detail;
        return page;
    }

    // The home timeline's page, its timeline starting with the items.
    std::shared_ptr<PageSubtreeKeys> homePage(RouterFixture& fixture,
        std::optional<QList<StatusListItem>> items, FilterCubit* filters, QQuickItem** item)
    {
        PageCatalog& catalog = fixture.catalog;
        // The fixture's catalog is replaced, so registrations do not stack up across calls in one
        // fixture.
        catalog = PageCatalog();
        registerApplicationPages(catalog);
        const auto chain = fixture.build().resolve("/home");
        if (!chain)
            return nullptr;
        PageRequest request = chain->last().route->page(chain->last());
        // This assumes /home leads to a timeline page; std::get throws if it does not. The seeded
        // items become the timeline's first contents.
        std::get<TimelinePageRequest>(request).timeline.initialItems = std::move(items);
        const std::optional<Failure> failure = build(catalog, request, fixture, item, filters);
        if (failure)
            qWarning() << failure->detail;
        // build() appends its cache before any failure return, so the last cache here is this
        // page's cache.
        return m_caches.isEmpty() ? nullptr : m_caches.last();
    }

    // Members are destroyed in reverse order: the route, the message cubit and the page caches go
    // first, then the activity cubit, then the engine, then the services, and the fake API last.
    FakeApi m_api;
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
    std::unique_ptr<AccountActivityCubit> m_activity;
    QList<std::shared_ptr<PageSubtreeKeys>> m_caches;
    std::unique_ptr<MessageCubit> m_messages;
    RouteRef m_route;
};

QTEST_MAIN(TestScreenPages)
#include "tst_screen_pages.moc"
