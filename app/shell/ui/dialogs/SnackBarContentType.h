#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo {

// The kind of a toast, which picks its icon and how long it stays.
namespace SnackBarContentType {
Q_NAMESPACE
QML_ELEMENT

enum Type { Info, Success, Warning, Error };
Q_ENUM_NS(Type)

// 1.6 s for news, 3.2 s for trouble.
int durationMilliseconds(Type type);

} // namespace SnackBarContentType

} // namespace tavlo
