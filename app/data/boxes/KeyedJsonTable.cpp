#include "data/boxes/KeyedJsonTable.h"

#include "data/boxes/SqliteDatabase.h"

namespace tavlo {

KeyedJsonTable::KeyedJsonTable(SqliteDatabase& database)
    : m_database(database)
{
    m_database.execute("CREATE TABLE IF NOT EXISTS entries ("
                       "position INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "key TEXT NOT NULL UNIQUE, "
                       "value TEXT NOT NULL)");
}

void KeyedJsonTable::readThrough(SqliteDatabase& database)
{
    KeyedJsonTable(database).rows();
}

std::function<void(SqliteDatabase&)> KeyedJsonTable::readThroughInto(QList<Row>& rows)
{
    return [&rows](SqliteDatabase& database) { rows = KeyedJsonTable(database).rows(); };
}

QList<KeyedJsonTable::Row> KeyedJsonTable::rows() const
{
    QList<Row> result;
    auto statement = m_database.prepare("SELECT key, value FROM entries ORDER BY position");
    while (statement.next())
        result.append({statement.text(0), statement.bytes(1)});
    return result;
}

std::optional<QByteArray> KeyedJsonTable::value(const QString& key) const
{
    auto statement = m_database.prepare("SELECT value FROM entries WHERE key = ?1");
    statement.bind(1, key);
    if (!statement.next())
        return std::nullopt;
    return statement.bytes(0);
}

QStringList KeyedJsonTable::keys() const
{
    QStringList result;
    auto statement = m_database.prepare("SELECT key FROM entries ORDER BY position");
    while (statement.next())
        result.append(statement.text(0));
    return result;
}

qsizetype KeyedJsonTable::count() const
{
    auto statement = m_database.prepare("SELECT COUNT(*) FROM entries");
    statement.next();
    return statement.integer(0);
}

void KeyedJsonTable::put(const QString& key, const QByteArray& json)
{
    insert(key, json);
}

void KeyedJsonTable::putAll(const QList<Row>& rows)
{
    m_database.transaction([&] {
        for (const auto& [key, json] : rows)
            insert(key, json);
    });
}

void KeyedJsonTable::remove(const QStringList& keys)
{
    m_database.transaction([&] {
        for (const QString& key : keys)
            m_database.prepare("DELETE FROM entries WHERE key = ?1").bind(1, key).run();
    });
}

void KeyedJsonTable::clear()
{
    m_database.execute("DELETE FROM entries");
}

void KeyedJsonTable::insert(const QString& key, const QByteArray& json)
{
    m_database
        .prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .bind(1, key)
        .bind(2, json)
        .run();
}

} // namespace tavlo
