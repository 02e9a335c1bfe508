#pragma once

#include <QFunctionPointer>
#include <QString>

namespace tavlo {

// A function of one of Tavlo's own libraries that are loaded on first use
// (libTavlo<name>.so), so their dependencies stay out of every start. They lie
// beside the program: "lib" in the build tree, the installed library folder
// once installed. Nothing when the library or the function cannot be found;
// the reason is logged. The library stays loaded.
QFunctionPointer resolveBesideProgram(const QString& libraryName, const char* function);

} // namespace tavlo
