/*
 * Each getter looks its key up in the held object and, on a wrong type, calls fail(), which throws
 * a DecodingFailure whose text names the record and the key.
 */
#include "data/boxes/RecordFields.h"

#include "shell/errors/DecodingFailure.h"

#include <cmath>
#include <limits>

namespace tavlo {

// The object is held by reference, so it must outlive this reader.
RecordFields::RecordFields(const QJsonObject& object, const char* record)
    : m_object(object)
    , m_record(record)
{
}

QString RecordFields::string(const char* key) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    if (!value.isString())
        fail(key, "a string");
    return value.toString();
}

std::optional<QString> RecordFields::optionalString(const char* key) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    // An absent key and a JSON null both read as no value.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        fail(key, "a string");
    return value.toString();
}

qint64 RecordFields::integer(const char* key) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    constexpr qint64 notIntegral = std::numeric_limits<qint64>::min();
    // toInteger() returns the fallback for a value that is not a whole number, so any other result
    // is exact.
    if (const qint64 exact = value.toInteger(notIntegral); exact != notIntegral)
        return exact;
    // 2^63 as a double; truncating anything at or beyond it is undefined.
    constexpr double limit = 9223372036854775808.0;
    // The negated comparison also rejects NaN; 12.9 passes and truncates to 12, and -12.9 to -12.
    if (!value.isDouble() || !(std::fabs(value.toDouble()) < limit))
        fail(key, "a number");
    return qint64(std::trunc(value.toDouble()));
}

bool RecordFields::boolean(const char* key, bool fallback) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isBool())
        fail(key, "a boolean");
    return value.toBool();
}

void RecordFields::fail(const char* key, const char* expected) const
{
    throw DecodingFailure(QStringLiteral("%1: \"%2\" must be %3").arg(QLatin1String(m_record), QLatin1String(key),
        QLatin1String(expected)));
}

} // namespace tavlo
