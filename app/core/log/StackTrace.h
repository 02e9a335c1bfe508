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

    // Names the frames of all the traces at once, so that their frames()
    // come from memory. Naming what is not known yet runs a helper program
    // that reads the modules' debug information (FrameNameHelper.h): a fifth
    // of a second and more, so the logger does it on a worker thread, once
    // for a whole batch of events.
    static void nameTogether(const std::vector<const StackTrace*>& traces);

    bool isEmpty() const { return m_addresses.empty(); }

    // Up to maxFrames resolved frames ("function (file:line)"), innermost
    // first; names what is not known yet as nameTogether() does. Frames
    // inside the logging and error-wrapping machinery itself are left out so
    // the first frame is the code that logged or failed. A frame the helper
    // cannot name is named as exportedFrames() does.
    QStringList frames(int maxFrames) const;
    // The same frames named from the modules' symbol tables alone ("function
    // (library)"), which needs no debug information and so never waits.
    QStringList exportedFrames(int maxFrames) const;

private:
    QStringList framesPastMachinery(int maxFrames, QString (*name)(const void*)) const;

    std::vector<const void*> m_addresses;
};

} // namespace tavlo
