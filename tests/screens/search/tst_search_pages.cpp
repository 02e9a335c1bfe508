/*
 * The search tab's controllers are tested against the fake service without a window. SearchWorld
 * bundles storage, record boxes, preferences, a SearchCubit and a public-timeline TimelineCubit in
 * a temporary directory. Its controller() hands out pointers into that bundle, so the world is
 * declared before the controller and outlives it. init gives every test a fresh FakeApi. Tests
 * check what was sent by reading the requests the fake recorded under each path. Alerts are
 * answered by triggering their AlertButtonItem actions directly.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "data/store/Preferences.h"
#include "logic/search/SearchCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/userlist/UserListKinds.h"
#include "screens/search/SearchChipModel.h"
#include "screens/search/SearchPageController.h"
#include "screens/search/SearchResultPageController.h"
#include "screens/search/SearchUserTimelineController.h"
#include "shell/router/LinkRoutes.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include "tests/common/FakeApi.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// These are the paths under which the fake service records and answers requests.
const QByteArray kPublicTimeline = "/statuses/public_timeline.json";
const QByteArray kSearchPublic = "/search/public_timeline.json";
const QByteArray kSearchUser = "/search/user_timeline.json";
const QByteArray kSearchUsers = "/search/users.json";
const QByteArray kSavedList = "/saved_searches/list.json";
const QByteArray kSavedCreate = "/saved_searches/create.json";
const QByteArray kSavedDestroy = "/saved_searches/destroy.json";

UserAccount account()
{
    UserAccount account = RouterFixture::account(QStringLiteral("~me"), QStringLiteral("me"));
    // This is the fixture account with credentials added.
    account.credentials = Credentials {"test-access-token", "test-access-secret"};
    return account;
}

// A form field of a request, from its body or else its query.
QString parameterOf(const FakeRequest& request, const QString& name)
{
    // A POST such as saved_searches/create carries its fields in the form body, so the body is
    // read first. A name found in both places takes the body's value.
    const QUrlQuery body(QString::fromUtf8(request.body));
    return body.hasQueryItem(name) ? body.queryItemValue(name, QUrl::FullyDecoded)
                                   : request.queryParameter(name);
}

QStringList labelsOf(const SearchChipModel& chips)
{
    QStringList labels;
    for (const SearchChip& chip : chips.chips())
        labels.append(chip.label);
    return labels;
}

FakeAnswer savedSearches(const QStringList& queries)
{
    QJsonArray list;
    // Ids count from 1 in list order, and each entry uses the query text as both name and query.
    qint64 id = 1;
    for (const QString& query : queries)
        list.append(QJsonObject {{"id", id++}, {"name", query}, {"query", query},
            {"created_at", "Sun Dec 13 09:20:00 +0000 2026"}});
    return FakeAnswer::json(200, QJsonDocument(list));
}

// The search tab's holders over the fake service, with settings of their own.
struct SearchWorld {
    // Members are built in declaration order. dir comes first, so its paths exist before storage,
    // boxes and preferences use them, and events and storage exist before the cubits take them.
    // The callback counts every catalogue change.
    explicit SearchWorld(FakeApi& api)
        : storage(CubitStorage::build(dir.filePath("storage")))
        , boxes(dir.filePath("boxes"))
        , preferences(std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat))
        , search(api.repository(), storage, [this] { ++catalogChanges; })
        , publicTimeline(account(), api.repository(), events, storage,
              {.operation = TimelineSource::Operation::PublicTimeline, .userId = "me"})
    {
    }

    std::unique_ptr<SearchPageController> controller()
    {
        // No router is given. The tests read the locations from the opened signal instead.
        return std::make_unique<SearchPageController>(SearchPageController::Services {.router = nullptr,
            .search = &search,
            .publicTimeline = &publicTimeline,
            .preferences = &preferences,
            .favUsers = &boxes.favUsers()});
    }

    QTemporaryDir dir;
    std::shared_ptr<CubitStorage> storage;
    RecordBoxes boxes;
    EventStreamService events;
    Preferences preferences;
    // This is raised by the callback given to SearchCubit in the constructor.
    int catalogChanges = 0;
    SearchCubit search;
    TimelineCubit publicTimeline;
};

} // namespace

// The search pages' decisions against the fake service.
class TestSearchPages : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh fake per test stops recorded requests and queued answers from leaking between
        // tests. cleanup destroys it.
        m_api.emplace();
        QVERIFY(m_api->start());
    }

    void cleanup() { m_api.reset(); }

    void chipsShowSavedTrendsHistoryNewestFirstThenUsers()
    {
        SearchState state;
        state.savedSearches = {SavedSearch {.id = 1, .name = "tea", .query = "tea"}};
        state.trends = Trends {.trends = {TrendSearch {.name = "Snow", .query = "snow"}}};
        state.searchHistory = {"a", "tea", "b", "snow", "c"};
        const QList<SearchChip> chips
            = searchChipsOf(state, {FavUser {.userId = "u1", .name = "Ann", .avatarUrl = "http://a/1.png"}});
        QStringList described;
        for (const SearchChip& chip : chips)
            described.append(QString::number(int(chip.kind)) + u':' + chip.label + u'>' + chip.value);
        // The order is saved searches (0), then trends (1), then history newest first (2), then
        // starred users (3). History entries already shown as a saved search or trend ("tea",
        // "snow") are dropped, so a, tea, b, snow, c gives c, b, a.
        QCOMPARE(
            described, (QStringList {"0:tea>tea", "1:Snow>snow", "2:c>c", "2:b>b", "2:a>a", "3:Ann>u1"}));
    }

    void aTextOfSpacesOnlyDoesNothing()
    {
        SearchWorld world(*m_api);
        auto controller = world.controller();
        QSignalSpy opened(controller.get(), &SearchPageController::opened);
        // Text of only whitespace is refused. Nothing opens, nothing is stored in the history and
        // no search is sent.
        QVERIFY(!controller->submit(QStringLiteral("  \t ")));
        QVERIFY(opened.isEmpty());
        QVERIFY(world.search.state().searchHistory.isEmpty());
        QVERIFY(fake().requestsTo(kSearchPublic).isEmpty());
    }

    void browseAroundShowsThePublicTimelineOnceThenSearches()
    {
        SearchWorld world(*m_api);
        // With the public timeline off, the browse-around words first reveal it instead of
        // searching.
        world.preferences.setPublicTimeline(false);
        auto controller = world.controller();
        QSignalSpy opened(controller.get(), &SearchPageController::opened);

        // The first submit opens no page. It loads the public timeline and the saved list, once
        // each.
        QVERIFY(controller->submit(AppTexts::searchBrowseAround()));
        QVERIFY(controller->showsPublicTimeline());
        QVERIFY(opened.isEmpty());
        QTRY_COMPARE(fake().requestsTo(kPublicTimeline).size(), 1);
        QTRY_COMPARE(fake().requestsTo(kSavedList).size(), 1);

        // Shown now: the words are searched for like any other.
        QVERIFY(controller->submit(AppTexts::searchBrowseAround()));
        QCOMPARE(opened.size(), 1);
        // The second submit takes the normal path: it opens the results location and records the
        // words in the history.
        QCOMPARE(opened.at(0).at(0).toString(), searchResultLocation(AppTexts::searchBrowseAround()));
        QCOMPARE(world.search.state().searchHistory, QStringList {AppTexts::searchBrowseAround()});
    }

    void aQueryReachesTheResultsPageUnchanged_data()
    {
        QTest::addColumn<QString>("query");
        // Each query holds characters that mean something in a URL path or query. The location has
        // to carry them so that the router decodes back to the same text.
        QTest::newRow("slash") << "a/b";
        QTest::newRow("question mark") << "why? not";
        QTest::newRow("hash") << "#tag#";
        QTest::newRow("percent") << "100%25 %";
        QTest::newRow("dots") << "../../x";
        QTest::newRow("ampersand and equals") << "a&q=b";
        // Surrounding spaces survive the trip to the results page.
        QTest::newRow("spaces kept") << " tea ";
    }

    void aQueryReachesTheResultsPageUnchanged()
    {
        QFETCH(QString, query);
        SearchWorld world(*m_api);
        auto controller = world.controller();
        QSignalSpy opened(controller.get(), &SearchPageController::opened);
        QVERIFY(controller->submit(query));
        QCOMPARE(opened.size(), 1);

        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // A real router resolves the emitted location. The last match must be the search-result
        // route, and its page request must hold the query unchanged.
        const auto chain = router.resolve(opened.at(0).at(0).toString());
        QVERIFY(chain.has_value());
        const RouteMatch& leaf = chain->last();
        QCOMPARE(leaf.route->name, QStringLiteral("search/search_result"));
        const PageRequest request = leaf.route->page(leaf);
        QCOMPARE(std::get<SearchResultPageRequest>(request).query, std::optional(query));
    }

    void deletingAHistoryEntryKeepsTheOthersInOrder()
    {
        SearchWorld world(*m_api);
        // The history is added as a, b, c, and the chips list it newest first.
        for (const char* query : {"a", "b", "c"})
            world.search.addSearchHistory(QString::fromLatin1(query));
        auto controller = world.controller();
        QCOMPARE(labelsOf(*controller->chips()), (QStringList {"c", "b", "a"}));

        QSignalSpy alerts(controller.get(), &SearchPageController::alertShown);
        controller->askToDelete(QStringLiteral("b"));
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.at(0).at(0).toString(), AppTexts::searchDeleteTitle());
        // The third signal argument carries the alert's actions. This alert has three.
        const QVariantList actions = alerts.at(0).at(2).toList();
        QCOMPARE(actions.size(), 3);
        // Cancel changes nothing.
        qobject_cast<AlertButtonItem*>(actions.at(2).value<QObject*>())->trigger();
        QCOMPARE(labelsOf(*controller->chips()), (QStringList {"c", "b", "a"}));
        // Action 0 removes only "b". The stored history stays oldest first, while the chips show
        // it reversed.
        qobject_cast<AlertButtonItem*>(actions.at(0).value<QObject*>())->trigger();
        QCOMPARE(labelsOf(*controller->chips()), (QStringList {"c", "a"}));
        QCOMPARE(world.search.state().searchHistory, (QStringList {"a", "c"}));

        controller->askToDelete(QStringLiteral("a"));
        const QVariantList again = alerts.at(1).at(2).toList();
        // Action 1, chosen for "a", empties the whole history, "c" included.
        qobject_cast<AlertButtonItem*>(again.at(1).value<QObject*>())->trigger();
        QVERIFY(world.search.state().searchHistory.isEmpty());
    }

    void aStarredUserChipOpensTheProfile()
    {
        SearchWorld world(*m_api);
        world.boxes.favUsers().put(FavUser {.userId = "u1", .name = "Ann"});
        auto controller = world.controller();
        QSignalSpy opened(controller.get(), &SearchPageController::opened);
        // A starred user with no history or saved searches yields exactly one chip.
        QCOMPARE(labelsOf(*controller->chips()), QStringList {"Ann"});
        controller->openChip(0);
        QCOMPARE(opened.size(), 1);
        // Opening that chip emits a location ending in the user's id and adds nothing to the
        // history.
        QVERIFY(opened.at(0).at(0).toString().endsWith(u"/u1"));
        QVERIFY(world.search.state().searchHistory.isEmpty());
    }

    void theResultsPageLoadsBothListsAndTheUsers()
    {
        SearchWorld world(*m_api);
        // The three holders search public posts for "tea", the own timeline of "me" for "tea", and
        // users. start reaches all three endpoints once.
        TimelineCubit results(account(), m_api->repository(), world.events, world.storage,
            {.operation = TimelineSource::Operation::PublicTimeline, .userId = "me", .query = "tea"});
        TimelineCubit own(account(), m_api->repository(), world.events, world.storage,
            {.operation = TimelineSource::Operation::UserTimeline, .userId = "me", .query = "tea"});
        SearchUserCubit users(QStringLiteral("tea"), m_api->repository());
        SearchResultPageController controller(QStringLiteral("tea"),
            {.search = &world.search, .results = &results, .ownResults = &own, .users = &users});
        controller.start();
        QTRY_COMPARE(fake().requestsTo(kSearchPublic).size(), 1);
        QTRY_COMPARE(fake().requestsTo(kSearchUser).size(), 1);
        QTRY_COMPARE(fake().requestsTo(kSearchUsers).size(), 1);
        QCOMPARE(fake().requestsTo(kSearchPublic).at(0).queryParameter("q"), QStringLiteral("tea"));
        QCOMPARE(fake().requestsTo(kSearchUser).at(0).queryParameter("id"), QStringLiteral("me"));
    }

    void resubmittingTheQueryOnlyResetsTheField()
    {
        SearchWorld world(*m_api);
        SearchResultPageController controller(QStringLiteral("tea"), {.search = &world.search});
        QSignalSpy opened(&controller, &SearchResultPageController::opened);
        // " tea " matches the page's own query once trimmed, and "   " is empty. Neither opens a
        // page or enters the history.
        controller.submit(QStringLiteral(" tea "));
        controller.submit(QStringLiteral("   "));
        QVERIFY(opened.isEmpty());
        QVERIFY(world.search.state().searchHistory.isEmpty());
        // A different query opens its results and is recorded in the history.
        controller.submit(QStringLiteral("coffee"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), searchResultLocation(QStringLiteral("coffee")));
        QCOMPARE(world.search.state().searchHistory, QStringList {"coffee"});
    }

    void theStarSavesAndDeletesTheQuery()
    {
        SearchWorld world(*m_api);
        SearchResultPageController controller(QStringLiteral("tea"), {.search = &world.search});
        QSignalSpy saved(&controller, &SearchResultPageController::savedChanged);
        QVERIFY(!controller.saved());

        // The saved list answers ["tea"] and then an empty list, matching the state after create
        // and then after destroy.
        fake().setAnswers("GET", kSavedList, {savedSearches({"tea"}), savedSearches({})});
        controller.toggleSaved();
        QTRY_VERIFY(controller.saved());
        QCOMPARE(fake().requestsTo(kSavedCreate).size(), 1);
        QCOMPARE(parameterOf(fake().requestsTo(kSavedCreate).at(0), "query"), QStringLiteral("tea"));
        // Each change to the saved catalogue calls the callback once.
        QCOMPARE(world.catalogChanges, 1);

        controller.toggleSaved();
        QTRY_VERIFY(!controller.saved());
        QCOMPARE(fake().requestsTo(kSavedDestroy).size(), 1);
        QCOMPARE(world.catalogChanges, 2);
        // savedChanged fires once per toggle.
        QCOMPARE(saved.size(), 2);
    }

    void aUserSearchTrimsAndIgnoresSpaces()
    {
        SearchWorld world(*m_api);
        TimelineCubit timeline(account(), m_api->repository(), world.events, world.storage,
            {.operation = TimelineSource::Operation::UserTimeline, .userId = "u1"});
        // A query of only spaces counts as none, so start loads nothing and returns false.
        SearchUserTimelineController controller(&timeline, QStringLiteral("Ann"), QStringLiteral("  "));
        QCOMPARE(controller.name(), QStringLiteral("Ann"));
        // Opened without a query: nothing loads, the field takes the keys.
        QVERIFY(!controller.start());
        controller.search(QStringLiteral("   "));
        QVERIFY(!controller.searched());

        // The query is trimmed to "tea" and sent with the user's id. The plain user timeline is
        // never requested.
        controller.search(QStringLiteral(" tea "));
        QTRY_COMPARE(fake().requestsTo(kSearchUser).size(), 1);
        const FakeRequest request = fake().requestsTo(kSearchUser).at(0);
        QCOMPARE(request.queryParameter("q"), QStringLiteral("tea"));
        QCOMPARE(request.queryParameter("id"), QStringLiteral("u1"));
        QVERIFY(controller.searched());
        QVERIFY(fake().requestsTo("/statuses/user_timeline.json").isEmpty());
    }

private:
    FakeService& fake() { return m_api->service(); }

    // It is held in an optional so that init and cleanup can rebuild it for every test.
    std::optional<FakeApi> m_api;
};

QTEST_MAIN(TestSearchPages)
#include "tst_search_pages.moc"
