#include "core/util/HexColor.h"

#include "core/log/Logger.h"

namespace tavlo {

std::optional<QColor> HexColor::parse(const QString& text)
{
    QString digits = text.toUpper().remove(QLatin1Char('#'));
    // Example: "#00ccff" becomes "00CCFF", then "FF00CCFF", which is opaque.
    if (digits.size() == 6)
        digits.prepend(QLatin1String("FF"));
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    // Strict digits: no sign, spaces or "0x" that a number parser would allow.
    for (const QChar c : std::as_const(digits)) {
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && (c < QLatin1Char('A') || c > QLatin1Char('F')))
            return std::nullopt;
    }
    QRgb argb = digits.toUInt(nullptr, 16);
    if (argb == 0)
        argb = 0xFF000000;
    return QColor::fromRgba(argb);
}

QColor HexColor::parseOr(const QString& text, const QString& fallback, const QString& purpose)
{
    if (const auto colour = parse(text))
        return *colour;
    logger().warning(QStringLiteral("%1 is not a hex colour: \"%2\"; using %3").arg(purpose, text, fallback));
    // A fallback that does not parse either gives black.
    return parse(fallback).value_or(QColor(Qt::black));
}

} // namespace tavlo
