/*
 * Tests of ProfileCubit against a fake API. Each slot gets a freshly started fake server, a new
 * temporary folder and a CubitStorage built in it, so stored state never carries over from one
 * slot to the next. One slot checks that a fetched profile is written to storage and read back by
 * a new cubit for the same id. The other checks that a failed fetch keeps the profile given to the
 * constructor and records the error.
 */
#include "data/boxes/CubitStorage.h"
#include "logic/profile/ProfileCubit.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

class TestProfileCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_api.emplace();
        // A fake server that cannot start fails the slot here, before any storage is built.
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
    }

    void cleanup()
    {
        // Storage is released before the fake API, the reverse of the order init builds them.
        m_storage.reset();
        m_api.reset();
    }

    void fetchedProfileIsStored()
    {
        {
            // This cubit lives only inside the block, so the restored one below shares no memory
            // with it and can only see what reached storage.
            ProfileCubit cubit("wangxing", repository(), m_storage);
            awaitTask(cubit.fetchUserProfile());
            QCOMPARE(cubit.state().profile->screenName, QStringLiteral("王兴"));
            QVERIFY(cubit.state().timestamp);
            QVERIFY(!cubit.state().isFetching && !cubit.state().fetchError);
        }
        // Flush runs after the first cubit is destroyed and before a second cubit reads the same
        // storage.
        m_storage->flush();

        const ProfileCubit restored("wangxing", repository(), m_storage);
        QCOMPARE(restored.state().profile->id, QStringLiteral("wangxing"));
        QVERIFY(restored.state().timestamp);
        // The last profile request must have asked for the id given to the cubit.
        QCOMPARE(fake().requestsTo("/users/show.json").constLast().queryParameter("id"), "wangxing");
    }

    void failedFetchKeepsTheProfile()
    {
        UserProfile known;
        known.id = "nobody";
        known.screenName = "Known";
        ProfileCubit cubit("nobody", repository(), m_storage, known);

        awaitTask(cubit.fetchUserProfile());

        // The fetch for "nobody" ends with HTTP 404; the known profile stays, and without a
        // success no timestamp is set.
        QCOMPARE(cubit.state().fetchError->httpStatus, std::optional(404));
        QCOMPARE(cubit.state().profile, std::optional(known));
        QVERIFY(!cubit.state().isFetching && !cubit.state().timestamp);
    }

private:
    std::shared_ptr<ApiRepository> repository() const { return m_api->repository(); }
    FakeService& fake() { return m_api->service(); }

    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestProfileCubit)

#include "tst_profile_cubit.moc"
