#include "data/boxes/SqliteDatabase.h"

#include "data/store/StoreFailure.h"
#include "core/log/Logger.h"

#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace tavlo {

namespace {

// SQLite gives its journal and WAL files the mode of the database file, so
// creating the file 0600 first keeps all of them private.
void createPrivateFile(const QString& path)
{
    if (QFile::exists(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw StoreFailure(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
}

} // namespace

SqliteStatement::SqliteStatement(const SqliteDatabase& database, sqlite3_stmt* statement)
    : m_database(&database)
    , m_statement(statement)
{
}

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
    m_database->fail(QStringLiteral("step"));
}

void SqliteStatement::run()
{
    while (next()) { }
}

QString SqliteStatement::text(int column) const
{
    return QString::fromUtf8(bytes(column));
}

QByteArray SqliteStatement::bytes(int column) const
{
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
    if (open())
        return;
    // A damaged file would otherwise fail every start of the application; it
    // is kept beside the new one for whoever wants to look into it.
    const QString setAside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, setAside + suffix))
            throw StoreFailure(QStringLiteral("cannot set the unreadable %1 aside").arg(path + suffix));
    }
    logger().error(QStringLiteral("%1 is not a readable database; it was set aside as %2 and a new one begun")
                       .arg(path, setAside));
    if (!open())
        throw StoreFailure(QStringLiteral("cannot begin a new database in place of %1").arg(path));
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close(m_handle);
}

bool SqliteDatabase::open()
{
    createPrivateFile(m_path);
    const int result = sqlite3_open_v2(
        m_path.toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message
            = QString::fromUtf8(m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(result));
        sqlite3_close(std::exchange(m_handle, nullptr));
        throw StoreFailure(QStringLiteral("cannot open %1: %2").arg(m_path, message));
    }
    sqlite3_busy_timeout(m_handle, 5000);
    // SQLite reads the file's header only with the first statement.
    const int header = sqlite3_exec(m_handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (header == SQLITE_NOTADB || header == SQLITE_CORRUPT) {
        sqlite3_close(std::exchange(m_handle, nullptr));
        return false;
    }
    // WAL with NORMAL sync: commits stay durable across a crash of the process
    // and cost no fsync each, which matters for state written on every change.
    try {
        execute("PRAGMA journal_mode=WAL");
        execute("PRAGMA synchronous=NORMAL");
    } catch (...) {
        // The constructor does not finish, so the destructor will not close it.
        sqlite3_close(std::exchange(m_handle, nullptr));
        throw;
    }
    return true;
}

void SqliteDatabase::execute(const char* sql)
{
    prepare(sql).run();
}

SqliteStatement SqliteDatabase::prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(QStringLiteral("prepare"));
    return SqliteStatement(*this, statement);
}

void SqliteDatabase::transaction(const std::function<void()>& work)
{
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::compact()
{
    execute("VACUUM");
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqliteDatabase::fail(const QString& what) const
{
    throw StoreFailure(
        QStringLiteral("%1 failed on %2: %3").arg(what, m_path, QString::fromUtf8(sqlite3_errmsg(m_handle))));
}

} // namespace tavlo
