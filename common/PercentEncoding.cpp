/*
 * Percent-encodes text byte by byte over its UTF-8 form, keeping ASCII letters, digits and a
 * per-encoder set of marks. It also decodes form-style query values.
 */
#include "common/PercentEncoding.h"

#include <QByteArray>

#include <cstring>

namespace tavlo {
namespace {

bool isAlphanumeric(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QString encode(const QString& text, const char* unreservedMarks)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // The NUL check is needed because strchr also finds the terminator, so a NUL byte would
        // otherwise pass through unescaped.
        if (isAlphanumeric(c) || (c != '\0' && std::strchr(unreservedMarks, c) != nullptr)) {
            out.append(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out.append('%');
        // Each byte becomes two upper-case hex digits: é, UTF-8 C3 A9, becomes %C3%A9.
        out.append(kHex[byte >> 4]);
        out.append(kHex[byte & 0x0F]);
    }
    return QString::fromLatin1(out);
}

} // namespace

QString percentEncodeComponent(const QString& text)
{
    return encode(text, "-_.!~*'()");
}

QString percentEncodeParameter(const QString& text)
{
    return encode(text, "-_.~");
}

QString percentDecodeQueryValue(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // "+" becomes a space before escapes are resolved, so an escaped %2B still decodes to a
    // literal "+".
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

} // namespace tavlo
