#pragma once

#include <QVariant>

#include <memory>
#include <optional>

namespace tavlo {

// How an absent model field reaches QML: as null, so bindings can tell it from
// an empty text or a zero.
template<class T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template<class T> QVariant optionalVariant(const std::shared_ptr<const T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace tavlo
