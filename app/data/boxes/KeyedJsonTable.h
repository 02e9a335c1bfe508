#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace tavlo {

class SqliteDatabase;

// The one table of a box file: one row per key holding its value as JSON
// text, kept in insertion order. Replacing a value keeps the key's place.
class KeyedJsonTable {
public:
    using Row = std::pair<QString, QByteArray>;

    // Creates the table when missing.
    explicit KeyedJsonTable(SqliteDatabase& database);

    // The first use of a file that holds the table (SqliteDatabase::FirstUse):
    // creates the table and reads every row once, so that damage anywhere in
    // the file shows while it is being opened.
    static void readThrough(SqliteDatabase& database);
    // The same first use, keeping the rows it read in rows.
    static std::function<void(SqliteDatabase&)> readThroughInto(QList<Row>& rows);

    QList<Row> rows() const;
    std::optional<QByteArray> value(const QString& key) const;
    QStringList keys() const;
    qsizetype count() const;

    void put(const QString& key, const QByteArray& json);
    // All rows in one transaction: either every row is stored or none.
    void putAll(const QList<Row>& rows);
    void remove(const QStringList& keys);
    void clear();

private:
    void insert(const QString& key, const QByteArray& json);

    SqliteDatabase& m_database;
};

} // namespace tavlo
