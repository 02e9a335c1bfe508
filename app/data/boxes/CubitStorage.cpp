/*
 * Keeps one JSON value per key in memory and persists the values in one BoxFile on the storage's
 * own writer thread. write queues an encoder per key and starts a single-shot timer. dispatch
 * hands the queue to the writer as a numbered batch, and land encodes each value, skips unchanged
 * ones, stores the rest and updates m_values under m_valuesMutex. read answers from m_values,
 * flushing first when its key is queued or sits in a batch not yet landed. close lands everything,
 * drops the file on the writer and stops the thread.
 */
#include "data/boxes/CubitStorage.h"

#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/BoxFile.h"
#include "data/boxes/JsonText.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/store/AppDirectories.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>

#include <algorithm>

namespace tavlo {

CubitStorage::CubitStorage(QString directory, std::chrono::milliseconds writeDelay, DamagedFiles* damaged)
    : m_directory(std::move(directory))
    , m_damaged(damaged)
    , m_writer(QStringLiteral("hydrated_box writer"))
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelay);
    QObject::connect(&m_writeTimer, &QTimer::timeout, [this] { dispatch(); });
}

CubitStorage::~CubitStorage()
{
    close();
    m_writer.stop();
}

std::shared_ptr<CubitStorage> CubitStorage::build(
    const QString& directory, std::chrono::milliseconds writeDelay, DamagedFiles* damaged)
{
    AppDirectories::ensurePrivate(directory);
    std::shared_ptr<CubitStorage> storage(new CubitStorage(directory, writeDelay, damaged));
    // Posted before build returns, so load is the first work the writer runs, and every later
    // write, read wait or check queues behind it.
    storage->m_writer.post([writer = storage.get()] { writer->load(); });
    storage->m_open = true;
    return storage;
}

QString CubitStorage::boxPath() const
{
    return m_directory + '/' + QLatin1String(kBoxName) + QLatin1String(SqliteDatabase::kFileExtension);
}

void CubitStorage::load()
{
    try {
        QList<BoxFile::Row> rows;
        // The Recovered callback calls storeAgainWhatIsMissing directly, on the writer thread
        // where the damage was found.
        m_writeFile = std::make_unique<BoxFile>(
            boxPath(), m_damaged,
            [this](const QList<BoxFile::Row>& salvaged) { storeAgainWhatIsMissing(salvaged); }, rows);
        QHash<QString, QJsonValue> values;
        for (const auto& [key, json] : std::as_const(rows)) {
            try {
                values.insert(key, JsonText::decode(json));
            } catch (const DecodingFailure&) {
                // The row stays on disk untouched; the holder starts from its
                // initial state and overwrites it with its next write.
                logger().error(QStringLiteral("hydrated_box: the value of %1 does not decode").arg(key),
                    std::current_exception());
            }
        }
        // Everything, the import included, is in values before m_values is replaced and m_loaded
        // is set, so a reader that waited for the load sees all of it.
        importLegacyFile(*m_writeFile, values);
        const QMutexLocker lock(&m_valuesMutex);
        m_values = std::move(values);
    } catch (...) {
        // With no file, later writes throw StoreFailure in file() and land logs them. m_loaded is
        // still set below, so readers do not wait forever.
        m_writeFile.reset();
        logger().error(QStringLiteral("Could not open the state storage in %1").arg(m_directory),
            std::current_exception());
    }
    m_loaded.store(true);
}

BoxFile& CubitStorage::file()
{
    if (!m_writeFile)
        throw StoreFailure(QStringLiteral("the state storage in %1 is not open").arg(m_directory));
    return *m_writeFile;
}

void CubitStorage::storeAgainWhatIsMissing(const QList<BoxFile::Row>& salvaged)
{
    QList<BoxFile::Row> held;
    {
        // The lock covers only the copy of memory; putAll runs after it is released.
        const QMutexLocker lock(&m_valuesMutex);
        held.reserve(m_values.size());
        for (auto value = m_values.cbegin(); value != m_values.cend(); ++value)
            held.append({value.key(), JsonText::encode(value.value())});
    }
    file().putAll(BoxFile::missingFrom(salvaged, held));
}

