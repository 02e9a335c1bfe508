#pragma once

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/BoxFile.h"
#include "data/boxes/BoxWriter.h"
#include "data/boxes/JsonText.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// A box of records of one kind in its own SQLite file: one row per record,
// its fields as JSON keyed by field name, under the record's key(), in
// insertion order. Record provides key(), toJson() and fromJson().
//
// The UI thread never waits for the disk: the file is read once into memory
// on the writer's thread, reads come from memory, and each change is applied
// to memory at once and handed to the writer, which stores the changes in the
// order they were made. A file found damaged is replaced by what could still
// be read of it (BoxFile), and what memory holds that it lacks is stored
// again. Once a change could not be stored otherwise, memory no longer
// matches the file: the failure is logged, the changes after it are not
// stored, and every later read and change throws it. Methods run on the
// thread that built the box.
template<typename Record> class RecordBox {
public:
    // Called for each stored row that does not decode as a Record.
    using DecodeFailureHandler = std::function<void(const QString& key, const DecodingFailure&)>;

    // Reads the file on the writer and waits for it. damaged, when given,
    // hears of the file when it is found damaged. Throws StoreFailure.
    RecordBox(const QString& path, BoxWriter& writer, DecodeFailureHandler onDecodeFailure,
        DamagedFiles* damaged = nullptr)
        : m_writer(writer)
        , m_onDecodeFailure(std::move(onDecodeFailure))
    {
        QList<BoxFile::Row> rows;
        m_writer.run([this, &path, damaged, &rows] {
            m_file = std::make_unique<BoxFile>(path, damaged,
                BoxFile::onThreadOf(m_context,
                    [this](const QList<BoxFile::Row>& salvaged) { storeAgainWhatIsMissing(salvaged); }),
                rows);
        });
        for (auto& [key, json] : rows)
            append(key, std::move(json));
    }
    RecordBox(const RecordBox&) = delete;
    RecordBox& operator=(const RecordBox&) = delete;
    // Waits for the changes handed over before, then closes the file.
    ~RecordBox()
    {
        m_writer.run([this] { m_file.reset(); });
    }

    // Every record that decodes, in insertion order. A row that does not
    // decode is reported and left on disk untouched.
    QList<Record> values() const
    {
        throwIfWriteFailed();
        QList<Record> result;
        result.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            if (entry.record) {
                result.append(*entry.record);
                continue;
            }
            try {
                decode(entry.json);
            } catch (const DecodingFailure& failure) {
                m_onDecodeFailure(entry.key, failure);
            }
        }
        return result;
    }

    // Throws DecodingFailure when the stored row does not decode.
    std::optional<Record> get(const QString& key) const
    {
        throwIfWriteFailed();
        const auto position = m_positions.constFind(key);
        if (position == m_positions.cend())
            return std::nullopt;
        const Entry& entry = m_entries.at(*position);
        return entry.record ? *entry.record : decode(entry.json);
    }

    bool contains(const QString& key) const
    {
        throwIfWriteFailed();
        return m_positions.contains(key);
    }
    QStringList keys() const
    {
        throwIfWriteFailed();
        QStringList result;
        result.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            result.append(entry.key);
        return result;
    }
    qsizetype count() const
    {
        throwIfWriteFailed();
        return m_entries.size();
    }

    // A record with the key of a stored one replaces it in its place.
    void put(const Record& record)
    {
        throwIfWriteFailed();
        const QString key = record.key();
        const QByteArray json = encode(record);
        store(key, json, record);
        write([key, json](BoxFile& file) { file.put(key, json); });
    }
    // Stored in one transaction: either every record lands or none.
    void putAll(const QList<Record>& records)
    {
        throwIfWriteFailed();
        QList<BoxFile::Row> rows;
        rows.reserve(records.size());
        for (const Record& record : records) {
            rows.append({record.key(), encode(record)});
            store(rows.constLast().first, rows.constLast().second, record);
        }
        write([rows](BoxFile& file) { file.putAll(rows); });
    }
    void remove(const QString& key) { removeAll({key}); }
    void removeAll(const QStringList& keys)
    {
        throwIfWriteFailed();
        const QSet<QString> doomed(keys.cbegin(), keys.cend());
        m_entries.removeIf([&doomed](const Entry& entry) { return doomed.contains(entry.key); });
        reindex();
        write([keys](BoxFile& file) { file.remove(keys); });
    }
    void clear()
    {
        throwIfWriteFailed();
        m_entries.clear();
        m_positions.clear();
        write([](BoxFile& file) { file.clear(); });
    }

    // Waits until every change handed over so far has been stored.
    void flush() { m_writer.run([] {}); }

    // Has the writer run SQLite's quick check on the file, after the changes
    // handed over before, and replace it when it is damaged.
    void checkInBackground()
    {
        m_writer.post([this] {
            if (!m_writeFailed.load())
                m_file->check();
        });
    }

