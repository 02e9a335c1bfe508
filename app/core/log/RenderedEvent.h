#pragma once

#include "core/log/LogLevel.h"

#include <QString>

namespace tavlo {

// One log event as the console draws it.
struct RenderedEvent {
    // Running number of the console, starting at 0; the row's key.
    int id = 0;
    // The logger's number of the event it shows (OutputEvent::sequence).
    quint64 sequence = 0;
    LogLevel level = LogLevel::Trace;
    // The coloured lines as rich text (AnsiParser).
    QString richText;
    // The plain lines joined with "\n" and lower-cased, for the text filter.
    QString lowerText;
};

} // namespace tavlo
