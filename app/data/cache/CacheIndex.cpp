/*
 * Keeps a cache folder's index as an in-memory hash of URL keys on the caller's thread, mirrored
 * into a BoxFile on a BoxWriter thread. Changes collect in m_queued through queueRow, which starts
 * a single-shot timer. dispatch hands the whole batch to the writer, where land writes the rows
 * and deletes files. Construction runs on the writer and waits for it: it loads the rows, drops
 * unreadable ones and deletes folder files that no entry names. After salvage,
 * storeAgainWhatIsMissing queues again the rows held in memory.
 */
#include "data/cache/CacheIndex.h"

#include "core/log/Logger.h"
#include "data/boxes/BoxFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <utility>

namespace tavlo {

namespace {

QString keyOf(const QUrl& url)
{
    // The single key form used by find, put and remove, so each URL value maps to one row.
    return url.toString(QUrl::FullyEncoded);
}

QByteArray toJson(const CacheEntry& entry)
{
    // Times are stored as milliseconds since the epoch, e.g.
    // {"file":"a.jpg","validTill":…,"touched":…,"length":123}.
    return QJsonDocument(QJsonObject {
                             {"file", entry.file},
                             {"validTill", entry.validTill.toMSecsSinceEpoch()},
                             {"touched", entry.touched.toMSecsSinceEpoch()},
                             {"length", entry.length},
                         })
        .toJson(QJsonDocument::Compact);
}

std::optional<CacheEntry> fromJson(const QString& key, const QByteArray& text)
{
    // Text that is not a JSON object yields an empty object, whose empty file name is rejected
    // below.
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    const QString file = json.value("file").toString();
    // A name that is not a plain file name never came from this cache.
    if (file.isEmpty() || file.contains(u'/') || file.startsWith(u'.'))
        return std::nullopt;
    // Missing numbers read as 0, so those times fall on the epoch.
    return CacheEntry {QUrl(key), file,
        QDateTime::fromMSecsSinceEpoch(json.value("validTill").toInteger(), Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(json.value("touched").toInteger(), Qt::UTC),
        json.value("length").toInteger()};
}

} // namespace

CacheIndex::CacheIndex(const QString& databasePath, const QString& folder,
    std::chrono::milliseconds writeDelay, DamagedFiles* damaged)
    : m_folder(folder)
    , m_writer(QStringLiteral("cache index writer"))
{
    // Restarted only when inactive, so the first change sets the deadline: with 1000 ms, changes
    // at 0 and 900 ms land together at 1000.
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelay);
    QObject::connect(&m_writeTimer, &QTimer::timeout, [this] { dispatch(); });
    // run blocks until this finishes, so the referenced databasePath is still alive and m_entries
    // is filled before the constructor returns.
    m_writer.run([this, &databasePath, damaged] {
        QList<BoxFile::Row> rows;
        // Salvaged rows are delivered on the timer's thread, where m_entries and m_queued are
        // used.
        m_file = std::make_unique<BoxFile>(databasePath, damaged,
            BoxFile::onThreadOf(m_writeTimer,
                [this](const QList<BoxFile::Row>& salvaged) { storeAgainWhatIsMissing(salvaged); }),
            rows);
        QStringList unreadable;
        QStringList files;
        for (const auto& [key, json] : std::as_const(rows)) {
            if (std::optional<CacheEntry> entry = fromJson(key, json)) {
                files.append(entry->file);
                m_entries.insert(key, *entry);
            } else
                unreadable.append(key);
        }
        // The files of unreadable rows are absent from files, so the next call deletes them too.
        m_file->remove(unreadable);
        removeFilesExcept(files);
    });
}

CacheIndex::~CacheIndex()
{
    // The pending batch is posted before the file is closed.
    dispatch();
    m_writer.run([this] { m_file.reset(); });
}

std::optional<CacheEntry> CacheIndex::find(const QUrl& url) const
{
    const auto found = m_entries.constFind(keyOf(url));
    if (found == m_entries.cend())
        return std::nullopt;
    return *found;
}

QList<CacheEntry> CacheIndex::entries() const
{
    return m_entries.values();
}

void CacheIndex::put(const CacheEntry& entry)
{
    const QString key = keyOf(entry.url);
    const auto replaced = m_entries.constFind(key);
    // A replacement naming the same file dooms nothing; another name dooms the old file when the
    // batch lands.
    if (replaced != m_entries.cend() && replaced->file != entry.file)
        m_queued.doomedFiles.append(replaced->file);
    m_entries.insert(key, entry);
    queueRow(key, toJson(entry));
}

void CacheIndex::remove(const QList<CacheEntry>& doomed)
{
    for (const CacheEntry& entry : doomed) {
        const QString key = keyOf(entry.url);
        m_entries.remove(key);
        m_queued.doomedFiles.append(entry.file);
        queueRow(key, std::nullopt);
    }
}

void CacheIndex::removeUnindexedFiles()
{
    dispatch();
    QStringList files;
    for (const CacheEntry& entry : std::as_const(m_entries))
        files.append(entry.file);
    m_writer.post([this, files] { removeFilesExcept(files); });
}

void CacheIndex::flush()
{
    dispatch();
    m_writer.run([] {});
}

void CacheIndex::checkInBackground()
{
    m_writer.post([this] { m_file->check(); });
}

void CacheIndex::storeAgainWhatIsMissing(const QList<BoxFile::Row>& salvaged)
{
    QList<BoxFile::Row> held;
    held.reserve(m_entries.size());
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry)
        held.append({entry.key(), toJson(entry.value())});
    for (const auto& [key, json] : BoxFile::missingFrom(salvaged, held))
        queueRow(key, json);
}

void CacheIndex::queueRow(const QString& key, std::optional<QByteArray> json)
{
    // insert overwrites the key's earlier value, so repeated puts keep only the last JSON, and a
    // put followed by a remove becomes a delete.
    m_queued.rows.insert(key, std::move(json));
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

void CacheIndex::dispatch()
{
    m_writeTimer.stop();
    if (m_queued.rows.isEmpty() && m_queued.doomedFiles.isEmpty())
        return;
    // exchange leaves m_queued empty for the next changes; the lambda owns the batch.
    m_writer.post([this, batch = std::exchange(m_queued, {})] { land(batch); });
}

void CacheIndex::land(const Batch& batch)
{
    QList<KeyedJsonTable::Row> changed;
    QStringList deleted;
    for (auto row = batch.rows.cbegin(); row != batch.rows.cend(); ++row) {
        // A null value marks a deleted key.
        if (row.value())
            changed.append({row.key(), *row.value()});
        else
            deleted.append(row.key());
    }
    try {
        // If putAll throws, the removals are skipped too.
        m_file->putAll(changed);
        m_file->remove(deleted);
    } catch (...) {
        // The entries stay in memory; a file whose row was lost is removed
        // the next time the cache opens.
        logger().warning(QStringLiteral("The cache index could not be written"), std::current_exception());
    }
    // Files are deleted even when the rows could not be written.
    for (const QString& file : batch.doomedFiles)
        QFile::remove(m_folder + u'/' + file);
}

void CacheIndex::removeFilesExcept(const QStringList& kept) const
{
    const QSet<QString> indexed(kept.cbegin(), kept.cend());
    // Hidden entries are included, such as leftover .part files; subfolders are not listed.
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!indexed.contains(name))
            QFile::remove(m_folder + u'/' + name);
    }
}

} // namespace tavlo
