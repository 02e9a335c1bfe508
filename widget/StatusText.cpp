/*
 * Turns the service's status text into plain text. A trailing run of review markers is cut off,
 * entities are decoded in one pass, tags are removed, and both ends are trimmed. Decoding scans
 * for "&", looks up the name up to the next ";" and otherwise copies the "&" itself. Tag stripping
 * scans for "<" and skips to the next ">" only when no other "<" comes first. Each function
 * returns its input unchanged when it holds no "&" or "<".
 */
#include "StatusText.h"

#include <QHash>
#include <QRegularExpression>

namespace tavlo::statusText {

namespace {

// The longest entity name looked at between "&" and ";".
constexpr qsizetype kMaxEntityLength = 10;

// Built once on first use as a function-local static and shared by every call.
const QHash<QString, char32_t>& namedEntities()
{
    static const QHash<QString, char32_t> table {{"amp", 0x26}, {"lt", 0x3C}, {"gt", 0x3E}, {"quot", 0x22},
        {"apos", 0x27}, {"nbsp", 0xA0}, {"copy", 0xA9}, {"reg", 0xAE}, {"trade", 0x2122}, {"mdash", 0x2014},
        {"lsquo", 0x2018}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"laquo", 0xAB}, {"raquo", 0xBB},
        {"middot", 0xB7}, {"deg", 0xB0}, {"times", 0xD7}, {"divide", 0xF7}, {"hellip", 0x2026},
        {"ndash", 0x2013}, {"rsquo", 0x2019}};
    return table;
}

std::optional<char32_t> entityCharacter(const QString& name)
{
    if (name.startsWith(u'#')) {
        // Both "x" and "X" mark hex: "&#x41;" gives digits "41" read in base 16, while "&#65;"
        // gives "65" read in base 10.
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const QString digits = name.mid(hex ? 2 : 1);
        if (digits.isEmpty())
            return std::nullopt;
        // Every character must be a digit of the chosen base, so a reference such as "&#+65;" or
        // "&#6 5;" stays as written.
        for (const QChar c : digits) {
            const bool ok = hex ? (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'))
                                : (c >= u'0' && c <= u'9');
            if (!ok)
                return std::nullopt;
        }
        bool parsed = false;
        const qulonglong code = digits.toULongLong(&parsed, hex ? 16 : 10);
        // Above 0x10FFFF, or in the surrogate range 0xD800 to 0xDFFF, there is no character to
        // write, so the reference stays as text. A number too large to parse fails the same way.
        if (!parsed || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return char32_t(code);
    }
    const auto it = namedEntities().constFind(name);
    if (it == namedEntities().cend())
        return std::nullopt;
    return *it;
}

// A letter of any script (one beyond the BMP included) or "/".
bool startsTag(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return false;
    if (text[at] == u'/')
        return true;
    char32_t code = text[at].unicode();
    // A letter outside the BMP arrives as a surrogate pair, so both halves are joined before the
    // letter test. A lone high surrogate is tested by itself and is no letter.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(text[at], text[at + 1]);
    return QChar::isLetter(code);
}

} // namespace

QString decodeHTMLEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'&') {
            out += text[i++];
            continue;
        }
        const qsizetype semicolon = text.indexOf(u';', i + 1);
        // The name is the run between "&" and the next ";" anywhere after it, at most
        // kMaxEntityLength characters. In "a&b&amp;c" the first "&" gets the name "b&amp", which
        // matches nothing, so that "&" is copied and the second one decodes, giving "a&b&c".
        if (semicolon > i && semicolon - i - 1 <= kMaxEntityLength) {
            if (const std::optional<char32_t> c = entityCharacter(text.mid(i + 1, semicolon - i - 1))) {
                out += QString::fromUcs4(&*c, 1);
                i = semicolon + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

QString stripTags(const QString& text)
{
    if (!text.contains(u'<'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // A "<" before a space or a digit, as in "a < b" or "<3", never starts a tag.
        if (c == u'<' && startsTag(text, i + 1)) {
            const qsizetype close = text.indexOf(u'>', i + 1);
            const qsizetype nextOpen = text.indexOf(u'<', i + 1);
            // In "x<b y<i>z" the first "<" sees a ">" but also a "<" before it, so it stays. "<i>"
            // is removed, giving "x<b yz".
            if (close > i && (nextOpen < 0 || nextOpen > close)) {
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString cleanStatusText(const QString& text)
{
    static const QRegularExpression reviewMarkers(QStringLiteral("(【审核中】)+$"));
    QString cleaned = text;
    cleaned.remove(reviewMarkers);
    // Entities are decoded before tags are stripped, so "&lt;b&gt;" becomes "<b>" and is then
    // removed as a tag.
    return stripTags(decodeHTMLEntities(cleaned)).trimmed();
}

} // namespace tavlo::statusText
