/*
 * Checks that a HydratedCubit writes each emitted state to a CubitStorage under a token built from
 * its prefix and id, and rebuilds its state from that storage when constructed. CounterCubit
 * covers the token, an encoder that declines a state, and decoders that fail or throw.
 * ProgressCubit covers three things: only changes to the stored part are queued, a burst of
 * changes is encoded once on another thread, and a queued state reaches disk after its cubit is
 * gone. Each test function gets a fresh temporary directory and storage from init, which cleanup
 * drops.
 */
#include "logic/base/HydratedCubit.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>

using namespace tavlo;

namespace {

// Stores its counter as {"value": n}, except negative counters.
class CounterCubit : public HydratedCubit<int> {
public:
    CounterCubit(std::shared_ptr<CubitStorage> storage, QString id)
        : HydratedCubit<int>(0, std::move(storage))
        , m_id(std::move(id))
    {
        // hydrate is called here and not from the base constructor because storagePrefix, id and
        // fromJson only dispatch to these overrides once the derived part is being built. m_id is
        // set before it because id() reads it.
        hydrate();
    }

    void set(int value) { emitState(value); }

protected:
    QString storagePrefix() const override { return QStringLiteral("CounterCubit"); }
    QString id() const override { return m_id; }
    Encoder encoder() const override
    {
        // A negative counter encodes to nothing, and the tests expect the value stored before to
        // stay untouched, as after set(-1).
        return [](const int& state) -> std::optional<QJsonValue> {
            if (state < 0)
                return std::nullopt;
            return QJsonObject {{"value", state}};
        };
    }
    // Three outcomes feed the unreadable-state rows. A string throws. Any other non-number gives
    // nullopt: a null, or a missing value because toObject on a non-object yields an empty object.
    // A number gives the counter. The tests expect the cubit to fall back to 0 on the first two.
    std::optional<int> fromJson(const QJsonValue& json) const override
    {
        const QJsonValue value = json.toObject().value("value");
        if (value.isString())
            throw std::runtime_error("a text where a number belongs");
        if (!value.isDouble())
            return std::nullopt;
        return value.toInt();
    }

private:
    QString m_id;
};

// A count that is stored and a busy flag that is not; it counts its
// encodings and notes the thread of the last one.
struct Progress {
    int count = 0;
    bool busy = false;
};

class ProgressCubit : public HydratedCubit<Progress> {
public:
    // Atomic because the encoder runs on a thread other than the test's, as
    // quickChangesAreEncodedOnceOffTheUiThread checks, while the test reads these counters.
    struct Encodings {
        std::atomic<int> count = 0;
        std::atomic<QThread*> lastThread = nullptr;
    };

    ProgressCubit(std::shared_ptr<CubitStorage> storage, std::shared_ptr<Encodings> encodings)
        : HydratedCubit<Progress>({}, std::move(storage))
        , m_encodings(std::move(encodings))
    {
        hydrate();
    }

    void set(int count, bool busy) { emitState({count, busy}); }

protected:
    // With no id override the token is the prefix alone; the tests read it back as "Progress".
    QString storagePrefix() const override { return QStringLiteral("Progress"); }
    Encoder encoder() const override
    {
        // The encoder captures the shared Encodings rather than this, so it can still run after
        // the cubit is destroyed, as queuedStateOfAGoneHolderStillLands needs.
        return [encodings = m_encodings](const Progress& state) -> std::optional<QJsonValue> {
            ++encodings->count;
            encodings->lastThread = QThread::currentThread();
            // Only count is stored; busy is dropped, so decoding always gives busy false.
            return state.count;
        };
    }
    std::optional<Progress> fromJson(const QJsonValue& json) const override
    {
        return Progress {json.toInt()};
    }
    // A change to busy alone compares equal here, which keeps such changes out of the write queue.
    bool storedPartChanged(const Progress& previous, const Progress& next) const override
    {
        return previous.count != next.count;
    }

private:
    std::shared_ptr<Encodings> m_encodings;
};

} // namespace

class TestHydratedCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // emplace destroys the previous temporary directory first, so every test starts with empty
        // storage.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_storage = CubitStorage::build(m_dir->path());
    }

    // Drops the test's reference to the storage before the next init replaces the directory it was
    // built on.
    void cleanup() { m_storage.reset(); }

    void storesEveryStateUnderItsToken()
    {
        CounterCubit cubit(m_storage, "-a");
        // The token is the prefix followed by the id as given: "CounterCubit" + "-a".
        QCOMPARE(cubit.storageToken(), "CounterCubit-a");
        cubit.set(5);
        QCOMPARE(m_storage->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
        // -1 is declined by the encoder, so the stored object still holds 5 while the cubit's
        // state is -1.
        cubit.set(-1);
        QCOMPARE(m_storage->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
        // A new cubit with the same id hydrates to 5; a different id finds nothing and keeps the
        // initial 0.
        QCOMPARE(CounterCubit(m_storage, "-a").state(), 5);
        QCOMPARE(CounterCubit(m_storage, "-b").state(), 0);
    }

    void unreadableStoredStateGivesInitialState_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::newRow("wrong shape") << QJsonValue(QJsonObject {{"value", QJsonValue::Null}});
        QTest::newRow("decoder throws") << QJsonValue(QJsonObject {{"value", "seven"}});
        QTest::newRow("not an object") << QJsonValue(7);
    }

    void unreadableStoredStateGivesInitialState()
    {
        QFETCH(QJsonValue, stored);
        m_storage->write("CounterCubit-a", stored);
        // Whether the decoder returns nullopt or throws, construction must not fail and the state
        // stays at the initial 0.
        QCOMPARE(CounterCubit(m_storage, "-a").state(), 0);
    }

    void withoutStorageNothingIsStored()
    {
        // A null storage is accepted: the state still changes, and nothing appears under the token
        // in the test's storage.
        CounterCubit cubit(nullptr, "-a");
        cubit.set(3);
        QCOMPARE(cubit.state(), 3);
        QVERIFY(m_storage->read("CounterCubit-a").isUndefined());
    }

    void closedStorageIsLeftAlone()
    {
        CounterCubit cubit(m_storage, "-a");
        // Setting after the storage is closed must still update the state without failing.
        m_storage->close();
        cubit.set(4);
        QCOMPARE(cubit.state(), 4);
    }

    void changesOutsideTheStoredPartAreNotQueued()
    {
        auto encodings = std::make_shared<ProgressCubit::Encodings>();
        ProgressCubit cubit(m_storage, encodings);
        cubit.set(1, false);
        // flush forces the queued write, so the one change has been encoded exactly once.
        m_storage->flush();
        QCOMPARE(encodings->count, 1);
        // Ten sets alternate busy with count fixed at 1; none changes the stored part, so after
        // another flush the count is still 1.
        for (int flip = 0; flip < 10; ++flip)
            cubit.set(1, flip % 2 == 0);
        m_storage->flush();
        QCOMPARE(encodings->count, 1);
    }

    void quickChangesAreEncodedOnceOffTheUiThread()
    {
        auto encodings = std::make_shared<ProgressCubit::Encodings>();
        ProgressCubit cubit(m_storage, encodings);
        for (int count = 1; count <= 5; ++count)
            cubit.set(count, true);
        // Five quick sets have not been encoded yet. Reading the token then yields only the last
        // one, 5, after a single encoding on a thread other than the test's.
        QCOMPARE(encodings->count, 0);
        QCOMPARE(m_storage->read("Progress"), QJsonValue(5));
        QCOMPARE(encodings->count, 1);
        QVERIFY(encodings->lastThread != QThread::currentThread());
    }

    void queuedStateOfAGoneHolderStillLands()
    {
        auto encodings = std::make_shared<ProgressCubit::Encodings>();
        {
            ProgressCubit cubit(m_storage, encodings);
            // The cubit is destroyed right after setting 7, while its write may still be queued.
            // Closing the storage and building a new one on the same directory must still find 7.
            cubit.set(7, false);
        }
        m_storage->close();
        QCOMPARE(CubitStorage::build(m_dir->path())->read("Progress"), QJsonValue(7));
    }

private:
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestHydratedCubit)
#include "tst_hydrated_cubit.moc"
