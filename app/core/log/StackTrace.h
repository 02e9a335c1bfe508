#pragma once

#include "core/log/LogPrinter.h"

#include <QStringList>

#include <vector>

namespace tavlo {

// The return addresses of a call stack, captured cheaply where something went
// wrong and turned into text ("function (file:line)") only when it is logged.
// An empty trace means "none captured".
class StackTrace {
public:
    StackTrace() = default;

    // The caller's stack, without this function's own frame, deep enough to
    // show shownFrames frames past the logging machinery. Unwinding costs per
    // frame, so plain events ask for no more than they show.
    static StackTrace current(int shownFrames = LogPrinter::errorStackFrames);

    // Reads the debug information that turning addresses into text needs,
    // once per process. Slow (a tenth of a second and more), so initLogger()
    // runs it on a worker thread while the logger holds events' frames back;
    // frames() works without it and then pays that time itself.
    static void loadDebugInformation();

    bool isEmpty() const { return m_addresses.empty(); }

    // Up to maxFrames resolved frames, innermost first. Frames inside the
    // logging and error-wrapping machinery itself are left out so the first
    // frame is the code that logged or failed.
    QStringList frames(int maxFrames) const;
    // The same frames named from the modules' symbol tables alone ("function
    // (library)"), which needs no debug information and so never waits.
    QStringList exportedFrames(int maxFrames) const;

private:
    QStringList framesPastMachinery(int maxFrames, QString (*name)(const void*)) const;

    std::vector<const void*> m_addresses;
};

} // namespace tavlo