void CubitStorage::whenLoaded(QObject* context, std::function<void()> then)
{
    if (m_loaded.load()) {
        then();
        return;
    }
    // Queued behind the load on the writer, then handed back to this thread
    // through an object of it.
    m_writer.post([this, context = QPointer<QObject>(context), then = std::move(then)]() mutable {
        QMetaObject::invokeMethod(
            &m_writeTimer,
            [context, then = std::move(then)] {
                if (context)
                    then();
            },
            Qt::QueuedConnection);
    });
}

QJsonValue CubitStorage::read(const QString& key)
{
    if (!m_open)
        return QJsonValue::Undefined;
    // The load was queued first, so an empty run waits exactly until it has finished.
    if (!m_loaded.load())
        m_writer.run([] {});
    const bool queued = std::any_of(
        m_queued.cbegin(), m_queued.cend(), [&key](const auto& entry) { return entry.first == key; });
    const auto inFlight = m_inFlight.constFind(key);
    // Example: with batches 1 to 3 dispatched and 2 landed, a key of batch 3 forces a flush, while
    // a key of batch 2 is already in m_values.
    if (queued || (inFlight != m_inFlight.cend() && *inFlight > m_landedBatches.load()))
        flush();
    const QMutexLocker lock(&m_valuesMutex);
    return m_values.value(key, QJsonValue::Undefined);
}

void CubitStorage::write(const QString& key, QJsonValue value)
{
    writeEncoded(key, [value = std::move(value)] { return std::optional(value); });
}

