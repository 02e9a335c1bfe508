/*
 * Damages SQLite box files of three kinds at chosen pages and checks that each store mends the
 * file, sets the damaged copy aside, reports the path once and keeps what it can. Store gives the
 * record box, state storage and cache index one interface, and openStore builds one by Kind. Each
 * damage test fills a file with fill and lets the store close, finds a page with pageAt from the
 * file's own sqlite_master and dbstat, and overwrites it with damage. It then reopens the file
 * through a DamagedFiles and counts surviving keys with heldOfFilled. The expected loss is the
 * entries count Page gives for the damaged page, which is zero unless that page is a leaf of the
 * entries table.
 */
#include "core/errors/StoreFailure.h"
#include "data/boxes/BoxFile.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/DamagedFiles.h"
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/cache/CacheIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;

namespace {

// The three kinds of box file, each written and read through its own store.
enum class Kind { RecordBox, StateStorage, CacheIndex };

// Where a fixture is damaged.
enum class Place {
    // The root page of the UNIQUE(key) index.
    KeyIndex,
    // The root page of sqlite_sequence, which AUTOINCREMENT updates.
    Sequence,
    // The file's last page.
    LastPage,
    // A leaf of the entries table between others.
    TableLeaf,
};

// Number of rows fill stores and heldOfFilled counts. With values padded to hundreds of characters
// they spread over several pages, and TableLeaf needs at least three leaves of entries.
constexpr int kFilled = 60;

QString keyOf(int i)
{
    // Zero-pads to three digits, so keyOf(7) is "key-007" and every filled key has the same
    // length.
    return QStringLiteral("key-%1").arg(i, 3, 10, QChar(u'0'));
}

// A store of one kind over a folder, opened the way the application opens it.
class Store {
public:
    virtual ~Store() = default;
    virtual QString fileName() const = 0;
    virtual void write(const QString& key) = 0;
    // heldOfFilled sums this over all filled keys, so a lost row counts as not held rather than
    // stopping the count.
    virtual bool holds(const QString& key) = 0;
    // Starts the store's background check; the tests flush afterwards so that its outcome lands
    // before they look.
    virtual void check() = 0;
    // Lands every change, the ones stored again after damage included.
    virtual void flush() = 0;
};

class RecordBoxStore : public Store {
public:
    RecordBoxStore(const QString& directory, DamagedFiles* damaged)
        : m_boxes(directory, damaged)
    {
    }
    QString fileName() const override { return QStringLiteral("draft_box.sqlite"); }
    void write(const QString& key) override
    {
        // Fixed times and a 250-character text make every draft the same size; the trailing false
        // is the draft's full repost text flag.
        m_boxes.drafts().put({key, "~account", 1700000000000, 1700000000001,
            QStringLiteral(R"({"id":"%1","text":"%2"})").arg(key, QString(250, u'd')), false});
    }
    bool holds(const QString& key) override
    {
        // A box whose change could not be stored fails every read after it.
        try {
            return m_boxes.drafts().get(key).has_value();
        } catch (const StoreFailure&) {
            return false;
        }
    }
    void check() override { m_boxes.checkInBackground(); }
    void flush() override
    {
        // The first flush lands queued writes. Processing events delivers what those writes
        // queued, such as rows stored again after damage was met, and the second flush lands
        // those.
        m_boxes.drafts().flush();
        QCoreApplication::processEvents();
        m_boxes.drafts().flush();
    }

private:
    RecordBoxes m_boxes;
};

class StateStore : public Store {
public:
    StateStore(const QString& directory, DamagedFiles* damaged)
        : m_storage(CubitStorage::build(directory, CubitStorage::kWriteDelay, damaged))
    {
    }
    QString fileName() const override { return QStringLiteral("hydrated_box.sqlite"); }
    void write(const QString& key) override
    {
        // Every state is an object, so holds can recognise a stored state by isObject.
        m_storage->write(key, QJsonObject {{"state", QString(250, u's')}});
    }
    // read gives an undefined value for a missing key, so a missing key and a lost key both read
    // as not held.
    bool holds(const QString& key) override { return m_storage->read(key).isObject(); }
    void check() override { m_storage->checkInBackground(); }
    void flush() override { m_storage->flush(); }

private:
    std::shared_ptr<CubitStorage> m_storage;
};

class CacheIndexStore : public Store {
public:
    CacheIndexStore(const QString& directory, DamagedFiles* damaged)
        : m_index(directory + u'/' + fileName(), ensured(directory + QStringLiteral("/cache")),
            CacheIndex::kWriteDelay, damaged)
    {
    }
    QString fileName() const override { return QStringLiteral("me.orvane.tavlox.sqlite"); }
    void write(const QString& key) override
    {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
        // Every entry gets the same times and size; only the URL and the file name follow the key.
        m_index.put({urlOf(key), key + QStringLiteral(".jpg"), now.addDays(7), now, 1024});
    }
    bool holds(const QString& key) override { return m_index.find(urlOf(key)).has_value(); }
    void check() override { m_index.checkInBackground(); }
    void flush() override
    {
        m_index.flush();
        QCoreApplication::processEvents();
        m_index.flush();
    }

private:
    static QString ensured(const QString& folder)
    {
        QDir().mkpath(folder);
        return folder;
    }
    static QUrl urlOf(const QString& key)
    {
        // The 100-character path segment lengthens each URL so rows take more room; the key ends
        // the path, giving one URL per key.
        return QUrl(QStringLiteral("https://photo.example/%1/%2.jpg").arg(QString(100, u'p'), key));
    }

