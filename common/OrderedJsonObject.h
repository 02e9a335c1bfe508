#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavlo {

class OrderedJsonObject;

// One JSON value whose objects keep their keys in insertion order. QJsonObject
// sorts its keys, which is wrong wherever the order of a record's fields is
// part of what we write.
class OrderedJsonValue {
public:
    // A scalar (null, bool, number, string) or an unordered array or object.
    OrderedJsonValue(QJsonValue value = QJsonValue::Null);
    OrderedJsonValue(const QString& text);
    OrderedJsonValue(const char* text);
    OrderedJsonValue(bool flag);
    OrderedJsonValue(int number);
    OrderedJsonValue(qint64 number);
    OrderedJsonValue(double number);
    OrderedJsonValue(OrderedJsonObject object);
    OrderedJsonValue(std::vector<OrderedJsonValue> array);

    template<class T>
    OrderedJsonValue(const std::optional<T>& value)
        : OrderedJsonValue(value ? OrderedJsonValue(*value) : OrderedJsonValue())
    {
    }

    QJsonValue toJsonValue() const;
    void writeTo(QByteArray& out) const;

private:
    QJsonValue m_plain;
    std::shared_ptr<const OrderedJsonObject> m_object;
    std::shared_ptr<const std::vector<OrderedJsonValue>> m_array;
};

class OrderedJsonObject {
public:
    // Appends a key; inserting a key again replaces its value in place.
    OrderedJsonObject& insert(const QString& key, OrderedJsonValue value);

    QList<QString> keys() const;
    qsizetype size() const { return qsizetype(m_entries.size()); }

    QJsonObject toJsonObject() const;
    // Compact UTF-8 JSON text, keys in insertion order.
    QByteArray toJsonText() const;
    void writeTo(QByteArray& out) const;

private:
    std::vector<std::pair<QString, OrderedJsonValue>> m_entries;
};

} // namespace tavlo
