/*
 * Checks that the small page holders registered in a catalog are built from a type name and an
 * argument map. A helper fills a fresh PageCatalog through registerSmallHolders and looks up the
 * factory for a type. It then calls that factory with a HolderSpec and a PageContext whose
 * repository uses the test's network transport and whose events point at the test's event service.
 * The data-driven case asserts that each listed type yields an object whose meta class name is
 * that type in the tavlo namespace. The other cases read back the arguments a profile or compose
 * holder took.
 */
#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "logic/compose/ComposeCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "shell/router/PageCatalog.h"
#include "shell/router/SmallHolders.h"

#include <QTest>

using namespace tavlo;

class TestSmallHolders : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QObject> make(const QString& type, const QVariantMap& arguments)
    {
        PageCatalog catalog;
        registerSmallHolders(catalog);
        const HolderFactory* factory = catalog.holderFactory(type);
        // An unregistered type has no factory, and the null result then fails the caller's
        // QVERIFY.
        if (!factory)
            return nullptr;
        // A new repository with empty credentials is made on each call, while the transport and
        // event service are members so they outlive every holder built here.
        const PageContext context {
            .repository = std::make_shared<ApiRepository>(Credentials {}, m_network), .events = &m_events};
        return (*factory)(HolderSpec {.type = type, .arguments = arguments}, context);
    }

    NetworkTransport m_network;
    EventStreamService m_events;

private slots:
    void eachTypeMakesItsHolder_data()
    {
        QTest::addColumn<QString>("type");
        for (const char* type :
            {"ProfileCubit", "FollowingCubit", "FollowersCubit", "BlockingCubit", "FollowRequestCubit",
                "SearchUserCubit", "ComposeCubit", "FavoriteCubit", "SearchCubit", "MessageCubit"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }

    void eachTypeMakesItsHolder()
    {
        QFETCH(QString, type);
        // The same map goes to every type, so each factory must accept keys it does not read for
        // its row to pass.
        const auto holder = make(type, {{"userId", "u1"}, {"query", "tea"}});
        QVERIFY(holder);
        // Comparing the full class name catches a factory registered under one type that builds
        // another.
        QCOMPARE(QString::fromLatin1(holder->metaObject()->className()), "tavlo::" + type);
    }

    void profileTakesTheUserAndWhatIsKnownOfThem()
    {
        UserProfile known;
        known.id = "u1";
        known.screenName = "Known";
        const auto holder
            = make("ProfileCubit", {{"userId", "u1"}, {"initialProfile", QVariant::fromValue(known)}});
        auto* profile = qobject_cast<ProfileCubit*>(holder.get());
        QVERIFY(profile);
        QCOMPARE(profile->userId(), "u1");
    }

    void composeTakesItsObjectsOnlyByType()
    {
        Draft draft;
        draft.uuid = "d1";
        const QList<DroppedMedia> media {{.path = "/tmp/a.png", .kind = DroppedMedia::Kind::Image}};
        auto holder = make("ComposeCubit",
            {{"draft", QVariant::fromValue(draft)}, {"fullRepostText", true},
                {"media", QVariant::fromValue(media)}});
        auto* compose = qobject_cast<ComposeCubit*>(holder.get());
        QVERIFY(compose);
        QCOMPARE(compose->draft()->uuid, "d1");
        QVERIFY(compose->fullRepostText());
        QCOMPARE(compose->media(), media);

        // Strings are passed where a Draft and a media list are expected, and fullRepostText is
        // left out. The holder must not convert them, so it ends with no draft and no media.
        holder = make("ComposeCubit", {{"draft", "d1"}, {"media", "a.png"}});
        compose = qobject_cast<ComposeCubit*>(holder.get());
        QVERIFY(!compose->draft());
        QVERIFY(compose->media().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSmallHolders)
#include "tst_small_holders.moc"
