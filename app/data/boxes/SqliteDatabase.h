#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tavlo {

class SqliteDatabase;

// One prepared statement. Values only ever enter through the bind calls, never
// through the SQL text.
class SqliteStatement {
public:
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    ~SqliteStatement();

    SqliteStatement& bind(int index, const QString& value);
    SqliteStatement& bind(int index, const QByteArray& value);
    SqliteStatement& bind(int index, qint64 value);

    // Advances to the next row; false once the statement is done.
    bool next();
    // Runs a statement that returns no rows.
    void run();

    QString text(int column) const;
    QByteArray bytes(int column) const;
    qint64 integer(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(const SqliteDatabase& database, sqlite3_stmt* statement);

    const SqliteDatabase* m_database;
    sqlite3_stmt* m_statement;
};

// A SQLite database file owned by this process, created 0600, in WAL mode.
// Failures throw StoreFailure naming the file, or DamagedDatabase when SQLite
// says the file is malformed or no database at all; SQLite reads a page only
// when a statement reaches it, so damage may show at any statement.
class SqliteDatabase {
public:
    // What the owners append to a store's name to name its file. SQLite adds
    // "-wal" and "-shm" for the write-ahead log.
    static constexpr auto kFileExtension = ".sqlite";

    explicit SqliteDatabase(const QString& path);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Renames a closed database file and its write-ahead files aside (the
    // same name, ".unreadable-" and the time), keeping them for whoever wants
    // to look into them; answers the new name. Throws StoreFailure.
    static QString setAside(const QString& path);

    const QString& path() const { return m_path; }

    // How many statements any database of the process prepared on the
    // application's main thread, where a slow disk would freeze the
    // interface (executions and transactions prepare theirs, so each counts
    // once). The first one per file is also logged.
    static quint64 uiThreadUseCount();

    // For fixed schema statements only; they take no values.
    void execute(const char* sql);
    SqliteStatement prepare(const char* sql) const;

    // Runs work inside one write transaction; rolls back and rethrows when it fails.
    void transaction(const std::function<void()>& work);

    // Rebuilds the file without its free pages.
    void compact();
    // SQLite's quick check of every page; throws DamagedDatabase when it
    // finds a problem. Lets go of the pages it read afterwards.
    void checkIntegrity();

    // Throws StoreFailure with the database's last error message, or
    // DamagedDatabase when that error says the file is damaged.
    [[noreturn]] void fail(const QString& what) const;

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    void open();
    void switchToWriteAheadLog();
    void noteUiThreadUse() const;

    QString m_path;
    std::unique_ptr<sqlite3, Closer> m_handle;
};

} // namespace tavlo
