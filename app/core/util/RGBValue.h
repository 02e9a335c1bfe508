#pragma once

#include <QColor>

namespace tavlo {

// The channels of a colour as integers 0-255.
struct RGBValue {
    RGBValue() = delete;

    static int redValue(const QColor& colour) { return colour.toRgb().red(); }
    static int greenValue(const QColor& colour) { return colour.toRgb().green(); }
    static int blueValue(const QColor& colour) { return colour.toRgb().blue(); }
};

} // namespace tavlo
