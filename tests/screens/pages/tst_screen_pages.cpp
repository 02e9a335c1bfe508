#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "shell/router/ApplicationPages.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/FakeApi.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/router/RouterFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using namespace tavlo;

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
        // The empty timeline asked the service for its first page.
        QTRY_VERIFY(!m_api.service().requests().isEmpty());
        page.reset();
    }

private:
    FakeApi m_api;
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
};

QTEST_MAIN(TestScreenPages)
#include "tst_screen_pages.moc"
