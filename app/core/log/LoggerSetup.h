#pragma once

#include <QString>

namespace tavlo {

// Opens the process-wide logger's file "latest.log" in the application-support
// directory (or the given directory), starts its periodic flush (2 s) and
// rotation check (60 s) on the calling thread's event loop and routes Qt's own
// messages into it. Stack frames are held back as addresses until
// resolveStackFramesInBackground(). Called at start-up, on the UI thread,
// after a QCoreApplication exists; a later call only moves the file.
void initLogger();
void initLogger(const QString& directory);

// Names the held-back events' stack frames with their files and lines on a
// worker thread and writes them, and every later event's from then on. Naming
// runs a helper program that reads the modules' debug information for a
// fifth of a second and more, so a UI starts it once its first screen is up.
// Once per process.
void resolveStackFramesInBackground();

} // namespace tavlo
