#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

    // Every row of a damaged file's table that can still be read, in order:
    // a damaged page of the table loses its own rows only, as long as the
    // pages above it can be read. Never throws.
    static QList<Row> salvage(const SqliteDatabase& damaged);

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
