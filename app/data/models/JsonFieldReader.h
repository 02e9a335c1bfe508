#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tavlo {

// Strict reading of one JSON object's fields for the model decoders. A
// required field that is missing, or any field of the wrong type, throws
// DecodingFailure naming the model and the key; an optional field that is
// missing or null reads as absent.
class JsonFieldReader {
public:
    JsonFieldReader(const QJsonObject& object, const char* modelName);

    QString requiredString(const char* key) const;
    std::optional<QString> optionalString(const char* key) const;
    bool requiredBool(const char* key) const;
    std::optional<bool> optionalBool(const char* key) const;
    // Any JSON number, truncated towards zero.
    qint64 requiredInt(const char* key) const;
    std::optional<qint64> optionalInt(const char* key) const;
    double requiredNumber(const char* key) const;
    std::optional<double> optionalNumber(const char* key) const;
    QJsonObject requiredObject(const char* key) const;
    std::optional<QJsonObject> optionalObject(const char* key) const;
    // An optional nested model: a value that is no object (the service
    // sends [] or false for none at times) reads as absent, with a warning,
    // instead of failing the whole model.
    std::optional<QJsonObject> optionalModel(const char* key) const;
    QJsonArray requiredArray(const char* key) const;
    // Any scalar as text: strings as they are, numbers in decimal, true and
    // false; absent when missing or null.
    std::optional<QString> anyScalarAsText(const char* key) const;

private:
    // The value when it has the type; an absent optional field reads as Undefined.
    QJsonValue checked(const char* key, QJsonValue::Type type, const char* expected, bool required) const;
    [[noreturn]] void fail(const char* key, const char* expected) const;

    const QJsonObject& m_object;
    const char* m_modelName;
};

// Truncates a JSON number to an integer; throws DecodingFailure when it lies
// outside the 64-bit range.
qint64 truncatedInteger(const QJsonValue& number, const char* what);

} // namespace tavlo
