/*
 * Wraps one SQLite file and its keyed table, so that damage found by a statement replaces the file
 * instead of failing the call. The constructor opens the file and reads every row. Each later
 * operation goes through guarded, which catches DamagedDatabase and calls replaceDamaged. That
 * salvages the readable rows, sets the file aside, starts a new file with them and reports it.
 * guarded then tells the owner through the Recovered callback and runs the operation once more.
 * m_replacing prevents a second replacement while the owner stores rows again.
 */
#include "data/boxes/BoxFile.h"

#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/DamagedDatabase.h"
#include "data/boxes/DamagedFiles.h"
#include "data/boxes/SqliteDatabase.h"

#include <QHash>
#include <QScopedValueRollback>

#include <utility>

namespace tavlo {

BoxFile::BoxFile(QString path, DamagedFiles* damaged, Recovered recovered, QList<Row>& rows)
    : m_path(std::move(path))
    , m_damaged(damaged)
    , m_recovered(std::move(recovered))
{
    // Damage found here is mended without the Recovered callback, and rows becomes the salvaged
    // rows: the caller starts from what the new file holds.
    try {
        open();
        rows = m_table->rows();
        return;
    } catch (const DamagedDatabase&) {
        // Nothing was read from it yet, so the owner has nothing to store again.
        rows = replaceDamaged();
    }
}

BoxFile::~BoxFile() = default;

void BoxFile::open()
{
    m_database = std::make_unique<SqliteDatabase>(m_path);
    m_table = std::make_unique<KeyedJsonTable>(*m_database);
}

KeyedJsonTable& BoxFile::table()
{
    // When a replacement failed partway, for example because the new file would not open, m_table
    // stays null, and every later call throws StoreFailure here.
    if (!m_table)
        throw StoreFailure(QStringLiteral("%1 is not open").arg(m_path));
    return *m_table;
}

template<typename Work> auto BoxFile::guarded(const Work& work)
{
    try {
        return work(table());
    } catch (const DamagedDatabase&) {
        // What the owner stores again goes through here too; a new file that
        // is damaged at once is a fault of the disk, not something to mend.
        if (m_replacing)
            throw;
        // The rollback restores m_replacing even when replaceDamaged or the callback throws, so
        // later damage can again be mended.
        const QScopedValueRollback replacing(m_replacing, true);
        const QList<Row> salvaged = replaceDamaged();
        if (m_recovered)
            m_recovered(salvaged);
    }
    // Runs only after a replacement. Damage found again on this run goes to the caller unmended.
    return work(table());
}

QList<BoxFile::Row> BoxFile::replaceDamaged()
{
    // Captured first, while the catch that called this is still handling the damage; it goes to
    // the log with the message.
    const std::exception_ptr damage = std::current_exception();
    QList<Row> salvaged;
    // When SqliteDatabase itself threw in the constructor, there is no database, so nothing is
    // salvaged and the new file starts empty.
    if (m_database)
        salvaged = KeyedJsonTable::salvage(*m_database);
    // The table is dropped before the database it was built on, and both are dropped before the
    // file is set aside.
    m_table.reset();
    m_database.reset();
    const QString setAside = SqliteDatabase::setAside(m_path);
    open();
    m_table->putAll(salvaged);
    logger().error(QStringLiteral("%1 is damaged: it was set aside as %2 and begun anew with the %3 "
                                  "entries that could still be read")
                       .arg(m_path, setAside)
                       .arg(salvaged.size()),
        damage);
    if (m_damaged)
        m_damaged->report(m_path);
    return salvaged;
}

QStringList BoxFile::keys()
{
    return guarded([](KeyedJsonTable& table) { return table.keys(); });
}

void BoxFile::put(const QString& key, const QByteArray& json)
{
    guarded([&](KeyedJsonTable& table) { table.put(key, json); });
}

void BoxFile::putAll(const QList<Row>& rows)
{
    guarded([&](KeyedJsonTable& table) { table.putAll(rows); });
}

void BoxFile::remove(const QStringList& keys)
{
    guarded([&](KeyedJsonTable& table) { table.remove(keys); });
}

void BoxFile::clear()
{
    guarded([](KeyedJsonTable& table) { table.clear(); });
}

void BoxFile::compact()
{
    // compact and check work on the database rather than the table, but they still go through
    // guarded, so damage they meet replaces the file.
    guarded([this](KeyedJsonTable&) { m_database->compact(); });
}

void BoxFile::check()
{
    try {
        // A replacement still happens inside guarded. Only what escapes it, such as damage found
        // again or a failed replacement, is logged here.
        guarded([this](KeyedJsonTable&) { m_database->checkIntegrity(); });
    } catch (...) {
        logger().warning(QStringLiteral("Could not check %1").arg(m_path), std::current_exception());
    }
}

// Compares by key and by exact JSON bytes. Salvaged {a:1} against held {a:1, b:2} gives {b:2};
// against held {a:3} it gives {a:3}.
QList<BoxFile::Row> BoxFile::missingFrom(const QList<Row>& salvaged, const QList<Row>& held)
{
    QHash<QString, QByteArray> stored;
    stored.reserve(salvaged.size());
    for (const auto& [key, json] : salvaged)
        stored.insert(key, json);
    QList<Row> missing;
    for (const Row& row : held) {
        const auto found = stored.constFind(row.first);
        if (found == stored.cend() || *found != row.second)
            missing.append(row);
    }
    return missing;
}

BoxFile::Recovered BoxFile::onThreadOf(QObject& context, std::function<void(const QList<Row>&)> then)
{
    // context is captured by reference, and the queued call holds its own copy of salvaged for
    // when it runs on context's thread.
    return [&context, then = std::move(then)](const QList<Row>& salvaged) {
        QMetaObject::invokeMethod(
            &context, [then, salvaged] { then(salvaged); }, Qt::QueuedConnection);
    };
}

} // namespace tavlo
