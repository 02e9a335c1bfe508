#pragma once

namespace tavlo {

// Sends Qt's own messages (qDebug, qWarning, QML warnings with file and line)
// into the logger: debug as "DebugPrint: ...", and info, warning, critical and
// fatal at the matching level, each with its category and source location. A
// message raised while one is being logged on the same thread goes straight to
// standard error instead of looping.
void routeQtMessagesToLogger();
// Gives Qt back the handler it had before.
void stopRoutingQtMessages();

} // namespace tavlo
