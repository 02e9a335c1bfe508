#pragma once

#include <QString>
#include <QStringView>

namespace tavlo {

// Log text is read in terminals and shared as files, and much of it comes
// from outside (links, server answers). These keep it inert and bounded.

enum class LineBreaks { Escaped, Kept };

// Control characters (C0, DEL, C1, the Unicode line and paragraph
// separators) written as escapes ("\r", "\n", "\t", "\x1b", "\u2028"), so a
// value can neither forge log lines nor drive the terminal of whoever reads
// the log. Line breaks stay when the text is multi-line by design.
QString escapedControls(QStringView text, LineBreaks lineBreaks);

// Each line cut to longestLoggedLine characters, the cut noted with the
// line's full length.
QString cappedLines(const QString& text);

inline constexpr qsizetype longestLoggedLine = 2048;

} // namespace tavlo
