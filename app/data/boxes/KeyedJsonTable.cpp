/*
 * Keeps key-to-JSON rows in one SQLite table whose position column orders them. Reads sort by
 * position. Writes go through insert(), and putAll() and remove() wrap their statements in a
 * transaction. salvage() reads forward from position 0; when a read hits damage,
 * firstReadableAfter() probes with readableFrom() for the position where reading can resume.
 */
#include "data/boxes/KeyedJsonTable.h"

#include "data/boxes/DamagedDatabase.h"
#include "data/boxes/SqliteDatabase.h"

#include <algorithm>
#include <limits>

namespace tavlo {

namespace {

// Whether reading the table from position on meets no damage before its first row.
bool readableFrom(const SqliteDatabase& damaged, qint64 position)
{
    // Any StoreFailure counts as unreadable, while an empty result past the last row still counts
    // as readable.
    try {
        damaged.prepare("SELECT position FROM entries WHERE position >= ?1 ORDER BY position LIMIT 1")
            .bind(1, position)
            .next();
        return true;
    } catch (const StoreFailure&) {
        return false;
    }
}

// The first position after an unreadable one from which the table reads
// again: steps ahead, doubling, until a read succeeds, then halves the gap
// back to the first position that reads. None when nothing after it can be
// reached. Positions are never negative.
std::optional<qint64> firstReadableAfter(const SqliteDatabase& damaged, qint64 unreadable)
{
    constexpr qint64 last = std::numeric_limits<qint64>::max();
    qint64 low = unreadable;
    qint64 step = 1;
    // Starting from 10, a failure at 11 makes low 11 and probes 13, then 17; if 17 reads, the
    // halving below narrows (13, 17] to the first position that reads.
    while (!readableFrom(damaged, low + step)) {
        low += step;
        // Stops before low + 2 * step could pass qint64's maximum, so no probe overflows.
        if (step > last / 2 || step * 2 > last - low)
            return std::nullopt;
        step *= 2;
    }
    qint64 readable = low + step;
    // low is the last position that failed and readable one that reads; the loop ends once they
    // are adjacent.
    while (readable - low > 1) {
        const qint64 middle = low + (readable - low) / 2;
        (readableFrom(damaged, middle) ? readable : low) = middle;
    }
    return readable;
}

} // namespace

KeyedJsonTable::KeyedJsonTable(SqliteDatabase& database)
    : m_database(database)
{
    // position aliases SQLite's rowid; AUTOINCREMENT never reuses a deleted row's position, so a
    // new key sorts after every existing one, and the UNIQUE key is what ON CONFLICT(key) relies
    // on.
    m_database.execute("CREATE TABLE IF NOT EXISTS entries ("
                       "position INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "key TEXT NOT NULL UNIQUE, "
                       "value TEXT NOT NULL)");
}

QList<KeyedJsonTable::Row> KeyedJsonTable::salvage(const SqliteDatabase& damaged)
{
    QList<Row> result;
    std::optional<qint64> from = 0;
    while (from) {
        try {
            auto statement = damaged.prepare(
                "SELECT position, key, value FROM entries WHERE position >= ?1 ORDER BY position");
            statement.bind(1, *from);
            while (statement.next()) {
                result.append({statement.text(1), statement.bytes(2)});
                const qint64 position = statement.integer(0);
                // Nothing can follow a row at the largest position, and adding 1 to it would
                // overflow.
                if (position == std::numeric_limits<qint64>::max())
                    break;
                // Records progress, so that damage met later is searched for after the last row
                // read rather than from the start.
                from = std::max(*from, position + 1);
            }
            from.reset();
        } catch (const DamagedDatabase&) {
            // Restarts the query past the damage; when no readable position remains, from is
            // emptied and the loop ends.
            from = firstReadableAfter(damaged, *from);
        } catch (const StoreFailure&) {
            // The schema itself cannot be read: no row can.
            from.reset();
        }
    }
    return result;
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
    // COUNT(*) always yields one row, so the result of next() needs no check.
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
    // Leaves AUTOINCREMENT's counter as it is, so later positions continue past the old ones.
    m_database.execute("DELETE FROM entries");
}

void KeyedJsonTable::insert(const QString& key, const QByteArray& json)
{
    // An upsert keeps the row and its position, whereas INSERT OR REPLACE would delete the row and
    // give the key a new position.
    m_database
        .prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .bind(1, key)
        .bind(2, json)
        .run();
}

} // namespace tavlo
