/*
 * Exercises CubitStorage, a keyed store of JSON values kept as JSON text in hydrated_box.sqlite
 * under a folder. CubitStorage::build opens it, optionally with a write delay. Writes are queued
 * and read sees them at once; they land after the delay, on flush, on close, or when the storage
 * is destroyed. onDisk reads the file through its own SqliteDatabase and KeyedJsonTable, so a test
 * sees only what has landed. clearExcept and compact return tasks that awaitTask waits on, and the
 * last test also checks that none of this uses SQLite on the UI thread.
 */
#include "data/boxes/CubitStorage.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/SqliteDatabase.h"
#include "tests/common/AwaitTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestCubitStorage : public QObject {
    Q_OBJECT

private slots:
    void valuesSurviveReopening();
    void writeAfterCloseDoesNothing();
    void clearExceptKeepsNamedStates_data();
    void clearExceptKeepsNamedStates();
    void legacyFileIsImportedOnce();
    void legacyFileThatDoesNotDecodeIsSetAside();
    void storageIsPrivate();
    void writesWaitForTheDelayUnlessFlushed();
    void writesLandAfterTheDelayByThemselves();
    void readSeesQueuedWrites();
    void queuedWritesLandBeforeClearExcept();
    void valueEqualToTheStoredOneIsNotWrittenAgain();
    void storageStaysOffTheUiThread();

private:
    // An hour is longer than any test runs, so a queued write lands only through flush, close or
    // clearExcept.
    static constexpr std::chrono::hours kNoTimelyWrite {1};

    // The value on disk, read through a connection of its own.
    static std::optional<QByteArray> onDisk(const QString& directory, const QString& key)
    {
        SqliteDatabase database(directory + "/hydrated_box.sqlite");
        // Gives no value for a missing key; otherwise the stored JSON text, for example "1" for
        // the number 1.
        return KeyedJsonTable(database).value(key);
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // QVERIFY in a void helper returns from the helper only; the calling test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

void TestCubitStorage::valuesSurviveReopening()
{
    QTemporaryDir dir;
    const QJsonObject timeline {{"statusList", QJsonArray {1, "two", QJsonObject {{"three", true}}}}};
    {
        auto storage = CubitStorage::build(dir.path() + "/account");
        storage->write("~idhomeTimeline-42", timeline);
        storage->write("counter", 7);
        // The second write to counter replaces the first, so only 8 survives reopening.
        storage->write("counter", 8);
        storage->close();
    }
    auto storage = CubitStorage::build(dir.path() + "/account");
    QCOMPARE(storage->read("~idhomeTimeline-42"), QJsonValue(timeline));
    QCOMPARE(storage->read("counter"), QJsonValue(8));
    QVERIFY(storage->read("absent").isUndefined());
}

void TestCubitStorage::writeAfterCloseDoesNothing()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path());
    storage->write("kept", 1);
    storage->close();
    // The write, clearExcept and compact after close are all ignored, and their tasks still finish
    // so awaitTask returns. A closed storage reads undefined even for a key it stored.
    storage->write("late", 2);
    awaitTask(storage->clearExcept({}));
    awaitTask(storage->compact());
    QVERIFY(!storage->isOpen());
    QVERIFY(storage->read("kept").isUndefined());

    auto reopened = CubitStorage::build(dir.path());
    QCOMPARE(reopened->read("kept"), QJsonValue(1));
    QVERIFY(reopened->read("late").isUndefined());
}