void CubitStorage::writeEncoded(const QString& key, Encoder encode)
{
    if (!m_open)
        return;
    const auto queued = std::find_if(
        m_queued.begin(), m_queued.end(), [&key](const auto& entry) { return entry.first == key; });
    // Replacing in place keeps the key where it was first queued: writes a, b, a leave [a with its
    // newest encoder, b].
    if (queued != m_queued.end())
        queued->second = std::move(encode);
    else
        m_queued.append({key, std::move(encode)});
    // Only the first write after a dispatch starts the timer, so further writes do not push the
    // delay back.
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

void CubitStorage::flush()
{
    if (!m_open)
        return;
    dispatch();
    m_writer.run([] {});
    // Once run returns, every dispatched batch has landed, so no key is in flight any more.
    m_inFlight.clear();
}

void CubitStorage::dispatch()
{
    m_writeTimer.stop();
    if (m_queued.isEmpty())
        return;
    // Batch numbers start at 1, so an m_landedBatches of 0 means that none has landed.
    const quint64 batchNumber = ++m_dispatchedBatches;
    for (const auto& entry : std::as_const(m_queued))
        m_inFlight.insert(entry.first, batchNumber);
    // std::exchange empties m_queued in the same step, so writes after this one start a new batch.
    m_writer.post([this, batch = std::exchange(m_queued, {}), batchNumber] {
        land(batch);
        // Stored only after the whole batch, so read treats a key of it as landed only once its
        // value is in m_values.
        m_landedBatches.store(batchNumber);
    });
}

void CubitStorage::land(const QList<std::pair<QString, Encoder>>& batch)
{
    for (const auto& [key, encode] : batch) {
        try {
            const std::optional<QJsonValue> value = encode();
            if (!value)
                continue;
            {
                const QMutexLocker lock(&m_valuesMutex);
                // A value equal to the one in memory is not written. The lock is released before
                // the disk write.
                if (m_values.value(key, QJsonValue::Undefined) == *value)
                    continue;
            }
            // Memory takes the value only after the file did, so a failed put leaves the old value
            // readable.
            file().put(key, JsonText::encode(*value));
            const QMutexLocker lock(&m_valuesMutex);
            m_values.insert(key, *value);
        } catch (...) {
            logger().warning(
                QStringLiteral("Could not store the state of %1").arg(key), std::current_exception());
        }
    }
}

QCoro::Task<> CubitStorage::clearExcept(QStringList keep)
{
    if (!m_open)
        co_return;
    // Queued writes are handed over before the removal, so they land first; those not kept are
    // then removed.
    dispatch();
    // Named: g++ 12 destroys a lambda written inside a co_await expression twice.
    std::function<void()> work = [this, keep = std::move(keep)] { removeAllExcept(keep); };
    co_await m_writer.runLater(std::move(work));
}

void CubitStorage::removeAllExcept(const QStringList& keep)
{
    QStringList doomed;
    // The keys come from the file rather than from memory, so rows that did not decode at load are
    // also removed when not kept.
    for (const QString& key : file().keys()) {
        const bool kept
            = std::any_of(keep.begin(), keep.end(), [&](const QString& text) { return keeps(text, key); });
        if (!kept)
            doomed.append(key);
    }
    // When the box did not open, file() throws StoreFailure, and runLater rethrows it to the
    // caller of clearExcept.
    file().remove(doomed);
    const QMutexLocker lock(&m_valuesMutex);
    for (const QString& key : std::as_const(doomed))
        m_values.remove(key);
}

QCoro::Task<> CubitStorage::compact()
{
    if (!m_open)
        co_return;
    // Writes queued before are handed over first, so they are in the file before it is compacted.
    dispatch();
    std::function<void()> work = [this] { file().compact(); };
    co_await m_writer.runLater(std::move(work));
}

void CubitStorage::close()
{
    if (!m_open)
        return;
    flush();
    // The file is dropped on the writer, the only thread that used it. m_open is cleared
    // afterwards, and from then on every public call returns early.
    m_writer.run([this] { m_writeFile.reset(); });
    m_open = false;
    m_writer.stop();
    const QMutexLocker lock(&m_valuesMutex);
    m_values.clear();
}

void CubitStorage::checkInBackground()
{
    if (!m_open)
        return;
    m_writer.post([this] {
        // The null check covers a box that failed to open.
        if (m_writeFile)
            m_writeFile->check();
    });
}

bool CubitStorage::keeps(const QString& text, const QString& key)
{
    // Text "a" keeps key "a-1": it is longer, starts with "a", and has '-' at index 1. Key "ab-1"
    // has 'b' there, so it is not kept.
    return key == text
        || (key.size() > text.size() && key.startsWith(text) && key.at(text.size()) == kKeySeparator);
}

void CubitStorage::importLegacyFile(BoxFile& box, QHash<QString, QJsonValue>& values)
{
    const QString path = m_directory + '/' + QLatin1String(kLegacyFileName);
    QFile file(path);
    if (!file.exists())
        return;
    bool complete = file.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    // An unreadable or non-object file gives an empty object below, so nothing is imported and the
    // file is set aside.
    complete = complete && error.error == QJsonParseError::NoError && document.isObject();
    if (!complete)
        logger().error(QStringLiteral("%1 in %2 is not a JSON object: %3")
                           .arg(QLatin1String(kLegacyFileName), m_directory, error.errorString()));

    QList<BoxFile::Row> rows;
    const QJsonObject entries = document.object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        try {
            if (!it.value().isString())
                throw DecodingFailure(QStringLiteral("not a JSON text"));
            // Each legacy value is JSON text held in a JSON string. Decoding and encoding it again
            // checks it and stores it in the box's form.
            rows.append({it.key(), JsonText::encode(JsonText::decode(it.value().toString().toUtf8()))});
        } catch (const DecodingFailure&) {
            complete = false;
            logger().error(QStringLiteral("%1: the value of %2 does not decode")
                               .arg(QLatin1String(kLegacyFileName), it.key()),
                std::current_exception());
        }
    }
    // Imported rows overwrite box rows and memory values of the same key.
    box.putAll(rows);
    for (const auto& [key, json] : rows)
        values.insert(key, JsonText::decode(json));

    // A file that did not import whole is set aside rather than deleted, so
    // nothing of it is lost and it is not imported again.
    if (complete)
        file.remove();
    else {
        const QString setAside = path + QStringLiteral(".invalid");
        // An older set-aside file is removed first, because QFile::rename does not overwrite an
        // existing file.
        QFile::remove(setAside);
        file.rename(setAside);
    }
}

} // namespace tavlo
