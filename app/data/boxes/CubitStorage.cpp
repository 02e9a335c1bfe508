#include "data/boxes/CubitStorage.h"

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/JsonText.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/store/AppDirectories.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace tavlo {

CubitStorage::CubitStorage(QString directory)
    : m_directory(std::move(directory))
{
}

CubitStorage::~CubitStorage() = default;

std::shared_ptr<CubitStorage> CubitStorage::build(const QString& directory)
{
    AppDirectories::ensurePrivate(directory);
    std::shared_ptr<CubitStorage> storage(new CubitStorage(directory));
    storage->m_database = std::make_unique<SqliteDatabase>(
        directory + '/' + QLatin1String(kBoxName) + QLatin1String(SqliteDatabase::kFileExtension),
        KeyedJsonTable::readThrough);
    storage->m_table = std::make_unique<KeyedJsonTable>(*storage->m_database);
    for (const auto& [key, json] : storage->m_table->rows()) {
        try {
            storage->m_values.insert(key, JsonText::decode(json));
        } catch (const DecodingFailure&) {
            // The row stays on disk untouched; the holder starts from its
            // initial state and overwrites it with its next write.
            logger().error(QStringLiteral("hydrated_box: the value of %1 does not decode").arg(key),
                std::current_exception());
        }
    }
    storage->importLegacyFile();
    return storage;
}

bool CubitStorage::isOpen() const
{
    return m_table != nullptr;
}

QJsonValue CubitStorage::read(const QString& key) const
{
    return m_values.value(key, QJsonValue(QJsonValue::Undefined));
}

void CubitStorage::write(const QString& key, const QJsonValue& value)
{
    if (!isOpen())
        return;
    m_table->put(key, JsonText::encode(value));
    m_values.insert(key, value);
}

void CubitStorage::clearExcept(const QStringList& keep)
{
    if (!isOpen())
        return;
    QStringList doomed;
    for (const QString& key : m_table->keys()) {
        const bool kept
            = std::any_of(keep.begin(), keep.end(), [&](const QString& text) { return keeps(text, key); });
        if (!kept)
            doomed.append(key);
    }
    m_table->remove(doomed);
    for (const QString& key : doomed)
        m_values.remove(key);
}

void CubitStorage::compact()
{
    if (isOpen())
        m_database->compact();
}

void CubitStorage::close()
{
    m_table.reset();
    m_database.reset();
    m_values.clear();
}

bool CubitStorage::keeps(const QString& text, const QString& key)
{
    return key == text
        || (key.size() > text.size() && key.startsWith(text) && key.at(text.size()) == kKeySeparator);
}

void CubitStorage::importLegacyFile()
{
    const QString path = m_directory + '/' + QLatin1String(kLegacyFileName);
    QFile file(path);
    if (!file.exists())
        return;
    bool complete = file.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    complete = complete && error.error == QJsonParseError::NoError && document.isObject();
    if (!complete)
        logger().error(QStringLiteral("%1 in %2 is not a JSON object: %3")
                           .arg(QLatin1String(kLegacyFileName), m_directory, error.errorString()));

    QList<KeyedJsonTable::Row> rows;
    const QJsonObject entries = document.object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        try {
            if (!it.value().isString())
                throw DecodingFailure(QStringLiteral("not a JSON text"));
            rows.append({it.key(), JsonText::encode(JsonText::decode(it.value().toString().toUtf8()))});
        } catch (const DecodingFailure&) {
            complete = false;
            logger().error(QStringLiteral("%1: the value of %2 does not decode")
                               .arg(QLatin1String(kLegacyFileName), it.key()),
                std::current_exception());
        }
    }
    m_table->putAll(rows);
    for (const auto& [key, json] : rows)
        m_values.insert(key, JsonText::decode(json));

    // A file that did not import whole is set aside rather than deleted, so
    // nothing of it is lost and it is not imported again.
    if (complete)
        file.remove();
    else {
        const QString setAside = path + QStringLiteral(".invalid");
        QFile::remove(setAside);
        file.rename(setAside);
    }
}

} // namespace tavlo
