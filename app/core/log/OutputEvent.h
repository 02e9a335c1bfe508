#pragma once

#include "core/log/LogLevel.h"

#include <QStringList>

namespace tavlo {

// One formatted log event: the framed lines exactly as they reach the ring and
// the file, and the level of the event that produced them.
struct OutputEvent {
    QStringList lines;
    LogLevel level = LogLevel::Trace;
    // The logger's running number of the event, from 1: tells one event from
    // another with the same lines.
    quint64 sequence = 0;
};

} // namespace tavlo
