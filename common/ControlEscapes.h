#pragma once

#include <QString>
#include <QStringView>

namespace tavlo {

// Text from outside (links, server answers, names) that goes to a log or a
// terminal must stay inert.

enum class LineBreaks { Escaped, Kept };

// Control characters (C0, DEL, C1, the Unicode line and paragraph
// separators) written as escapes ("\r", "\n", "\t", "\x1b", "\u2028"), so a
// value can neither forge log lines nor drive the terminal of whoever reads
// the log. Line breaks stay when the text is multi-line by design.
QString escapedControls(QStringView text, LineBreaks lineBreaks);

} // namespace tavlo
