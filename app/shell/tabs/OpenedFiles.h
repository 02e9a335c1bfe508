#pragma once

#include <QStringList>

namespace tavlo {

// Local paths handed to Tavlo from outside (opened with it, dropped on its
// window), sorted before anything reads them: only regular files that can be
// read go on, under their normalised absolute path. Folders, devices, FIFOs,
// links to those and missing files are refused.
struct OpenedFiles {
    QStringList usable;
    QStringList refused;

    static OpenedFiles check(const QStringList& paths);
};

} // namespace tavlo
