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
    explicit CounterCubit(QString id)
        : HydratedCubit<int>(0)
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
        CubitStorage::setCurrent(CubitStorage::build(m_dir->path()));
    }

    void cleanup() { CubitStorage::setCurrent(nullptr); }

    void storesEveryStateUnderItsToken()
    {
        CounterCubit cubit("-a");
        QCOMPARE(cubit.storageToken(), "CounterCubit-a");
        cubit.set(5);
        QCOMPARE(CubitStorage::current()->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
        cubit.set(-1);
        QCOMPARE(CubitStorage::current()->read("CounterCubit-a"), QJsonObject({{"value", 5}}));
        QCOMPARE(CounterCubit("-a").state(), 5);
        QCOMPARE(CounterCubit("-b").state(), 0);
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
        CubitStorage::current()->write("CounterCubit-a", stored);
        QCOMPARE(CounterCubit("-a").state(), 0);
    }

    void withoutStorageNothingIsStored()
    {
        CubitStorage::setCurrent(nullptr);
        CounterCubit cubit("-a");
        cubit.set(3);
        QCOMPARE(cubit.state(), 3);
    }

    void closedStorageIsLeftAlone()
    {
        CounterCubit cubit("-a");
        CubitStorage::current()->close();
        cubit.set(4);
        QCOMPARE(cubit.state(), 4);
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestHydratedCubit)
#include "tst_hydrated_cubit.moc"
