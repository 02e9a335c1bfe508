/*
 * Tests how the SQLite-backed stores handle a damaged file, and checks that two connections can
 * create one new file at the same time. fill writes rows through KeyedJsonTable. damage overwrites
 * everything from an offset to the end of the file. open reopens the file the way the application
 * does, so each test row sees what the app would see. The damage test runs over three stores and
 * two offsets. The concurrency test races two threads on a fresh path in each of 100 rounds.
 */
#include "core/errors/StoreFailure.h"
#include "data/boxes/BoxFile.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/cache/CacheManager.h"
#include "data/http/NetworkTransport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// Picks the store under test; fileOf and open both switch on it, so a new value needs a case in
// each.
enum class Store { Box, StateStorage, CacheIndex };

// Treated as the SQLite page size, so the second damage offset spares the whole first page.
constexpr qint64 kPageSize = 4096;

// File name each store uses inside the directory; open must find the file that fill and damage
// touched under this exact name.
QString fileOf(Store store)
{
    switch (store) {
    case Store::Box:
        return QLatin1String(RecordBoxes::kDraftBox) + QStringLiteral(".sqlite");
    case Store::StateStorage:
        return QLatin1String(CubitStorage::kBoxName) + QStringLiteral(".sqlite");
    case Store::CacheIndex:
        return QStringLiteral("me.orvane.tavlox.sqlite");
    }
    // Reached only for a value outside the enum; the empty name keeps every path through the
    // function returning.
    return {};
}

// Opens the store the way the application does; returns how many entries it holds.
qsizetype open(Store store, const QString& directory)
{
    switch (store) {
    case Store::Box:
        return RecordBoxes(directory).drafts().count();
    case Store::StateStorage:
        // fill wrote key k0, so a readable file would give 1; only a store that came up empty
        // gives 0.
        return CubitStorage::build(directory)->read(QStringLiteral("k0")).isUndefined() ? 0 : 1;
    case Store::CacheIndex: {
        const NetworkTransport network;
        // Constructing the manager opens its index, which is where a damaged index is set aside.
        // The separate SqliteDatabase below then counts what is left in that index.
        CacheManager cache({"me.orvane.tavlox", 7 * 24h, 100}, directory, network);
        SqliteDatabase index(directory + u'/' + fileOf(store));
        return KeyedJsonTable(index).count();
    }
    }
    return -1;
}

// Rows spread over several pages; their content does not matter to SQLite.
void fill(const QString& path)
{
    SqliteDatabase database(path);
    KeyedJsonTable table(database);
    QList<KeyedJsonTable::Row> rows;
    for (int i = 0; i < 300; ++i)
        rows.append({QStringLiteral("k%1").arg(i), QByteArray(R"({"v":")") + QByteArray(100, 'x') + "\"}"});
    table.putAll(rows);
}

// Overwrites the file from byte from to its end with a repeating, deterministic pattern, keeping
// the file length unchanged.
void damage(const QString& path, qint64 from)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A file of three pages or less would leave too little to damage past the first page.
    QVERIFY(file.size() > 3 * kPageSize);
    QByteArray garbage(file.size() - from, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 37 + 11) % 256);
    file.seek(from);
    file.write(garbage);
}

} // namespace

class TestSqliteDatabase : public QObject {
    Q_OBJECT

private slots:
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void twoConnectionsCreateOneFile();
};

void TestSqliteDatabase::damagedFileIsSetAside_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<qint64>("damageFrom");

    // Leaves only the first 100 bytes, the SQLite file header, intact.
    QTest::newRow("box, damaged after byte 100") << Store::Box << qint64 {100};
    // Leaves the whole first page intact and breaks the rest.
    QTest::newRow("box, damaged from page 2 on") << Store::Box << kPageSize;
    QTest::newRow("state storage, damaged after byte 100") << Store::StateStorage << qint64 {100};
    QTest::newRow("state storage, damaged from page 2 on") << Store::StateStorage << kPageSize;
    QTest::newRow("cache index, damaged after byte 100") << Store::CacheIndex << qint64 {100};
    QTest::newRow("cache index, damaged from page 2 on") << Store::CacheIndex << kPageSize;
}

void TestSqliteDatabase::damagedFileIsSetAside()
{
    QFETCH(Store, store);
    QFETCH(qint64, damageFrom);
    QTemporaryDir dir;
    const QString path = dir.path() + u'/' + fileOf(store);
    fill(path);
    damage(path, damageFrom);
    // Taken before open, so the later size check proves the set-aside file is the damaged bytes
    // moved aside unchanged.
    const qint64 damagedSize = QFileInfo(path).size();

    // The store must come up empty instead of throwing or keeping the damaged data.
    QCOMPARE(open(store, dir.path()), 0);
    // Exactly one file must match name.unreadable-*; a second match would mean the file was set
    // aside twice.
    const QStringList setAside = QDir(dir.path()).entryList({fileOf(store) + ".unreadable-*"}, QDir::Files);
    QCOMPARE(setAside.size(), 1);
    QCOMPARE(QFileInfo(dir.path() + u'/' + setAside.first()).size(), damagedSize);
}

void TestSqliteDatabase::twoConnectionsCreateOneFile()
{
    // Two processes starting at once both create the same new box; SQLite
    // treats two connections of one process the same way.
    QTemporaryDir dir;
    std::atomic<int> failures = 0;
    QString firstFailure;
    for (int round = 0; round < 100; ++round) {
        const QString path = dir.path() + QStringLiteral("/box%1.sqlite").arg(round);
        // Both threads wait at the latch, so the two constructors start as close together as
        // possible.
        std::latch start(2);
        auto create = [&] {
            start.arrive_and_wait();
            try {
                QList<BoxFile::Row> rows;
                const BoxFile file(path, nullptr, {}, rows);
            } catch (const StoreFailure& failure) {
                // The counter is atomic, so only the thread that moves it from 0 writes
                // firstFailure. That string is read only after join.
                if (failures++ == 0)
                    firstFailure = failure.message();
            }
        };
        std::thread other(create);
        // The test thread is the second contender, so each round runs exactly two creators.
        create();
        other.join();
    }
    QVERIFY2(
        failures == 0, qPrintable(QStringLiteral("%1 failures, first: %2").arg(failures).arg(firstFailure)));
}

QTEST_GUILESS_MAIN(TestSqliteDatabase)
#include "tst_sqlite_database.moc"
