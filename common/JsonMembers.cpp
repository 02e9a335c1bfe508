/*
 * Implements the strict optional-member readers on one template. The template treats an absent or
 * null member as success without touching out, rejects a present value of the wrong type, and
 * otherwise stores its conversion.
 */
#include "common/JsonMembers.h"

#include <QJsonValue>

namespace tavlo::jsonMembers {

namespace {

template<typename T, typename Check, typename Convert>
bool read(const QJsonObject& object, const char* key, std::optional<T>& out, Check check, Convert convert)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // out keeps whatever it held, so a default set by the caller survives an absent or null key.
    if (value.isUndefined() || value.isNull())
        return true;
    // A wrong type fails with out untouched: "5" read by readNumber returns false rather than
    // converting.
    if (!check(value))
        return false;
    out = convert(value);
    return true;
}

} // namespace

bool readString(const QJsonObject& object, const char* key, std::optional<QString>& out)
{
    return read(
        object, key, out, [](const QJsonValue& v) { return v.isString(); },
        [](const QJsonValue& v) { return v.toString(); });
}

bool readNumber(const QJsonObject& object, const char* key, std::optional<double>& out)
{
    return read(
        object, key, out, [](const QJsonValue& v) { return v.isDouble(); },
        [](const QJsonValue& v) { return v.toDouble(); });
}

bool readObject(const QJsonObject& object, const char* key, std::optional<QJsonObject>& out)
{
    return read(
        object, key, out, [](const QJsonValue& v) { return v.isObject(); },
        [](const QJsonValue& v) { return v.toObject(); });
}

} // namespace tavlo::jsonMembers
