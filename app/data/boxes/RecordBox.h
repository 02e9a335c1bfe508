#pragma once

#include "core/errors/DecodingFailure.h"
#include "data/boxes/JsonText.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/SqliteDatabase.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// A box of records of one kind in its own SQLite file: one row per record,
// its fields as JSON keyed by field name, under the record's key(), in
// insertion order. Record provides key(), toJson() and fromJson().
template<typename Record> class RecordBox {
public:
    // Called for each stored row that does not decode as a Record.
    using DecodeFailureHandler = std::function<void(const QString& key, const DecodingFailure&)>;

    RecordBox(const QString& path, DecodeFailureHandler onDecodeFailure)
        : m_database(std::make_unique<SqliteDatabase>(path, KeyedJsonTable::readThrough))
        , m_table(*m_database)
        , m_onDecodeFailure(std::move(onDecodeFailure))
    {
    }

    // Every record that decodes, in insertion order. A row that does not
    // decode is reported and left on disk untouched.
    QList<Record> values() const
    {
        QList<Record> result;
        for (const auto& [key, json] : m_table.rows()) {
            try {
                result.append(decode(json));
            } catch (const DecodingFailure& failure) {
                m_onDecodeFailure(key, failure);
            }
        }
        return result;
    }

    // Throws DecodingFailure when the stored row does not decode.
    std::optional<Record> get(const QString& key) const
    {
        const std::optional<QByteArray> json = m_table.value(key);
        if (!json)
            return std::nullopt;
        return decode(*json);
    }

    bool contains(const QString& key) const { return m_table.value(key).has_value(); }
    QStringList keys() const { return m_table.keys(); }
    qsizetype count() const { return m_table.count(); }

    // A record with the key of a stored one replaces it in its place.
    void put(const Record& record) { m_table.put(record.key(), encode(record)); }
    void putAll(const QList<Record>& records)
    {
        QList<KeyedJsonTable::Row> rows;
        rows.reserve(records.size());
        for (const Record& record : records)
            rows.append({record.key(), encode(record)});
        m_table.putAll(rows);
    }
    void remove(const QString& key) { m_table.remove({key}); }
    void removeAll(const QStringList& keys) { m_table.remove(keys); }
    void clear() { m_table.clear(); }

private:
    static QByteArray encode(const Record& record) { return record.toJson().toJsonText(); }
    static Record decode(const QByteArray& json)
    {
        const QJsonValue value = JsonText::decode(json);
        if (!value.isObject())
            throw DecodingFailure(QStringLiteral("a stored record is not a JSON object"));
        return Record::fromJson(value.toObject());
    }

    std::unique_ptr<SqliteDatabase> m_database;
    KeyedJsonTable m_table;
    DecodeFailureHandler m_onDecodeFailure;
};

} // namespace tavlo
