#pragma once

#include <QColor>

namespace tavlo {

// Colours chosen by perceived lightness (CIE L*), so that a hairline or a
// rim stands the same few steps off any background.
class CommonTone {
public:
    CommonTone() = delete;

    // L* (0..100) of the colour's relative luminance; alpha is ignored.
    static double lightness(const QColor& color);
    // The opacity at which overlay, laid over background, reaches the target
    // lightness; 1 when even the opaque overlay cannot.
    static double alphaFor(const QColor& background, const QColor& overlay, double targetLightness);
    // The overlay at the opacity alphaFor() gives.
    static QColor toneFor(const QColor& background, const QColor& overlay, double targetLightness);
    // The overlay laid over background at the overlay's opacity.
    static QColor blend(const QColor& background, const QColor& overlay);
    // The contrast ratio of two opaque colours, 1 to 21, from their relative
    // luminances as WCAG defines it.
    static double contrast(const QColor& first, const QColor& second);
    // Text on a fill: the preferred ink unless it is too faint there, then
    // white or black, whichever reads better.
    static QColor readableInk(const QColor& fill, const QColor& preferred);
};

} // namespace tavlo
