#pragma once

#include "common/ControlEscapes.h"

#include <QString>

namespace tavlo {

// Log text is read in terminals and shared as files, and much of it comes
// from outside (links, server answers): escapedControls (ControlEscapes.h)
// keeps it inert, and this keeps it bounded.

// Each line cut to longestLoggedLine characters, the cut noted with the
// line's full length.
QString cappedLines(const QString& text);

inline constexpr qsizetype longestLoggedLine = 2048;

} // namespace tavlo