void TestCubitStorage::clearExceptKeepsNamedStates_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("keep");
    QTest::addColumn<QStringList>("remaining");

    // A keep entry keeps a key equal to it or starting with it followed by "-". So
    // "~idhomeTimeline" keeps "~idhomeTimeline-42" but not "~idhomeTimelineOld-42", and
    // "~iduserTimeline-42" keeps "~iduserTimeline-42-x" but not "~iduserTimeline-421". Keep
    // entries matching no key, such as "~idprofile-42", change nothing.
    const QStringList accountKeys {"~idhomeTimeline-42", "~idmentions-42", "~idthreads", "~iduserTimeline-42",
        "~iduserTimeline-77", "~idphotoTimeline-42", "~idhomeTimelineOld-42", "ProfileCubit-42"};
    const QStringList accountKeep {"~idhomeTimeline", "~idmentions", "~idthreads", "~iduserTimeline-42",
        "~idphotoTimeline-42", "~iduserReversedPagedTimeline-42", "~idprofile-42"};

    QTest::newRow("an account's own states")
        << accountKeys << accountKeep
        << QStringList {"~idhomeTimeline-42", "~idmentions-42", "~idthreads", "~iduserTimeline-42",
               "~idphotoTimeline-42"};
    QTest::newRow("a shared prefix without the separator is not kept") << QStringList {"~idhomeTimelineX",
        "~idhomeTimeline"} << QStringList {"~idhomeTimeline"} << QStringList {"~idhomeTimeline"};
    QTest::newRow("a longer user id is another user")
        << QStringList {"~iduserTimeline-421", "~iduserTimeline-42-x"} << QStringList {"~iduserTimeline-42"}
        << QStringList {"~iduserTimeline-42-x"};
    QTest::newRow("an empty keep list clears all") << accountKeys << QStringList {} << QStringList {};
}

void TestCubitStorage::clearExceptKeepsNamedStates()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, keep);
    QFETCH(QStringList, remaining);

    QTemporaryDir dir;
    {
        auto storage = CubitStorage::build(dir.path());
        for (const QString& key : keys)
            storage->write(key, QJsonObject {{"key", key}});
        awaitTask(storage->clearExcept(keep));
        awaitTask(storage->compact());
        for (const QString& key : keys)
            QCOMPARE(!storage->read(key).isUndefined(), remaining.contains(key));
    }
    // Reopening shows that the clearing and compaction reached the file, not only memory.
    auto reopened = CubitStorage::build(dir.path());
    for (const QString& key : keys)
        QCOMPARE(!reopened->read(key).isUndefined(), remaining.contains(key));
}

void TestCubitStorage::legacyFileIsImportedOnce()
{
    QTemporaryDir dir;
    const QString legacy = dir.path() + "/.hydrated_bloc.json";
    // Each value in the legacy file is itself JSON text inside a string, and import decodes it.
    writeFile(
        legacy, R"({"AccountActivityCubit": "{\"drafts\":[1,2]}", "~idmentions-42": "{\"items\":[]}"})");

    {
        auto storage = CubitStorage::build(dir.path());
        QCOMPARE(
            storage->read("AccountActivityCubit"), QJsonValue(QJsonObject {{"drafts", QJsonArray {1, 2}}}));
        QCOMPARE(storage->read("~idmentions-42"), QJsonValue(QJsonObject {{"items", QJsonArray {}}}));
        // The legacy file is deleted once imported. The reopen below reads the later write, so the
        // file is not imported a second time.
        QVERIFY(!QFile::exists(legacy));
        storage->write("AccountActivityCubit", QJsonObject {});
    }
    auto reopened = CubitStorage::build(dir.path());
    QCOMPARE(reopened->read("AccountActivityCubit"), QJsonValue(QJsonObject {}));
}

void TestCubitStorage::legacyFileThatDoesNotDecodeIsSetAside()
{
    QTemporaryDir dir;
    const QString legacy = dir.path() + "/.hydrated_bloc.json";
    // "broken" is not valid JSON and "notText" is a number rather than text; both are skipped
    // while "good" is imported.
    writeFile(legacy, R"({"good": "{\"a\":1}", "broken": "{not json", "notText": 5})");

    auto storage = CubitStorage::build(dir.path());
    QCOMPARE(storage->read("good"), QJsonValue(QJsonObject {{"a", 1}}));
    QVERIFY(storage->read("broken").isUndefined());
    QVERIFY(storage->read("notText").isUndefined());
    QVERIFY(!QFile::exists(legacy));
    // A legacy file with values that do not decode is renamed with ".invalid" rather than deleted.
    QVERIFY(QFile::exists(legacy + ".invalid"));
}

void TestCubitStorage::storageIsPrivate()
{
    QTemporaryDir dir;
    const QString directory = dir.path() + "/account";
    auto storage = CubitStorage::build(directory);
    storage->write("key", 1);
    storage->flush();
    QCOMPARE(
        QFileInfo(directory).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo box(directory + "/hydrated_box.sqlite");
    QVERIFY(box.exists());
    QCOMPARE(box.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
}

void TestCubitStorage::writesWaitForTheDelayUnlessFlushed()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path(), kNoTimelyWrite);
    storage->write("key", 1);
    // Processing events does not land a write whose delay has not passed.
    QCoreApplication::processEvents();
    QVERIFY(!onDisk(dir.path(), "key"));
    storage->flush();
    QCOMPARE(onDisk(dir.path(), "key"), QByteArray("1"));
}

