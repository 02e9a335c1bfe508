#pragma once

#include "logic/parser/StatusSpan.h"

#include <QtQml/qqml.h>

namespace tavlo::samples {

// The span roles for the pages' QML, as StatusSpan.Mentions and the like.
namespace StatusSpanRoles {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tavlo::StatusSpan)
QML_NAMED_ELEMENT(StatusSpan)
} // namespace StatusSpanRoles

} // namespace tavlo::samples