    CacheIndex m_index;
};

std::unique_ptr<Store> openStore(Kind kind, const QString& directory, DamagedFiles* damaged = nullptr)
{
    switch (kind) {
    case Kind::RecordBox:
        return std::make_unique<RecordBoxStore>(directory, damaged);
    case Kind::StateStorage:
        return std::make_unique<StateStore>(directory, damaged);
    case Kind::CacheIndex:
        return std::make_unique<CacheIndexStore>(directory, damaged);
    }
    // Reached only for a value outside Kind, and then returns an empty pointer.
    return {};
}

// One page of a SQLite file as the file's own tables describe it.
struct Page {
    // Pages are numbered from 1 as SQLite counts them; 0 means no such page was found, which the
    // tests reject.
    qint64 number = 0;
    // The rows of the entries table that live on it.
    int entries = 0;
};

qint64 pageSizeOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    // The page size is the big-endian 16-bit value at offsets 16 and 17 of the 100-byte SQLite
    // header; a stored 1 stands for 65536, which does not fit in 16 bits. A file that cannot be
    // opened gives 0.
    const int size = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    return size == 1 ? 65536 : size;
}

Page describe(SqliteDatabase& database, qint64 number)
{
    // dbstat is SQLite's virtual table describing each page of the file, one row per page for
    // ordinary pages.
    auto statement = database.prepare("SELECT name, pagetype, ncell FROM dbstat WHERE pageno = ?1");
    statement.bind(1, number);
    // A page dbstat does not list is taken to hold no entries.
    if (!statement.next())
        return {number, 0};
    // Only a leaf of entries holds rows, so its ncell is the number of rows lost when it is
    // damaged. Index, sequence and interior pages give 0, and the tests then expect no filled row
    // to be lost.
    const bool entriesLeaf = statement.text(0) == QStringLiteral("entries") && statement.text(1) == "leaf";
    return {number, entriesLeaf ? int(statement.integer(2)) : 0};
}

Page pageAt(const QString& path, Place place)
{
    SqliteDatabase database(path);
    // Root page of the named object in sqlite_master, or 0 when there is none.
    auto rootOf = [&database](const char* name) {
        auto statement = database.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?1");
        statement.bind(1, QString::fromLatin1(name));
        return statement.next() ? statement.integer(0) : 0;
    };
    switch (place) {
    case Place::KeyIndex:
        // SQLite names the index behind the first UNIQUE constraint of entries
        // sqlite_autoindex_entries_1.
        return describe(database, rootOf("sqlite_autoindex_entries_1"));
    case Place::Sequence:
        return describe(database, rootOf("sqlite_sequence"));
    case Place::LastPage:
        // Pages are numbered from 1, so the file size over the page size is the last page's
        // number: 40960 bytes at 4096 per page gives page 10.
        return describe(database, QFileInfo(path).size() / pageSizeOf(path));
    case Place::TableLeaf: {
        QList<qint64> leaves;
        auto statement = database.prepare(
            "SELECT pageno FROM dbstat WHERE name = 'entries' AND pagetype = 'leaf' ORDER BY pageno");
        while (statement.next())
            leaves.append(statement.integer(0));
        // Fewer than three leaves give a page numbered 0. Otherwise the middle leaf is chosen:
        // with five leaves, index 2, which has leaves on both sides.
        return leaves.size() < 3 ? Page {} : describe(database, leaves.at(leaves.size() / 2));
    }
    }
    return {};
}

