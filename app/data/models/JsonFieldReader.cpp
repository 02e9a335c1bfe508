/*
 * Implements the strict field reads that the model decoders use. Every typed read goes through
 * checked, which treats missing and null alike and returns the value only when its JSON type
 * matches. On a mismatch it calls fail, which throws DecodingFailure naming the model, the key and
 * the problem. Integer reads then pass the number through truncatedInteger. optionalModel and
 * anyScalarAsText read the object directly, each with looser rules of its own.
 */
#include "data/models/JsonFieldReader.h"

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"

#include <cmath>
#include <limits>

namespace tavlo {

qint64 truncatedInteger(const QJsonValue& number, const char* what)
{
    // Whole numbers keep all 64 bits; only fractional ones go through a double.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    // toInteger returns the default when the number is not a whole number within qint64. INT64_MIN
    // itself also lands here, but the double path below returns the same value for it.
    const qint64 whole = number.toInteger(notWhole);
    if (whole != notWhole)
        return whole;
    // Fractions truncate towards zero: 3.7 gives 3 and -2.5 gives -2.
    const double truncated = std::trunc(number.toDouble());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range check so that NaN, which fails both comparisons, also throws;
    // 1e20 throws as well.
    if (!(truncated >= -limit && truncated < limit))
        throw DecodingFailure(QStringLiteral("%1: number out of range").arg(QLatin1String(what)));
    return static_cast<qint64>(truncated);
}

// Only a reference to object is kept, so the object must outlive the reader.
JsonFieldReader::JsonFieldReader(const QJsonObject& object, const char* modelName)
    : m_object(object)
    , m_modelName(modelName)
{
}

void JsonFieldReader::fail(const char* key, const char* expected) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    // Gives the reason the read failed, as in: Message: "text" is missing, is null, or is not a
    // string.
    const QString problem = value.isUndefined() ? QStringLiteral("is missing")
        : value.isNull()                        ? QStringLiteral("is null")
                                                : QStringLiteral("is not %1").arg(QLatin1String(expected));
    throw DecodingFailure(
        QStringLiteral("%1: \"%2\" %3").arg(QLatin1String(m_modelName), QLatin1String(key), problem));
}

QJsonValue JsonFieldReader::checked(
    const char* key, QJsonValue::Type type, const char* expected, bool required) const
{
    QJsonValue value = m_object.value(QLatin1String(key));
    // Null counts as missing. A required field fails; an optional one reads as Undefined, which
    // each optional reader maps to nullopt.
    if (value.isUndefined() || value.isNull()) {
        if (required)
            fail(key, expected);
        return QJsonValue(QJsonValue::Undefined);
    }
    // No coercion takes place: a number sent as text fails a number read.
    if (value.type() != type)
        fail(key, expected);
    return value;
}

QString JsonFieldReader::requiredString(const char* key) const
{
    return checked(key, QJsonValue::String, "a string", true).toString();
}

std::optional<QString> JsonFieldReader::optionalString(const char* key) const
{
    const QJsonValue value = checked(key, QJsonValue::String, "a string", false);
    return value.isUndefined() ? std::nullopt : std::optional(value.toString());
}

bool JsonFieldReader::requiredBool(const char* key) const
{
    return checked(key, QJsonValue::Bool, "a boolean", true).toBool();
}

std::optional<bool> JsonFieldReader::optionalBool(const char* key) const
{
    const QJsonValue value = checked(key, QJsonValue::Bool, "a boolean", false);
    return value.isUndefined() ? std::nullopt : std::optional(value.toBool());
}

// QJsonValue reports every JSON number, whole or not, as Double, so the type check accepts
// integers here.
qint64 JsonFieldReader::requiredInt(const char* key) const
{
    return truncatedInteger(checked(key, QJsonValue::Double, "a number", true), key);
}

std::optional<qint64> JsonFieldReader::optionalInt(const char* key) const
{
    const QJsonValue value = checked(key, QJsonValue::Double, "a number", false);
    return value.isUndefined() ? std::nullopt : std::optional(truncatedInteger(value, key));
}

double JsonFieldReader::requiredNumber(const char* key) const
{
    return checked(key, QJsonValue::Double, "a number", true).toDouble();
}

std::optional<double> JsonFieldReader::optionalNumber(const char* key) const
{
    const QJsonValue value = checked(key, QJsonValue::Double, "a number", false);
    return value.isUndefined() ? std::nullopt : std::optional(value.toDouble());
}

QJsonObject JsonFieldReader::requiredObject(const char* key) const
{
    return checked(key, QJsonValue::Object, "an object", true).toObject();
}

std::optional<QJsonObject> JsonFieldReader::optionalObject(const char* key) const
{
    const QJsonValue value = checked(key, QJsonValue::Object, "an object", false);
    return value.isUndefined() ? std::nullopt : std::optional(value.toObject());
}

// Skips checked. Anything but an object reads as absent, and only a value that is present and not
// null gets a warning.
std::optional<QJsonObject> JsonFieldReader::optionalModel(const char* key) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    if (value.isObject())
        return value.toObject();
    if (!value.isUndefined() && !value.isNull())
        logger().warning(QStringLiteral("%1: \"%2\" is not an object; read as absent")
                             .arg(QLatin1String(m_modelName), QLatin1String(key)));
    return std::nullopt;
}

QJsonArray JsonFieldReader::requiredArray(const char* key) const
{
    return checked(key, QJsonValue::Array, "an array", true).toArray();
}

std::optional<QString> JsonFieldReader::anyScalarAsText(const char* key) const
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
        const qint64 whole = value.toInteger(notWhole);
        // Whole numbers print exactly, so 42 becomes "42". Others use 17 significant digits, so
        // the text reads back as the same double: 0.1 becomes "0.10000000000000001".
        return whole != notWhole ? QString::number(whole) : QString::number(value.toDouble(), 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    // Arrays and objects throw; fail never returns, so no value is needed after it.
    default:
        fail(key, "a string or number");
    }
}

} // namespace tavlo
