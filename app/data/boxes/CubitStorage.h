#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavlo {

class KeyedJsonTable;
class SqliteDatabase;

// The persisted state of the state holders of one storage directory (an
// account's folder, or application support for the process-wide holders):
// the box "hydrated_box", keyed by the holders' storage keys, each value the
// JSON the holder produced. Reads come from memory; writes go through to disk.
//
// Everything runs on the UI thread, so the operations of all storages are
// already serialised one after the other, as the state holders rely on.
class CubitStorage {
public:
    static constexpr auto kBoxName = "hydrated_box";
    // The file that an older version kept the same state in; imported once.
    static constexpr auto kLegacyFileName = ".hydrated_bloc.json";
    // Storage keys put this between a holder's id parts (timeline id, "-",
    // user id); clearExcept matches kept texts on it.
    static constexpr QChar kKeySeparator = u'-';

    // Opens (creating 0700 when missing) the directory's box and imports the
    // legacy file once. Throws StoreFailure when the box cannot be opened.
    // Holders share the storage they were built with, so one that outlives
    // its account keeps writing into that account's (closed) storage only.
    static std::shared_ptr<CubitStorage> build(const QString& directory);
    ~CubitStorage();

    const QString& directory() const { return m_directory; }
    bool isOpen() const;

    // The stored value, or an undefined value when absent or closed.
    QJsonValue read(const QString& key) const;
    // Does nothing once closed. Throws StoreFailure when the write fails.
    void write(const QString& key, const QJsonValue& value);
    // Deletes every key that no text of keep passes (see keeps()).
    void clearExcept(const QStringList& keep);
    void compact();
    void close();

    // A key is kept by a text when it equals the text or continues it with
    // the key separator: "~idhomeTimeline" keeps "~idhomeTimeline-42" but not
    // "~idhomeTimelineOld-42".
    static bool keeps(const QString& text, const QString& key);

private:
    explicit CubitStorage(QString directory);
    void importLegacyFile();

    QString m_directory;
    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<KeyedJsonTable> m_table;
    QHash<QString, QJsonValue> m_values;
};

} // namespace tavlo
