#pragma once

#include "data/boxes/KeyedJsonTable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavlo {

class DamagedFiles;
class SqliteDatabase;

// A box's SQLite file with its one table, used on one thread (its owner's
// writer). SQLite finds damage only when a statement reaches the damaged
// page, so opening the file, any later change or check() may find it. The
// file is then set aside, a new one is begun in its place with every row that
// can still be read of the old, the damage is reported, and the change runs
// again on the new file: a change asked for is never lost to damage.
class BoxFile {
public:
    using Row = KeyedJsonTable::Row;
    // Damage found after opening: called with the rows the new file began
    // with, before the change runs again, so the owner can store again what
    // it holds that they lack (missingFrom).
    using Recovered = std::function<void(const QList<Row>& salvaged)>;

    // Opens or creates the file and reads every row into rows, so that
    // damage to the table shows now. damaged, when given, hears of each file
    // replaced. Throws StoreFailure.
    BoxFile(QString path, DamagedFiles* damaged, Recovered recovered, QList<Row>& rows);
    BoxFile(const BoxFile&) = delete;
    BoxFile& operator=(const BoxFile&) = delete;
    ~BoxFile();

    const QString& path() const { return m_path; }

    // Each throws StoreFailure.
    QStringList keys();
    void put(const QString& key, const QByteArray& json);
    // All rows in one transaction: either every row is stored or none.
    void putAll(const QList<Row>& rows);
    void remove(const QStringList& keys);
    void clear();
    void compact();

    // SQLite's quick check: a file that fails it is replaced as when a change
    // finds damage. Any failure is logged, never thrown.
    void check();

    // The rows of held that salvaged lacks or holds with another value.
    static QList<Row> missingFrom(const QList<Row>& salvaged, const QList<Row>& held);
    // Hands the rows to then on context's thread, for an owner whose memory
    // lives there; context outlives the file.
    static Recovered onThreadOf(QObject& context, std::function<void(const QList<Row>&)> then);

private:
    void open();
    KeyedJsonTable& table();
    // Runs work on the table; when it finds damage, replaces the file, tells
    // the owner and runs work again.
    template<typename Work> auto guarded(const Work& work);
    // Inside the catch of the damage: sets the file aside and begins a new
    // one holding what could be read; answers those rows.
    QList<Row> replaceDamaged();

    QString m_path;
    DamagedFiles* m_damaged;
    Recovered m_recovered;
    // While a damaged file is replaced and the owner told.
    bool m_replacing = false;
    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<KeyedJsonTable> m_table;
};

} // namespace tavlo
