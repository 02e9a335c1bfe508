#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo::BiometricKind {
Q_NAMESPACE
QML_ELEMENT

// Which glyph a biometric key shows: none known, a face, a fingerprint, a
// weak class of check, or another kind.
enum class Kind { None, Face, Fingerprint, Weak, Other };
Q_ENUM_NS(Kind)

} // namespace tavlo::BiometricKind
