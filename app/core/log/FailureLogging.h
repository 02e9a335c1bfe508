#pragma once

#include "core/errors/Failure.h"

#include <QString>

namespace tavlo {

// Logs a failure a holder took in, unless it is an HTTP exchange's: the
// transport logs those itself, so they would reach the log twice. An answer
// that does not decode or a fault of ours is logged here.
void logUnlessHttp(const QString& message, const Failure& failure);

} // namespace tavlo
