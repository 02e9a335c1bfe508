#pragma once

#include "core/log/LogLevel.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace tavlo {

// Turns one log event into its framed block of lines:
//
//   ┌──────── (120 columns)
//   │ #0   frame text            stack frames, when there are any
//   ├┄┄┄┄┄┄┄┄
//   │ error text lines           when the event carries an error
//   ├┄┄┄┄┄┄┄┄
//   │ 2024-03-05 09:07:02.045    local date and time
//   ├┄┄┄┄┄┄┄┄
//   │ 💡 message lines
//   └────────
//
// Every line is wrapped in the level's ANSI colour (none for debug).
class LogPrinter {
public:
    static constexpr int frameWidth = 120;
    static constexpr int ordinaryStackFrames = 2;
    static constexpr int errorStackFrames = 8;

    struct Event {
        LogLevel level = LogLevel::Trace;
        QString message;
        // Empty when the event carries no error.
        QString error;
        QStringList stackFrames;
        QDateTime time;
    };

    static QStringList format(const Event& event);

    // A map or a list becomes JSON indented by two spaces; anything else its text.
    static QString messageText(const QVariant& message);
};

} // namespace tavlo
