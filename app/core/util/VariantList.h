#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

namespace tavlo {

// A list of gadgets as QML reads it: one QVariant per element, in order.
template<class T> QVariantList toVariantList(const QList<T>& values)
{
    QVariantList variants;
    variants.reserve(values.size());
    for (const T& value : values)
        variants.append(QVariant::fromValue(value));
    return variants;
}

} // namespace tavlo