private:
    struct Entry {
        QString key;
        QByteArray json;
        // None when the row does not decode.
        std::optional<Record> record;
    };

    static QByteArray encode(const Record& record) { return record.toJson().toJsonText(); }
    static Record decode(const QByteArray& json)
    {
        const QJsonValue value = JsonText::decode(json);
        if (!value.isObject())
            throw DecodingFailure(QStringLiteral("a stored record is not a JSON object"));
        return Record::fromJson(value.toObject());
    }

    void append(const QString& key, QByteArray json)
    {
        std::optional<Record> record;
        try {
            record = decode(json);
        } catch (const DecodingFailure&) {
            // Reported by values() and thrown again by get(), as each reads it.
        }
        m_positions.insert(key, m_entries.size());
        m_entries.append({key, std::move(json), std::move(record)});
    }

    void store(const QString& key, const QByteArray& json, const Record& record)
    {
        const auto position = m_positions.constFind(key);
        if (position == m_positions.cend()) {
            m_positions.insert(key, m_entries.size());
            m_entries.append({key, json, record});
        } else {
            m_entries[*position] = {key, json, record};
        }
    }

    void reindex()
    {
        m_positions.clear();
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_positions.insert(m_entries.at(i).key, i);
    }

    // Memory holds every change, the file only what could be read of it
    // after damage; what is missing is stored again, after the changes
    // already handed over, which memory holds too.
    void storeAgainWhatIsMissing(const QList<BoxFile::Row>& salvaged)
    {
        QList<BoxFile::Row> held;
        held.reserve(m_entries.size());
        for (const Entry& entry : std::as_const(m_entries))
            held.append({entry.key, entry.json});
        const QList<BoxFile::Row> missing = BoxFile::missingFrom(salvaged, held);
        if (!missing.isEmpty())
            write([missing](BoxFile& file) { file.putAll(missing); });
    }

    void write(std::function<void(BoxFile&)> change)
    {
        m_writer.post([this, change = std::move(change)] {
            if (m_writeFailed.load())
                return;
            try {
                change(*m_file);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                {
                    const QMutexLocker lock(&m_failureMutex);
                    m_writeFailure = failure;
                }
                m_writeFailed.store(true);
                logger().error(QStringLiteral("Could not store a change of %1").arg(m_file->path()), failure);
            }
        });
    }

    void throwIfWriteFailed() const
    {
        if (!m_writeFailed.load())
            return;
        const QMutexLocker lock(&m_failureMutex);
        std::rethrow_exception(m_writeFailure);
    }

    BoxWriter& m_writer;
    // Used on the writer's thread only.
    std::unique_ptr<BoxFile> m_file;
    // Of the box's thread: the writer hands work back to it.
    QObject m_context;
    DecodeFailureHandler m_onDecodeFailure;
    // Set by the writer only, after m_writeFailure.
    std::atomic<bool> m_writeFailed = false;
    mutable QMutex m_failureMutex;
    // The first change the writer could not store.
    std::exception_ptr m_writeFailure;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_positions;
};

} // namespace tavlo