// Writes over one page with bytes SQLite does not take for any kind of page.
void damage(const QString& path, qint64 page)
{
    const qint64 pageSize = pageSizeOf(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray garbage(pageSize, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 37 + 11) % 256);
    // Page N starts at (N - 1) * pageSize, so with 4096-byte pages page 3 starts at offset 8192.
    QVERIFY(file.seek((page - 1) * pageSize));
    QCOMPARE(file.write(garbage), pageSize);
}

// kFilled entries, stored and closed; the file keeps no write-ahead log.
void fill(Kind kind, const QString& directory)
{
    const std::unique_ptr<Store> store = openStore(kind, directory);
    for (int i = 0; i < kFilled; ++i)
        store->write(keyOf(i));
    // Lands every write before the store closes at the end of the function.
    store->flush();
}

int heldOfFilled(Store& store)
{
    int held = 0;
    for (int i = 0; i < kFilled; ++i)
        held += store.holds(keyOf(i)) ? 1 : 0;
    return held;
}

QStringList setAsideBeside(const QString& directory, const QString& fileName)
{
    // A set-aside copy keeps the file's name followed by ".unreadable-" and a suffix; the tests
    // expect exactly one.
    return QDir(directory).entryList({fileName + QStringLiteral(".unreadable-*")}, QDir::Files);
}

} // namespace

class TestBoxFile : public QObject {
    Q_OBJECT

private slots:
    void damagedFileIsMendedAndTakesTheWrite_data();
    void damagedFileIsMendedAndTakesTheWrite();
    void checkFindsDamageNoStatementMet_data();
    void checkFindsDamageNoStatementMet();
    void rowsLostAfterReadingAreStoredAgainFromMemory_data();
    void rowsLostAfterReadingAreStoredAgainFromMemory();
    void checkLeavesASoundFileAlone();
    void eachDamagedFileIsToldOnce();
};

// Every kind against every place gives 3 × 4 = 12 rows, named like "record box, key index".
void TestBoxFile::damagedFileIsMendedAndTakesTheWrite_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Place>("place");

    const std::pair<const char*, Kind> kinds[] = {{"record box", Kind::RecordBox},
        {"state storage", Kind::StateStorage}, {"cache index", Kind::CacheIndex}};
    const std::pair<const char*, Place> places[]
        = {{"key index", Place::KeyIndex}, {"sqlite_sequence", Place::Sequence},
            {"last page", Place::LastPage}, {"table leaf", Place::TableLeaf}};
    for (const auto& [kindName, kind] : kinds)
        for (const auto& [placeName, place] : places)
            QTest::addRow("%s, %s", kindName, placeName) << kind << place;
}

void TestBoxFile::damagedFileIsMendedAndTakesTheWrite()
{
    QFETCH(Kind, kind);
    QFETCH(Place, place);
    QTemporaryDir dir;
    fill(kind, dir.path());
    // This store is opened only to ask for its file name and is gone again at the end of the
    // statement, before the file is damaged.
    const QString fileName = openStore(kind, dir.path())->fileName();
    const QString path = dir.path() + u'/' + fileName;
    const Page page = pageAt(path, place);
    // 0 means pageAt found no such page, for instance a file with fewer than three table leaves.
    QVERIFY(page.number > 0);
    damage(path, page.number);

    DamagedFiles damaged;
    {
        // The damaged file must still take a new write. The scope closes this store before the
        // file is reopened without a DamagedFiles.
        const std::unique_ptr<Store> store = openStore(kind, dir.path(), &damaged);
        store->write(QStringLiteral("written-after"));
        store->flush();
        QVERIFY(store->holds(QStringLiteral("written-after")));
    }

    const std::unique_ptr<Store> reopened = openStore(kind, dir.path());
    QVERIFY(reopened->holds(QStringLiteral("written-after")));
    // Only the rows of a damaged table page are lost.
    QCOMPARE(heldOfFilled(*reopened), kFilled - page.entries);
    QCOMPARE(setAsideBeside(dir.path(), fileName).size(), 1);
    // The damaged path is reported exactly once, and takeUntold hands it over.
    QCOMPARE(damaged.takeUntold(), QStringList {path});
}

