/*
 * Tests FavoriteCubit's toggles against a fake API server and a CubitStorage kept in a temporary
 * folder. Each test builds a cubit over the fake's repository and the shared storage. It drives
 * toggleFavorite either through awaitTask or through a TaskOutcome left running, then checks the
 * per-status entry names, the requests the fake recorded and the failure signal. init must run
 * first so that repository(), fake() and m_storage are usable, and cleanup releases the storage
 * before the API.
 */
#include "data/boxes/CubitStorage.h"
#include "logic/favorite/FavoriteCubit.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// A status the fake's fixtures favourite and unfavourite.
const QString kKnown = QStringLiteral("Ff2kLp9WmQa");
// A status the fake does not know: every toggle of it fails with 404.
const QString kMissing = QStringLiteral("missing");

// Builds a Status that holds only an id and the favorited flag the service reported; every other
// field keeps its default.
Status statusWith(const QString& id, bool favorited)
{
    Status status;
    status.id = id;
    status.favorited = favorited;
    return status;
}

// The entry's stored name, or "none".
QString entryOf(const FavoriteCubit& cubit, const QString& id)
{
    // Reads the cubit's favoriteStatuses map; a missing key gives "none", so tests can tell an
    // absent entry from any stored name.
    const auto& statuses = cubit.state().favoriteStatuses;
    return statuses.contains(id) ? favoriteStatusName(statuses.value(id)) : QStringLiteral("none");
}

} // namespace

class TestFavoriteCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets its own FakeApi and a new temporary folder, so storage written by one
        // test is not read by the next.
        m_api.emplace();
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
    }

    void cleanup()
    {
        // The storage is released before the API. m_dir lives on until the next init replaces it.
        m_storage.reset();
        m_api.reset();
    }

    void secondToggleWhileInFlightIsIgnored()
    {
        FavoriteCubit cubit(repository(), m_storage);
        TaskOutcome<std::optional<Status>> first;
        // start leaves the first toggle running, so the checks below see the entry while its
        // request is in flight. showsFavorited is true here even though the status passed says
        // false, because the "favoriting" entry decides.
        first.start(cubit.toggleFavorite(statusWith(kKnown, false)));
        QCOMPARE(entryOf(cubit, kKnown), "favoriting");
        QVERIFY(cubit.state().showsFavorited(kKnown, false));

        // A second toggle of the same status while the first is in flight resolves to nullopt, and
        // the fake receives only one create request.
        QCOMPARE(awaitTask(cubit.toggleFavorite(statusWith(kKnown, false))), std::nullopt);
        QVERIFY(first.wait());
        QCOMPARE(first.value->value().id, kKnown);
        QCOMPARE(entryOf(cubit, kKnown), "favorited");
        QCOMPARE(fake().requestsTo("/favorites/create/" + kKnown.toUtf8() + ".json").size(), 1);
    }

    void entryDecidesTheDirection()
    {
        FavoriteCubit cubit(repository(), m_storage);
        QVERIFY(awaitTask(cubit.toggleFavorite(statusWith(kKnown, false))));
        // The status still carries the service's old flag; the entry wins.
        QVERIFY(awaitTask(cubit.toggleFavorite(statusWith(kKnown, false))));
        QCOMPARE(entryOf(cubit, kKnown), "unfavorited");
        // The second call sent destroy rather than create, because the first left the entry
        // "favorited".
        QCOMPARE(fake().requestsTo("/favorites/destroy/" + kKnown.toUtf8() + ".json").size(), 1);
    }

    void failedToggleRestoresTheEntry_data()
    {
        // Row "no entry before": the failing toggle is the first one and is sent as create. Row
        // "favourited before": a successful create leaves "favorited", so the failing toggle is
        // sent as destroy.
        QTest::addColumn<bool>("settledFirst");
        QTest::addColumn<QString>("restored");
        QTest::newRow("no entry before") << false << "none";
        QTest::newRow("favourited before") << true << "favorited";
    }

    void failedToggleRestoresTheEntry()
    {
        QFETCH(bool, settledFirst);
        QFETCH(QString, restored);
        // Both paths are tracked because the entry, not the status flag, decides which one a
        // toggle uses.
        const QByteArray createPath = "/favorites/create/" + kMissing.toUtf8() + ".json";
        const QByteArray destroyPath = "/favorites/destroy/" + kMissing.toUtf8() + ".json";
        QFile fixture(FakeService::defaultFixturesFolder() + "/answers/favorites_create.json");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QJsonDocument answer = QJsonDocument::fromJson(fixture.readAll());
        // The fixture's create answer is served for kMissing so that, in the second row, the
        // settling toggle can succeed.
        fake().setAnswers("POST", createPath, {FakeAnswer::json(200, answer)});
        FavoriteCubit cubit(repository(), m_storage);
        if (settledFirst)
            QVERIFY(awaitTask(cubit.toggleFavorite(statusWith(kMissing, false))));
        // From here on create fails with 404; destroy for kMissing is left to the fake, which also
        // fails it.
        fake().setAnswer(
            "POST", createPath, FakeAnswer::json(404, QJsonDocument(QJsonObject {{"error", "gone"}})));
        // The spy is made after the settling toggle, so it counts only the failing toggle's
        // emission.
        QSignalSpy failed(&cubit, &FavoriteCubit::toggleFavoriteFailed);

        QCOMPARE(awaitTask(cubit.toggleFavorite(statusWith(kMissing, false))), std::nullopt);

        QCOMPARE(entryOf(cubit, kMissing), restored);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), kMissing);
        // The signal carries the status id first and the Failure second.
        QCOMPARE(failed.at(0).at(1).value<Failure>().httpStatus, std::optional(404));
        // Not stuck in flight: the next toggle is sent.
        const qsizetype sent = fake().requestsTo(createPath).size() + fake().requestsTo(destroyPath).size();
        awaitTask(cubit.toggleFavorite(statusWith(kMissing, false)));
        QCOMPARE(fake().requestsTo(createPath).size() + fake().requestsTo(destroyPath).size(), sent + 1);
    }

    void flushDropsSettledEntriesOfShownStatuses()
    {
        FavoriteCubit cubit(repository(), m_storage);
        QVERIFY(awaitTask(cubit.toggleFavorite(statusWith(kKnown, false))));
        TaskOutcome<std::optional<Status>> inFlight;
        // With the flag true this toggle is sent as an unfavourite, and it is still in flight when
        // flushing.
        inFlight.start(cubit.toggleFavorite(statusWith(kMissing, true)));

        // Flushing with both statuses shown drops kKnown's settled entry but keeps kMissing's
        // in-flight "unfavoriting" one.
        cubit.flushFavoriteStatuses({statusWith(kKnown, true), statusWith(kMissing, true)});

        QCOMPARE(entryOf(cubit, kKnown), "none");
        QCOMPARE(entryOf(cubit, kMissing), "unfavoriting");
        // Waiting lets the in-flight request end before cleanup tears down the fake.
        QVERIFY(inFlight.wait());
    }

    void restoreSettlesEntriesInFlight()
    {
        // The names are stored as JSON text under the key the cubit restores from. On restore,
        // "favoriting" becomes "unfavorited", "unfavoriting" becomes "favorited", "favorited" is
        // kept, and an unknown name reads as "unfavorited".
        const QJsonObject names {
            {"a", "favoriting"}, {"b", "unfavoriting"}, {"c", "favorited"}, {"d", "noSuchValue"}};
        m_storage->write("FavoriteCubitfavorite",
            QJsonObject {{"favoriteStatuses", QString::fromUtf8(QJsonDocument(names).toJson())}});

        const FavoriteCubit cubit(repository(), m_storage);

        QCOMPARE(entryOf(cubit, "a"), "unfavorited");
        QCOMPARE(entryOf(cubit, "b"), "favorited");
        QCOMPARE(entryOf(cubit, "c"), "favorited");
        QCOMPARE(entryOf(cubit, "d"), "unfavorited");
    }

    void toggleOutlivesTheHolderInStorage()
    {
        {
            FavoriteCubit cubit(repository(), m_storage);
            QVERIFY(awaitTask(cubit.toggleFavorite(statusWith(kKnown, false))));
        }
        // The first cubit is gone and storage is flushed before a second cubit is built on the
        // same storage, which must still read "favorited".
        m_storage->flush();
        const FavoriteCubit restored(repository(), m_storage);
        QCOMPARE(entryOf(restored, kKnown), "favorited");
    }

private:
    // Both helpers dereference m_api, so they only work after init.
    std::shared_ptr<ApiRepository> repository() const { return m_api->repository(); }
    FakeService& fake() { return m_api->service(); }

    // Held in optionals so that init can emplace fresh ones and cleanup can destroy them.
    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestFavoriteCubit)

#include "tst_favorite_cubit.moc"
