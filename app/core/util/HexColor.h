#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace tavlo {

// Colours written as hex text: "#00CCFF", "00ccff" or "FF00CCFF" (ARGB).
class HexColor {
public:
    HexColor() = delete;

    // Upper-cases the text, drops every "#", puts an opaque "FF" in front of
    // six remaining digits and reads the rest as ARGB; zero reads as opaque
    // black. Nothing when the text is not a hexadecimal number of at most eight
    // digits.
    static std::optional<QColor> parse(const QString& text);

    // The colour of the text, or of the fallback text when the text is
    // malformed (a stored setting edited by hand, say); the fallback is logged
    // as a warning naming what the text was for.
    static QColor parseOr(const QString& text, const QString& fallback, const QString& purpose);
};

} // namespace tavlo
