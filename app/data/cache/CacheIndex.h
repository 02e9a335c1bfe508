#pragma once

#include "data/boxes/BoxWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavlo {

class BoxFile;
class DamagedFiles;

// One file of a cache as its index names it.
struct CacheEntry {
    QUrl url;
    // The file's name inside the cache folder.
    QString file;
    QDateTime validTill;
    QDateTime touched;
    qint64 length = 0;
};

// The index of a cache folder: its entries in memory, read without waiting on
// the thread that built the index, and their database (one JSON row per URL)
// written by the index's own thread through a connection only that thread
// uses. Changes are queued and coalesced for a short delay, so that a picture
// shown again and again is written once, then stored in one transaction;
// the files of removed and replaced entries are deleted there too. The queue
// lands when the index is destroyed. A database found damaged is replaced by
// what could still be read of it (BoxFile), and the entries in memory that
// it lacks are written again.
class CacheIndex {
public:
    // How long a change waits for the changes that follow it.
    static constexpr std::chrono::milliseconds kWriteDelay {1000};

    // Opens the database and reads every entry on the writer, waiting for it;
    // rows that do not read are deleted, and so are the files of the folder
    // that no entry names. damaged, when given, hears of the database when it
    // is found damaged. Throws StoreFailure.
    CacheIndex(const QString& databasePath, const QString& folder,
        std::chrono::milliseconds writeDelay = kWriteDelay, DamagedFiles* damaged = nullptr);
    CacheIndex(const CacheIndex&) = delete;
    CacheIndex& operator=(const CacheIndex&) = delete;
    ~CacheIndex();

    std::optional<CacheEntry> find(const QUrl& url) const;
    QList<CacheEntry> entries() const;

    // Adds the entry, or replaces its URL's entry and deletes that one's file
    // when it names another.
    void put(const CacheEntry& entry);
    // Forgets the entries and deletes their files.
    void remove(const QList<CacheEntry>& doomed);
    // Deletes the files of the folder that no entry names now: left by an
    // interrupted download or by a row that did not read.
    void removeUnindexedFiles();
    // Hands the queue to the writer and waits until it has landed.
    void flush();
    // Has the writer check the database, after the changes handed over
    // before, and replace it when it is damaged.
    void checkInBackground();

private:
    struct Batch {
        // The new JSON of each changed key; none for a deleted key.
        QHash<QString, std::optional<QByteArray>> rows;
        QStringList doomedFiles;
    };

    void queueRow(const QString& key, std::optional<QByteArray> json);
    // After damage: queues again the entries the new database lacks.
    void storeAgainWhatIsMissing(const QList<std::pair<QString, QByteArray>>& salvaged);
    void dispatch();
    // Writer thread.
    void land(const Batch& batch);
    void removeFilesExcept(const QStringList& kept) const;

    QString m_folder;
    QHash<QString, CacheEntry> m_entries;
    Batch m_queued;
    QTimer m_writeTimer;

    BoxWriter m_writer;
    // Used on the writer thread only.
    std::unique_ptr<BoxFile> m_file;
};

} // namespace tavlo
