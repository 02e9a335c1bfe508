#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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
// A file that is not a readable database is renamed aside (".unreadable-"
// and the time) and a new one begun. Every failure throws StoreFailure naming
// the file.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const QString& path);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    const QString& path() const { return m_path; }

    // For fixed schema statements only; they take no values.
    void execute(const char* sql);
    SqliteStatement prepare(const char* sql) const;

    // Runs work inside one write transaction; rolls back and rethrows when it fails.
    void transaction(const std::function<void()>& work);

    // Rebuilds the file without its free pages.
    void compact();

    // Throws StoreFailure with the database's last error message.
    [[noreturn]] void fail(const QString& what) const;

private:
    // False when the file is there but is no readable database.
    bool open();

    QString m_path;
    sqlite3* m_handle = nullptr;
};

} // namespace tavlo
