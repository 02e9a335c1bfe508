#include "logic/base/HydratedCubit.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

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
        hydrate();
    }

    void set(int value) { emitState(value); }

protected:
    QString storagePrefix() const override { return QStringLiteral("CounterCubit"); }
    QString id() const override { return m_id; }
    std::optional<QJsonValue> toJson(const int& state) const override
    {
        if (state < 0)
            return std::nullopt;
        return QJsonObject {{"value", state}};
    }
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

} // namespace

class TestHydratedCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_storage = CubitStorage::build(m_dir->path());
    }

    void cleanup() { m_storage.reset(); }

    void storesEveryStateUnderItsToken()
    {
        CounterCubit cubit(m_storage, "-a");
        QCOMPARE(cubit.storageToken(), "CounterCubit-a");
        cubit.set(5);
        QCOMPARE(m_storage->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
        cubit.set(-1);
        QCOMPARE(m_storage->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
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
        QCOMPARE(CounterCubit(m_storage, "-a").state(), 0);
    }

    void withoutStorageNothingIsStored()
    {
        CounterCubit cubit(nullptr, "-a");
        cubit.set(3);
        QCOMPARE(cubit.state(), 3);
        QVERIFY(m_storage->read("CounterCubit-a").isUndefined());
    }

    void closedStorageIsLeftAlone()
    {
        CounterCubit cubit(m_storage, "-a");
        m_storage->close();
        cubit.set(4);
        QCOMPARE(cubit.state(), 4);
    }

private:
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestHydratedCubit)
#include "tst_hydrated_cubit.moc"
