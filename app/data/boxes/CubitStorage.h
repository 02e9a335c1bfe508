#pragma once

#include "data/boxes/BoxWriter.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavlo {

class BoxFile;
class DamagedFiles;

// The persisted state of the state holders of one storage directory (an
// account's folder, or application support for the process-wide holders):
// the box "hydrated_box", keyed by the holders' storage keys, each value the
// JSON the holder produced.
//
// The UI thread never waits for the disk: the box is read into memory by the
// storage's own writer thread, reads come from memory, and writes are queued,
// coalesced for a short delay and then encoded and written by the writer
// through a connection only that thread uses. Whoever reads first waits for
// whenLoaded() to read without waiting. A read sees the writes still queued,
// and the queue lands before clearExcept, compact and close do their work;
// whoever opens the next storage of a folder closes the previous one first.
// A box file found damaged is replaced by what could still be read of it
// (BoxFile), and what memory holds that it lacks is stored again.
// Methods other than the encoders run on the thread that built the storage,
// which needs an event loop.
class CubitStorage {
public:
    static constexpr auto kBoxName = "hydrated_box";
    // The file that an older version kept the same state in; imported once.
    static constexpr auto kLegacyFileName = ".hydrated_bloc.json";
    // Storage keys put this between a holder's id parts (timeline id, "-",
    // user id); clearExcept matches kept texts on it.
    static constexpr QChar kKeySeparator = u'-';
    // How long a write waits for the changes that follow it.
    static constexpr std::chrono::milliseconds kWriteDelay {500};

    // Makes the value to store, or nothing to store nothing. Runs on the
    // writer thread, so it reads only what it holds itself.
    using Encoder = std::function<std::optional<QJsonValue>()>;

    // Creates the directory 0700 when missing and starts reading its box on
    // the writer, which imports the legacy file once. Throws StoreFailure when
    // the directory cannot be made; a box that cannot be opened is logged and
    // the storage stays empty. Holders share the storage they were built with, so one that outlives
    // its account keeps writing into that account's (closed) storage only.
    // damaged, when given, hears of the box file when it is found damaged.
    static std::shared_ptr<CubitStorage> build(const QString& directory,
        std::chrono::milliseconds writeDelay = kWriteDelay, DamagedFiles* damaged = nullptr);
    CubitStorage(const CubitStorage&) = delete;
    CubitStorage& operator=(const CubitStorage&) = delete;
    // Closes the storage.
    ~CubitStorage();

    const QString& directory() const { return m_directory; }
    bool isOpen() const { return m_open; }
    // Whether the box has been read, so that read() does not wait.
    bool isLoaded() const { return m_loaded.load(); }
    // Calls then on this thread once the box has been read (at once when it
    // has), unless context is gone by then.
    void whenLoaded(QObject* context, std::function<void()> then);

    // The stored value, one still queued included; undefined when absent or
    // closed. Waits for the writer only before the box is loaded or when the
    // key has a write queued.
    QJsonValue read(const QString& key);
    // Queues the value; does nothing once closed.
    void write(const QString& key, QJsonValue value);
    // Queues an encoding in place of one still queued for the key, so that of
    // the changes within the write delay only the last is encoded and
    // written. A value equal to the stored one is not written again. Does
    // nothing once closed; failures are logged.
    void writeEncoded(const QString& key, Encoder encode);
    // Hands the queue to the writer and waits until it has landed, and with
    // it whatever the writer was handed before (a check).
    void flush();
    // Deletes every key that no text of keep passes (see keeps()), after the
    // writes queued before; the awaiting coroutine resumes once it is done,
    // and the UI thread goes on meanwhile. Throws StoreFailure.
    QCoro::Task<> clearExcept(QStringList keep);
    // Shrinks the box's file to what it holds, the same way. Throws StoreFailure.
    QCoro::Task<> compact();
    // Lands the queue, then closes; later calls do nothing.
    void close();
    // Has the writer check the box file, once it is read, and replace it
    // when it is damaged.
    void checkInBackground();

    // A key is kept by a text when it equals the text or continues it with
    // the key separator: "~idhomeTimeline" keeps "~idhomeTimeline-42" but not
    // "~idhomeTimelineOld-42".
    static bool keeps(const QString& text, const QString& key);

private:
    CubitStorage(QString directory, std::chrono::milliseconds writeDelay, DamagedFiles* damaged);
    QString boxPath() const;
    // Writer thread: opens the box and reads it into memory.
    void load();
    void importLegacyFile(BoxFile& box, QHash<QString, QJsonValue>& values);
    // Writer thread: after damage, stores again what memory holds that the
    // new file lacks.
    void storeAgainWhatIsMissing(const QList<std::pair<QString, QByteArray>>& salvaged);
    // Writer thread: the open box file, or StoreFailure when it did not open.
    BoxFile& file();
    // Writer thread.
    void removeAllExcept(const QStringList& keep);
    // Hands what is queued to the writer without waiting.
    void dispatch();
    // Writer thread: encodes and stores one batch.
    void land(const QList<std::pair<QString, Encoder>>& batch);
    QString m_directory;
    DamagedFiles* m_damaged;
    bool m_open = false;
    std::atomic<bool> m_loaded = false;
    QTimer m_writeTimer;
    // Waiting for the write delay: the newest encoding per key, in the order
    // the keys were first queued.
    QList<std::pair<QString, Encoder>> m_queued;
    // Keys handed to the writer, each with the number of its batch.
    QHash<QString, quint64> m_inFlight;
    quint64 m_dispatchedBatches = 0;
    std::atomic<quint64> m_landedBatches = 0;

    BoxWriter m_writer;
    // Used on the writer thread only.
    std::unique_ptr<BoxFile> m_writeFile;

    // What is stored, as it lands; the writer thread fills it.
    mutable QMutex m_valuesMutex;
    QHash<QString, QJsonValue> m_values;
};

} // namespace tavlo
