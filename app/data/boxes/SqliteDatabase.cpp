/*
 * Wraps one SQLite connection to one database file, plus the prepared statements made from it.
 * Construction creates the file owner-only, opens it without SQLite's own locking, and sets a busy
 * timeout. It then makes SQLite read the header, switches to WAL and lowers the sync level. Every
 * statement passes through prepare, which counts use on the main thread. Every failing SQLite call
 * ends in fail, which throws DamagedDatabase or StoreFailure depending on the connection's last
 * error code. A SqliteStatement keeps a pointer back to its database to report errors, so the
 * database must outlive its statements.
 */
#include "data/boxes/SqliteDatabase.h"

#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/DamagedDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <utility>

namespace tavlo {

namespace {

using namespace std::chrono_literals;

// Serves twice: as SQLite's busy handler timeout and as the deadline for retrying the WAL switch.
constexpr std::chrono::milliseconds kBusyTimeout = 5s;
// With the 5 s timeout this allows roughly 500 WAL switch attempts.
constexpr std::chrono::milliseconds kBusyRetryPause = 10ms;

// Process-wide across every database; atomic because prepare may run on any thread.
std::atomic<quint64> uiThreadUses = 0;

// SQLite gives its journal and WAL files the mode of the database file, so
// creating the file 0600 first keeps all of them private.
void createPrivateFile(const QString& path)
{
    // An existing file is tightened back to owner read/write as well.
    if (QFile::exists(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    QFile file(path);
    // The file is left empty, which SQLite opens as a new database.
    if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw StoreFailure(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
}

} // namespace

SqliteStatement::SqliteStatement(const SqliteDatabase& database, sqlite3_stmt* statement)
    : m_database(&database)
    , m_statement(statement)
{
}

// The moved-from object holds a null statement, and sqlite3_finalize accepts null as a no-op.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_database(other.m_database)
    , m_statement(std::exchange(other.m_statement, nullptr))
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::bind(int index, const QString& value)
{
    return bind(index, value.toUtf8());
}

SqliteStatement& SqliteStatement::bind(int index, const QByteArray& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes; the QString overload passes a temporary that
    // dies on return. Indices start at 1.
    if (sqlite3_bind_text(m_statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        m_database->fail(QStringLiteral("bind"));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        m_database->fail(QStringLiteral("bind"));
    return *this;
}

bool SqliteStatement::next()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Busy past the timeout, constraint and corruption errors all end here; fail throws, so
    // nothing returns.
    m_database->fail(QStringLiteral("step"));
}

void SqliteStatement::run()
{
    // Any rows are stepped through and discarded.
    while (next()) { }
}

QString SqliteStatement::text(int column) const
{
    return QString::fromUtf8(bytes(column));
}

QByteArray SqliteStatement::bytes(int column) const
{
    // For a NULL column the pointer is null and the size 0, giving an empty array. Bytes are read
    // after the blob pointer, in the order SQLite requires.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

SqliteDatabase::SqliteDatabase(const QString& path)
    : m_path(path)
{
    open();
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

void SqliteDatabase::open()
{
    createPrivateFile(m_path);
    sqlite3* handle = nullptr;
    // NOMUTEX leaves the connection unserialised by SQLite, so it must be used from one thread at
    // a time.
    const int result = sqlite3_open_v2(
        m_path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is kept even on failure, because SQLite may return one that must still be closed;
    // reset at the next step closes it after its message is copied.
    m_handle.reset(handle);
    if (result != SQLITE_OK) {
        const QString message = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
        m_handle.reset();
        throw StoreFailure(QStringLiteral("cannot open %1: %2").arg(m_path, message));
    }
    sqlite3_busy_timeout(handle, int(kBusyTimeout.count()));
    // SQLite reads the file's header only with the first statement.
    execute("PRAGMA schema_version");
    // Switched before the synchronous setting, whose durability depends on WAL.
    switchToWriteAheadLog();
    // NORMAL sync in WAL mode: commits stay durable across a crash of the
    // process and cost no fsync each, which matters for state written on
    // every change.
    execute("PRAGMA synchronous=NORMAL");
}

QString SqliteDatabase::setAside(const QString& path)
{
    // The millisecond timestamp keeps repeated set-asides of one path from colliding.
    const QString setAside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    // The main file goes first (empty suffix), then -wal and -shm; missing ones are skipped. A
    // failed rename throws, leaving earlier renames in place.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, setAside + suffix))
            throw StoreFailure(QStringLiteral("cannot set the unreadable %1 aside").arg(path + suffix));
    }
    return setAside;
}

void SqliteDatabase::switchToWriteAheadLog()
{
    // The switch first reads the header under a shared lock and then takes
    // the write lock; SQLite calls no busy handler for that upgrade, so when
    // another process opens the same new file at that moment the switch
    // fails busy at once. It is retried for as long as the busy timeout.
    const QDeadlineTimer deadline(kBusyTimeout);
    int result = SQLITE_OK;
    // Only BUSY is retried; once the deadline passes, the last BUSY reaches fail like any other
    // error.
    while ((result = sqlite3_exec(m_handle.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr))
            == SQLITE_BUSY
        && !deadline.hasExpired())
        sqlite3_sleep(int(kBusyRetryPause.count()));
    if (result != SQLITE_OK)
        fail(QStringLiteral("switching to the write-ahead log"));
}

quint64 SqliteDatabase::uiThreadUseCount()
{
    return uiThreadUses.load();
}

void SqliteDatabase::noteUiThreadUse() const
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Uses before the application exists, or off its thread, are not counted.
    if (!application || QThread::currentThread() != application->thread())
        return;
    ++uiThreadUses;
    // Shared by every instance, and locked because databases on other threads may log; each path
    // is logged once per process.
    static QMutex loggedMutex;
    static QSet<QString> logged;
    const QMutexLocker lock(&loggedMutex);
    if (!logged.contains(m_path)) {
        logged.insert(m_path);
        logger().warning(QStringLiteral("%1 is used on the UI thread").arg(m_path));
    }
}

void SqliteDatabase::execute(const char* sql)
{
    prepare(sql).run();
}

SqliteStatement SqliteDatabase::prepare(const char* sql) const
{
    noteUiThreadUse();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(QStringLiteral("prepare"));
    return SqliteStatement(*this, statement);
}

void SqliteDatabase::transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at the start, waiting under the busy timeout, rather than at
    // the first write inside work.
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // The result is ignored so the original exception is what propagates.
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::compact()
{
    execute("VACUUM");
    // VACUUM writes its rebuilt pages into the WAL; the TRUNCATE checkpoint copies them back and
    // cuts the -wal file to zero bytes.
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqliteDatabase::checkIntegrity()
{
    QStringList problems;
    auto statement = prepare("PRAGMA quick_check");
    while (statement.next())
        problems.append(statement.text(0));
    // A clean file yields exactly one "ok" row; no rows or any other text counts as damage.
    if (problems != QStringList {QStringLiteral("ok")})
        throw DamagedDatabase(QStringLiteral("the quick check of %1 found: %2")
                                  .arg(m_path, problems.join(QStringLiteral("; "))));
    execute("PRAGMA shrink_memory");
}

void SqliteDatabase::fail(const QString& what) const
{
    const QString message = QStringLiteral("%1 failed on %2: %3")
                                .arg(what, m_path, QString::fromUtf8(sqlite3_errmsg(m_handle.get())));
    // Masking keeps the primary code, so an extended code such as SQLITE_CORRUPT_VTAB also counts
    // as corruption.
    const int primaryCode = sqlite3_errcode(m_handle.get()) & 0xff;
    if (primaryCode == SQLITE_CORRUPT || primaryCode == SQLITE_NOTADB)
        throw DamagedDatabase(message);
    throw StoreFailure(message);
}

} // namespace tavlo
