/*
 * Does colour arithmetic in sRGB. Channels are linearised into relative luminance, which gives
 * both CIE L* lightness and the WCAG contrast ratio. readableInk() keeps a text colour or swaps it
 * by contrast. alphaFor() bisects an overlay's opacity until blend() over the background reaches a
 * target L*, and toneFor() applies that opacity.
 */
#include "shell/ui/divider/CommonTone.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

double linear(double channel)
{
    // Undoes the sRGB transfer curve: a straight segment near black and a 2.4 power above it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Twelve halvings narrow the opacity to within 1/4096.
constexpr int bisectionSteps = 12;

// Below this contrast an ink is hard to read even in bold headline text. The
// palettes' blue accents under white (about 2.8 to 3) stay as they are made.
constexpr double kLeastReadableContrast = 2.7;

double relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double CommonTone::lightness(const QColor& color)
{
    const double y = relativeLuminance(color);
    // L* is linear below luminance 0.008856 and a cube root above it, so white's luminance of 1
    // gives 116 - 16 = 100.
    return y <= 0.008856 ? y * 903.3 : 116 * std::cbrt(y) - 16;
}

double CommonTone::contrast(const QColor& first, const QColor& second)
{
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    // The 0.05 offsets keep the ratio finite; black against white gives 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor CommonTone::readableInk(const QColor& fill, const QColor& preferred)
{
    if (contrast(fill, preferred) >= kLeastReadableContrast)
        return preferred;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // On a tie, white wins.
    return contrast(fill, white) >= contrast(fill, black) ? white : black;
}

QColor CommonTone::blend(const QColor& background, const QColor& overlay)
{
    const QColor b = background.toRgb();
    const QColor o = overlay.toRgb();
    const double a = o.alphaF();
    return QColor::fromRgbF(float(o.redF() * a + b.redF() * (1 - a)),
        float(o.greenF() * a + b.greenF() * (1 - a)), float(o.blueF() * a + b.blueF() * (1 - a)));
}

double CommonTone::alphaFor(const QColor& background, const QColor& overlay, double targetLightness)
{
    const bool lightening = targetLightness > lightness(background);
    const double overlayLightness = lightness(overlay);
    // If even the opaque overlay does not pass the target, full opacity is the closest it can get.
    if (lightening ? overlayLightness <= targetLightness : overlayLightness >= targetLightness)
        return 1.0;
    double low = 0;
    double high = 1;
    QColor candidate = overlay.toRgb();
    for (int step = 0; step < bisectionSteps; ++step) {
        const double mid = (low + high) / 2;
        candidate.setAlphaF(float(mid));
        const double reached = lightness(blend(background, candidate));
        const bool farEnough = lightening ? reached >= targetLightness : reached <= targetLightness;
        (farEnough ? high : low) = mid;
    }
    // Past the early return, the opaque overlay reaches the target, so high always holds an
    // opacity that reaches it; the result errs towards slightly too opaque.
    return high;
}

QColor CommonTone::toneFor(const QColor& background, const QColor& overlay, double targetLightness)
{
    QColor tone = overlay.toRgb();
    tone.setAlphaF(float(alphaFor(background, overlay, targetLightness)));
    return tone;
}

} // namespace tavlo
