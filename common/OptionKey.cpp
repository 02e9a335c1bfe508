#include "common/OptionKey.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace tavlo {

namespace {

constexpr char16_t kSeparator = u'\u2063';
// Digit i of the base-4 encoding.
constexpr std::array<char16_t, 4> kDigits {u'\u200B', u'\u200C', u'\u2060', u'\uFEFF'};

std::optional<int> digitValue(QChar character)
{
    for (int digit = 0; digit < int(kDigits.size()); ++digit) {
        if (character.unicode() == kDigits[digit])
            return digit;
    }
    return std::nullopt;
}

// The bytes the hidden digits spell, or none when a character is not a digit
// or the digits do not make whole bytes.
std::optional<QByteArray> hiddenBytes(QStringView hidden)
{
    if (hidden.size() % 4 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(hidden.size() / 4);
    int value = 0;
    for (qsizetype i = 0; i < hidden.size(); ++i) {
        const std::optional<int> digit = digitValue(hidden[i]);
        if (!digit)
            return std::nullopt;
        value = value * 4 + *digit;
        if (i % 4 == 3) {
            bytes.append(char(value));
            value = 0;
        }
    }
    return bytes;
}

} // namespace

QString encodeOptionKey(const QString& displayText, const QString& key)
{
    if (displayText.isEmpty())
        return key;
    const QByteArray bytes = key.toUtf8();
    QString value = displayText;
    value.reserve(displayText.size() + 1 + bytes.size() * 4);
    value.append(QChar(kSeparator));
    for (const char byte : bytes) {
        const auto bits = quint8(byte);
        for (int shift = 6; shift >= 0; shift -= 2)
            value.append(QChar(kDigits[(bits >> shift) & 3]));
    }
    return value;
}

QString decodeOptionKey(const QString& value)
{
    const qsizetype separator = value.indexOf(QChar(kSeparator));
    if (separator < 0)
        return value;
    const QString visible = value.left(separator);
    const std::optional<QByteArray> bytes = hiddenBytes(QStringView(value).mid(separator + 1));
    if (!bytes)
        return visible;
    // Invalid UTF-8 becomes U+FFFD, as a damaged key should not vanish whole.
    const QString key = QString::fromUtf8(*bytes);
    return key.isEmpty() ? visible : key;
}

} // namespace tavlo
