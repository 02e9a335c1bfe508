#pragma once

#include "core/log/LogLevel.h"

#include <QStringList>

namespace tavlo {

// One formatted log event: the framed lines exactly as they reach the ring and
// the file, and the level of the event that produced them.
struct OutputEvent {
    QStringList lines;
    LogLevel level = LogLevel::Trace;
};

} // namespace tavlo
