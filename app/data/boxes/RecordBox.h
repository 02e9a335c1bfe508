#pragma once

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/BoxWriter.h"
#include "data/boxes/JsonText.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/SqliteDatabase.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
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
// order they were made. Once a change could not be stored, memory no longer
// matches the file: the failure is logged, the changes after it are not
// stored, and every later read and change throws it. Methods run on the
// thread that built the box.
template<typename Record> class RecordBox {
public:
    // Called for each stored row that does not decode as a Record.
    using DecodeFailureHandler = std::function<void(const QString& key, const DecodingFailure&)>;

    // Reads the file on the writer and waits for it. Throws StoreFailure.
    RecordBox(const QString& path, BoxWriter& writer, DecodeFailureHandler onDecodeFailure)
        : m_writer(writer)
        , m_onDecodeFailure(std::move(onDecodeFailure))
    {
        QList<KeyedJsonTable::Row> rows;
        m_writer.run([this, &path, &rows] {
            m_database = std::make_unique<SqliteDatabase>(path, KeyedJsonTable::readThroughInto(rows));
            m_table = std::make_unique<KeyedJsonTable>(*m_database);
        });
        for (auto& [key, json] : rows)
            append(key, std::move(json));
    }
    RecordBox(const RecordBox&) = delete;
    RecordBox& operator=(const RecordBox&) = delete;
    // Waits for the changes handed over before, then closes the file.
    ~RecordBox()
    {
        m_writer.run([this] {
            m_table.reset();
            m_database.reset();
        });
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
        write([key, json](KeyedJsonTable& table) { table.put(key, json); });
    }
    // Stored in one transaction: either every record lands or none.
    void putAll(const QList<Record>& records)
    {
        throwIfWriteFailed();
        QList<KeyedJsonTable::Row> rows;
        rows.reserve(records.size());
        for (const Record& record : records) {
            rows.append({record.key(), encode(record)});
            store(rows.constLast().first, rows.constLast().second, record);
        }
        write([rows](KeyedJsonTable& table) { table.putAll(rows); });
    }
    void remove(const QString& key) { removeAll({key}); }
    void removeAll(const QStringList& keys)
    {
        throwIfWriteFailed();
        const QSet<QString> doomed(keys.cbegin(), keys.cend());
        m_entries.removeIf([&doomed](const Entry& entry) { return doomed.contains(entry.key); });
        reindex();
        write([keys](KeyedJsonTable& table) { table.remove(keys); });
    }
    void clear()
    {
        throwIfWriteFailed();
        m_entries.clear();
        m_positions.clear();
        write([](KeyedJsonTable& table) { table.clear(); });
    }

    // Waits until every change handed over so far has been stored.
    void flush() { m_writer.run([] {}); }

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

    void write(std::function<void(KeyedJsonTable&)> change)
    {
        m_writer.post([this, change = std::move(change)] {
            if (m_writeFailed.load())
                return;
            try {
                change(*m_table);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                {
                    const QMutexLocker lock(&m_failureMutex);
                    m_writeFailure = failure;
                }
                m_writeFailed.store(true);
                logger().error(
                    QStringLiteral("Could not store a change of %1").arg(m_database->path()), failure);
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
    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<KeyedJsonTable> m_table;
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
