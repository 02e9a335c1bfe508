#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// Reads the fields of a stored record by their JSON keys. A required field
// that is missing or of the wrong type throws DecodingFailure naming the
// record and the key; integers are taken from any number and truncated.
class RecordFields {
public:
    RecordFields(const QJsonObject& object, const char* record);

    QString string(const char* key) const;
    std::optional<QString> optionalString(const char* key) const;
    qint64 integer(const char* key) const;
    bool boolean(const char* key, bool fallback) const;

    [[noreturn]] void fail(const char* key, const char* expected) const;

private:
    const QJsonObject& m_object;
    const char* m_record;
};

} // namespace tavlo
