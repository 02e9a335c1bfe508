#pragma once

#include <QColor>

namespace tavlo {

// Blends and lightness steps of colours, shared by themes and their widgets.
class ColorAdjust {
public:
    ColorAdjust() = delete;

    // The colour at t on the straight line from a to b, each channel (opacity
    // included) rounded to 8 bits; t outside 0..1 runs on past the ends and
    // the channels are clamped.
    static QColor blend(const QColor& a, const QColor& b, double t);

    // The HSL lightness, 0..1: the mean of the largest and smallest channel.
    static double hslLightness(const QColor& colour);

    // The colour with its HSL lightness replaced (clamped to 0..1), keeping
    // its hue, saturation and opacity.
    static QColor withHslLightness(const QColor& colour, double lightness);
};

} // namespace tavlo
