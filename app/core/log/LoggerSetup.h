#pragma once

#include <QString>

namespace tavlo {

// Opens the process-wide logger's file "latest.log" in the application-support
// directory (or the given directory), starts its periodic flush (2 s) and
// rotation check (60 s) on the calling thread's event loop, routes Qt's own
// messages into it, and loads the debug information for stack frames on a
// worker thread. Called at start-up, on the UI thread, after a
// QCoreApplication exists; a later call only moves the file.
void initLogger();
void initLogger(const QString& directory);

} // namespace tavlo
