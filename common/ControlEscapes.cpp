/*
 * Replaces control characters in text from outside with visible escapes before it reaches a log or
 * a terminal.
 */
#include "common/ControlEscapes.h"

#include <algorithm>

namespace tavlo {

namespace {

bool isControl(char16_t c)
{
    // Covers C0 (below 0x20), DEL through the C1 range (0x7f to 0x9f), and U+2028 and U+2029.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

void appendEscape(QString& out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += QStringLiteral("\\n");
        return;
    case u'\r':
        out += QStringLiteral("\\r");
        return;
    case u'\t':
        out += QStringLiteral("\\t");
        return;
    default:
        if (c < 0x100)
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

} // namespace

QString escapedControls(QStringView text, LineBreaks lineBreaks)
{
    const auto escaped = [lineBreaks](char16_t c) {
        // In Kept mode only '\n' passes through; '\r' and every other control character are still
        // escaped.
        return isControl(c) && !(c == u'\n' && lineBreaks == LineBreaks::Kept);
    };
    // Text with nothing to escape is returned as it is, skipping the character-by-character
    // rebuild.
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return escaped(c.unicode()); }))
        return text.toString();
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (escaped(c.unicode()))
            appendEscape(out, c.unicode());
        else
            out += c;
    }
    return out;
}

} // namespace tavlo