void TestBoxFile::checkFindsDamageNoStatementMet_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("record box") << Kind::RecordBox;
    QTest::newRow("state storage") << Kind::StateStorage;
    QTest::newRow("cache index") << Kind::CacheIndex;
}

// Damage confined to the key index is not met by reading every filled key: all rows read back and
// nothing is reported until check runs. After the store closes, the file is mended, passes
// checkIntegrity and still holds every row.
void TestBoxFile::checkFindsDamageNoStatementMet()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    fill(kind, dir.path());
    const QString fileName = openStore(kind, dir.path())->fileName();
    const QString path = dir.path() + u'/' + fileName;
    damage(path, pageAt(path, Place::KeyIndex).number);

    DamagedFiles damaged;
    {
        const std::unique_ptr<Store> store = openStore(kind, dir.path(), &damaged);
        QCOMPARE(heldOfFilled(*store), kFilled);
        QVERIFY(damaged.takeUntold().isEmpty());
        store->check();
        store->flush();
    }

    QCOMPARE(damaged.takeUntold(), QStringList {path});
    QCOMPARE(setAsideBeside(dir.path(), fileName).size(), 1);
    SqliteDatabase mended(path);
    QVERIFY_THROWS_NO_EXCEPTION(mended.checkIntegrity());
    QCOMPARE(heldOfFilled(*openStore(kind, dir.path())), kFilled);
}

void TestBoxFile::rowsLostAfterReadingAreStoredAgainFromMemory_data()
{
    // Runs over the same three kinds as checkFindsDamageNoStatementMet.
    checkFindsDamageNoStatementMet_data();
}

// Rows the store has already read are written back after their page is damaged, so no filled key
// is lost.
void TestBoxFile::rowsLostAfterReadingAreStoredAgainFromMemory()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    fill(kind, dir.path());
    DamagedFiles damaged;
    const std::unique_ptr<Store> store = openStore(kind, dir.path(), &damaged);
    // Reading every key first is what lets the store hold them when the leaf is damaged below.
    QCOMPARE(heldOfFilled(*store), kFilled);
    const QString path = dir.path() + u'/' + store->fileName();
    const Page leaf = pageAt(path, Place::TableLeaf);
    QVERIFY(leaf.entries > 0);
    {
        // A write through another connection makes the store's connection
        // drop the pages it has read, so that it meets the damage on disk.
        SqliteDatabase other(path);
        other.execute("PRAGMA user_version = 1");
        // A TRUNCATE checkpoint copies the write-ahead log into the main file and empties the log,
        // so the damage written next is what any connection reads.
        other.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    damage(path, leaf.number);

    // check meets the damaged leaf, and the flush lands the rows stored again.
    store->check();
    store->flush();

    QCOMPARE(damaged.takeUntold(), QStringList {path});
    QCOMPARE(heldOfFilled(*openStore(kind, dir.path())), kFilled);
}

// A sound file gets no report and no set-aside copy.
void TestBoxFile::checkLeavesASoundFileAlone()
{
    QTemporaryDir dir;
    fill(Kind::RecordBox, dir.path());
    DamagedFiles damaged;
    {
        const std::unique_ptr<Store> store = openStore(Kind::RecordBox, dir.path(), &damaged);
        store->check();
        store->flush();
    }
    QVERIFY(damaged.takeUntold().isEmpty());
    QVERIFY(setAsideBeside(dir.path(), QStringLiteral("draft_box.sqlite")).isEmpty());
}

void TestBoxFile::eachDamagedFileIsToldOnce()
{
    DamagedFiles damaged;
    int reports = 0;
    // Counts reported signals; QTRY_COMPARE below runs the event loop until the count is reached.
    connect(&damaged, &DamagedFiles::reported, this, [&reports] { ++reports; });
    damaged.report(QStringLiteral("/a.sqlite"));
    damaged.report(QStringLiteral("/b.sqlite"));
    // The second report of /a.sqlite is not told again, so there are two signals and two paths, in
    // order of first report.
    damaged.report(QStringLiteral("/a.sqlite"));
    QTRY_COMPARE(reports, 2);
    QCOMPARE(damaged.takeUntold(), (QStringList {"/a.sqlite", "/b.sqlite"}));

    // A path already taken stays known, so reporting it again leaves nothing untold.
    damaged.report(QStringLiteral("/a.sqlite"));
    QVERIFY(damaged.takeUntold().isEmpty());
}

QTEST_GUILESS_MAIN(TestBoxFile)
#include "tst_box_file.moc"
