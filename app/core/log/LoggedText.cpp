/*
 * Caps each line of log text at longestLoggedLine characters, and marks every cut line with its
 * full length.
 */
#include "core/log/LoggedText.h"

#include <QStringList>

namespace tavlo {

QString cappedLines(const QString& text)
{
    // Text no longer than the limit cannot hold a longer line, so the split is skipped.
    if (text.size() <= longestLoggedLine)
        return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= longestLoggedLine)
            continue;
        qsizetype cut = longestLoggedLine;
        // A surrogate pair stays whole.
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        // A 5000-character line keeps its first 2048 characters (2047 if the cut would split a
        // surrogate pair), then "… [cut, 5000 characters in all]".
        line = line.left(cut) + QStringLiteral("… [cut, %1 characters in all]").arg(line.size());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tavlo