void TestCubitStorage::writesLandAfterTheDelayByThemselves()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path(), std::chrono::milliseconds(1));
    storage->write("key", 1);
    // QTRY_COMPARE runs the event loop while it polls, so the 1 ms delay passes and the write
    // lands without flush.
    QTRY_COMPARE(onDisk(dir.path(), "key"), QByteArray("1"));
}

void TestCubitStorage::readSeesQueuedWrites()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path(), kNoTimelyWrite);
    storage->write("key", 1);
    storage->write("key", 2);
    // read returns the newest queued value before anything lands.
    QCOMPARE(storage->read("key"), QJsonValue(2));
}

void TestCubitStorage::queuedWritesLandBeforeClearExcept()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path(), kNoTimelyWrite);
    storage->write("~idhomeTimeline-42", 1);
    storage->write("~idsearch-42", 2);
    // The queued writes land before the clear: the kept key reaches disk, and the other is gone
    // both on disk and in memory.
    awaitTask(storage->clearExcept({"~idhomeTimeline"}));
    QCOMPARE(onDisk(dir.path(), "~idhomeTimeline-42"), QByteArray("1"));
    QVERIFY(!onDisk(dir.path(), "~idsearch-42"));
    QVERIFY(storage->read("~idsearch-42").isUndefined());
}

void TestCubitStorage::valueEqualToTheStoredOneIsNotWrittenAgain()
{
    QTemporaryDir dir;
    auto storage = CubitStorage::build(dir.path(), kNoTimelyWrite);
    storage->write("key", 1);
    storage->flush();
    // Changed behind the storage's back, so that a second write would show.
    {
        SqliteDatabase database(dir.path() + "/hydrated_box.sqlite");
        // The row is changed to 9 through another connection, without the storage knowing.
        database.execute("UPDATE entries SET value = '9'");
    }
    // This value equals the one the storage last wrote, so the write is skipped and close leaves
    // the 9 in place.
    storage->write("key", 1);
    storage->close();
    QCOMPARE(onDisk(dir.path(), "key"), QByteArray("9"));
}

void TestCubitStorage::storageStaysOffTheUiThread()
{
    QTemporaryDir dir;
    {
        auto storage = CubitStorage::build(dir.path());
        // Destroyed without close or flush, yet the reopened storage below reads the value, so
        // destruction lands queued writes.
        storage->write("dropped", 1);
    }
    // The count of SQLite uses on the UI thread must be the same after every step below.
    const quint64 uiThreadUses = SqliteDatabase::uiThreadUseCount();
    auto storage = CubitStorage::build(dir.path(), std::chrono::milliseconds(1));
    QObject context;
    bool loaded = false;
    // The callback records isLoaded once loading has finished, and QTRY_VERIFY waits for it.
    storage->whenLoaded(&context, [&] { loaded = storage->isLoaded(); });
    QTRY_VERIFY(loaded);
    QCOMPARE(storage->read("dropped"), QJsonValue(1));
    for (int i = 0; i <= 9; ++i)
        storage->write("counter", i);
    // With a 1 ms delay the ten writes land by themselves; QTRY waits until the last one is seen.
    QTRY_COMPARE(storage->read("counter"), QJsonValue(9));
    storage->write("counter", 10);
    storage->write("last", "x");
    // counter and last are kept; dropped is removed, as the reopened storage shows.
    awaitTask(storage->clearExcept({"counter", "last"}));
    storage->write("afterClear", true);
    // afterClear is written after the clear, so it survives; compact and close must land it.
    awaitTask(storage->compact());
    storage->close();
    QCOMPARE(SqliteDatabase::uiThreadUseCount(), uiThreadUses);

    auto reopened = CubitStorage::build(dir.path());
    QCOMPARE(reopened->read("counter"), QJsonValue(10));
    QCOMPARE(reopened->read("last"), QJsonValue("x"));
    QCOMPARE(reopened->read("afterClear"), QJsonValue(true));
    QVERIFY(reopened->read("dropped").isUndefined());
}

QTEST_GUILESS_MAIN(TestCubitStorage)
#include "tst_cubit_storage.moc"
