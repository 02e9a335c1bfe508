#include "core/l10n/AppLocalizations.h"
#include "core/util/FanfouDateString.h"
#include "data/boxes/RecordBoxes.h"
#include "logic/filter/FilterCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/timeline/FilteredRow.h"
#include "screens/timeline/TimelineBuilder.h"
#include "shell/router/ApplicationPages.h"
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
    for (const QList<StatusSpan>& spans : {text.relativeTimeSpans, text.dateTimeSpans, text.sourceSpans}) {
        for (const StatusSpan& span : spans)
            texts.append(span.text);
    }
    return texts;
}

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
    for (FilteredRow* row : item->findChildren<FilteredRow*>(Qt::FindDirectChildrenOnly))
        looks.insert(row->item().status().id, row->look());
    for (QQuickItem* child : item->childItems())
        collectRowLooks(child, looks);
}

} // namespace

// The pages the screens build, reached the way the router reaches them.
class TestScreenPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_private.emplace();
        m_engine.emplace();
        setUpQmlEngine(*m_engine, *m_private->services);
    }

    void routesReachTheirPages_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("holderType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tabIndex");
        QTest::newRow("home") << "/home"
                              << "TimelineCubit"
                              << "tab-home" << 0;
        QTest::newRow("mentions") << "/mentions"
                                  << "MentionsCubit"
                                  << "timeline-at-mentions" << 1;
        QTest::newRow("favorites") << "/home/favorites?userId=u1"
                                   << "FavoritesTimelineCubit"
                                   << "common-favorites" << -1;
        QTest::newRow("userview") << "/home/userview?userId=u1"
                                  << "TimelineCubit"
                                  << "common-posts-they-follow" << -1;
    }

    void routesReachTheirPages()
    {
        QFETCH(QString, location);
        QFETCH(QString, holderType);
        QFETCH(QString, title);
        QFETCH(int, tabIndex);
        m_api.service().clearRequests();
        RouterFixture fixture;
        registerApplicationPages(fixture.catalog);
        MainRouter& router = fixture.build();
        const auto chain = router.resolve(location);
        QVERIFY(chain);
        const RouteMatch& leaf = chain->last();
        const PageSpec spec = leaf.route->page(leaf);
        QCOMPARE(fixture.catalog.missingPart(spec), QString());
        QCOMPARE(spec.holders.first().type, holderType);

        const PageContext context {.account = RouterFixture::account("~me", "me"),
            .repository = m_api.repository(),
            .events = &fixture.events};
        const std::unique_ptr<QObject> holder
            = (*fixture.catalog.holderFactory(holderType))(spec.holders.first(), context);
        QVERIFY(qobject_cast<TimelineCubit*>(holder.get()));

        QQmlComponent component(&*m_engine, *fixture.catalog.component(spec.page));
        std::unique_ptr<QObject> page(component.beginCreate(m_engine->rootContext()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setProperty("router", QVariant::fromValue(static_cast<QObject*>(&router)));
        page->setProperty("arguments", spec.arguments);
        page->setProperty("holders", QVariantList {QVariant::fromValue(holder.get())});
        component.completeCreate();
        QVERIFY2(component.errors().isEmpty(), qPrintable(component.errorString()));

        QCOMPARE(page->property("title").toString(), qtTrId(title.toUtf8().constData()));
        QCOMPARE(page->property("tabIndex").toInt(), tabIndex);
        QCOMPARE(page->property("timeline").value<QObject*>(), holder.get());
        // Its tiles build their locations for the router's web host.
        QCOMPARE(page->findChild<TimelineBuilder*>()->property("webHost").toString(), router.webHost());
        // The empty timeline asked the service for its first page (and not
        // only for a picture left over from the row before).
        const auto askedForStatuses = [this] {
            const QList<fake::FakeRequest>& requests = m_api.service().requests();
            return std::any_of(requests.begin(), requests.end(),
                [](const fake::FakeRequest& request) { return request.path.endsWith(".json"); });
        };
        QTRY_VERIFY(askedForStatuses());
        page.reset();
    }

    void filteredRowsFoldOnThePage()
    {
        RouterFixture fixture;
        FilterCubit filters(m_private->services->recordBoxes().filters());
        UserProfile muted;
        muted.id = "muted";
        filters.toggleFilterUser(muted, true);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        TimelineCubit timeline(RouterFixture::account("~me", "me"), m_api.repository(), fixture.events,
            nullptr, {.userId = "me"},
            QList<StatusListItem> {statusBy("s2", "muted", now), statusBy("s1", "friend", now)});
        const std::unique_ptr<QObject> object = homePage(fixture,
            {{"holders", QVariantList {QVariant::fromValue(static_cast<QObject*>(&timeline))}},
                {"filters", QVariant::fromValue(static_cast<QObject*>(&filters))}, {"width", 500},
                {"height", 720}});
        QVERIFY(object);

        QHash<QString, FilteredRow::Look> looks;
        collectRowLooks(qobject_cast<QQuickItem*>(object.get()), looks);
        QCOMPARE(looks.value("s2", FilteredRow::Look::Hidden), FilteredRow::Look::Notice);
        QCOMPARE(looks.value("s1", FilteredRow::Look::Hidden), FilteredRow::Look::Tile);
        filters.toggleFilterUser(muted, false);
    }

    void tileTimesFollowTheLanguage()
    {
        RouterFixture fixture;
        const std::unique_ptr<QObject> page = homePage(fixture, {});
        QVERIFY(page);
        auto* builder = page->findChild<TimelineBuilder*>();
        QVERIFY(builder);

        // Three and a half days old: its relative time is a count of days.
        const StatusListItem item
            = statusBy("s1", "author", QDateTime::currentDateTimeUtc().addSecs(-84 * 3600));
        QQmlComponent tileComponent(&*m_engine, QUrl("qrc:/qt/qml/Tavlo/screens/timeline/StatusTile.qml"));
        std::unique_ptr<QObject> tile(tileComponent.createWithInitialProperties(
            {{"item", QVariant::fromValue(item)}, {"builder", QVariant::fromValue(builder)}}));
        QVERIFY2(tile, qPrintable(tileComponent.errorString()));
        const auto shownTimes
            = [&tile] { return timeTexts(tile->property("textSpan").value<StatusTextSpan>()); };
        const QStringList english = shownTimes();

        AppLocalizations& texts = m_private->services->texts();
        texts.setLanguage(AppLanguage::SimplifiedChinese);
        const QStringList chinese = shownTimes();
        const QStringList parsedInChinese = timeTexts(builder->parse(item));
        texts.setLanguage(AppLanguage::English);

        QVERIFY(chinese != english);
        QCOMPARE(chinese, parsedInChinese);
    }

private:
    // The home timeline's page, with these properties set before it completes.
    std::unique_ptr<QObject> homePage(RouterFixture& fixture, const QVariantMap& properties)
    {
        registerApplicationPages(fixture.catalog);
        const auto chain = fixture.build().resolve("/home");
        if (!chain)
            return nullptr;
        const PageSpec spec = chain->last().route->page(chain->last());
        QQmlComponent component(&*m_engine, *fixture.catalog.component(spec.page));
        std::unique_ptr<QObject> page(component.beginCreate(m_engine->rootContext()));
        if (!page) {
            qWarning() << component.errorString();
            return nullptr;
        }
        page->setProperty("arguments", spec.arguments);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            page->setProperty(it.key().toUtf8().constData(), it.value());
        component.completeCreate();
        return page;
    }

    FakeApi m_api;
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
};

QTEST_MAIN(TestScreenPages)
#include "tst_screen_pages.moc"
