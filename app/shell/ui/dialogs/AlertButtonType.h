#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// How an alert's button is filled: neutral, the primary colour, or the
// error colour for what cannot be undone.
namespace AlertButtonType {
Q_NAMESPACE
QML_ELEMENT

enum Type { Normal, Primary, Destructive };
Q_ENUM_NS(Type)

} // namespace AlertButtonType

} // namespace tavlo
