/*
 * Builds JSON values whose objects keep insertion order and writes them as compact text by hand,
 * reusing Qt's writer only for scalars and keys. An OrderedJsonValue holds either a plain
 * QJsonValue or a shared, immutable object or array. Copying a value therefore shares nested
 * content instead of duplicating it. toJsonValue converts back to Qt types, where key order is
 * lost, while writeTo recurses through objects and arrays to keep it.
 */
#include "common/OrderedJsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavlo {

namespace {

// Qt's own writer escapes strings and formats numbers; wrap the scalar in an
// array and strip the brackets to reuse it.
QByteArray compactScalar(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    // Compact output of [x] is the bracket, x's text, then the closing bracket, so dropping the
    // first and last byte leaves x: the string a"b wraps as ["a\"b"] and yields "a\"b".
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

OrderedJsonValue::OrderedJsonValue(QJsonValue value)
    : m_plain(std::move(value))
{
}

OrderedJsonValue::OrderedJsonValue(const QString& text)
    : m_plain(text)
{
}

OrderedJsonValue::OrderedJsonValue(const char* text)
    : m_plain(QString::fromUtf8(text))
{
}

OrderedJsonValue::OrderedJsonValue(bool flag)
    : m_plain(flag)
{
}

OrderedJsonValue::OrderedJsonValue(int number)
    : m_plain(number)
{
}

OrderedJsonValue::OrderedJsonValue(qint64 number)
    : m_plain(number)
{
}

OrderedJsonValue::OrderedJsonValue(double number)
    : m_plain(number)
{
}

OrderedJsonValue::OrderedJsonValue(OrderedJsonObject object)
    : m_object(std::make_shared<const OrderedJsonObject>(std::move(object)))
{
}

OrderedJsonValue::OrderedJsonValue(std::vector<OrderedJsonValue> array)
    : m_array(std::make_shared<const std::vector<OrderedJsonValue>>(std::move(array)))
{
}

QJsonValue OrderedJsonValue::toJsonValue() const
{
    // The object pointer is checked first, then the array; m_plain is used only when neither is
    // set.
    if (m_object)
        return m_object->toJsonObject();
    if (m_array) {
        QJsonArray array;
        for (const OrderedJsonValue& element : *m_array)
            array.append(element.toJsonValue());
        return array;
    }
    return m_plain;
}

void OrderedJsonValue::writeTo(QByteArray& out) const
{
    if (m_object) {
        m_object->writeTo(out);
        return;
    }
    if (m_array) {
        out.append('[');
        for (std::size_t i = 0; i < m_array->size(); ++i) {
            if (i > 0)
                out.append(',');
            (*m_array)[i].writeTo(out);
        }
        out.append(']');
        return;
    }
    out.append(compactScalar(m_plain));
}

OrderedJsonObject& OrderedJsonObject::insert(const QString& key, OrderedJsonValue value)
{
    // A linear search keeps one entry per key. A replaced key stays at its first position, so
    // inserting a, b, then a again still writes a before b.
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    m_entries.emplace_back(key, std::move(value));
    return *this;
}

QList<QString> OrderedJsonObject::keys() const
{
    QList<QString> keys;
    keys.reserve(size());
    for (const auto& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

QJsonObject OrderedJsonObject::toJsonObject() const
{
    QJsonObject object;
    // QJsonObject sorts its keys, so the order is lost here.
    for (const auto& [key, value] : m_entries)
        object.insert(key, value.toJsonValue());
    return object;
}

QByteArray OrderedJsonObject::toJsonText() const
{
    QByteArray out;
    writeTo(out);
    return out;
}

void OrderedJsonObject::writeTo(QByteArray& out) const
{
    out.append('{');
    bool first = true;
    for (const auto& [key, value] : m_entries) {
        if (!first)
            out.append(',');
        first = false;
        // The key goes through compactScalar, which quotes it and applies JSON escapes.
        out.append(compactScalar(key));
        out.append(':');
        value.writeTo(out);
    }
    out.append('}');
}

} // namespace tavlo
