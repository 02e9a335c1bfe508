/*
 * Blends colours channel by channel in RGB and changes lightness through an HSL round trip.
 * toHsl() maps the RGB channels, as 0..1 values, to hue in degrees, saturation and lightness.
 * fromHsl() rebuilds 8-bit RGB from the hue's 60-degree sector. Opacity never passes through HSL;
 * it is handed to fromHsl() separately.
 */
#include "core/util/ColorAdjust.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

int blendChannel(int a, int b, double t)
{
    // Example: a = 0, b = 255, t = 0.5 gives 127.5, rounded to 128; t = 1.5 gives 382.5, which is
    // clamped to 255.
    return std::clamp(static_cast<int>(std::lround(a + (b - a) * t)), 0, 255);
}

struct Hsl {
    double hue; // degrees, 0..360
    double saturation;
    double lightness;
};

Hsl toHsl(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    const double r = rgb.redF();
    const double g = rgb.greenF();
    const double b = rgb.blueF();
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double chroma = high - low;
    const double lightness = (high + low) / 2;
    // A grey has no hue, so hue and saturation are 0, and fromHsl() rebuilds it as a grey at any
    // new lightness.
    if (chroma == 0)
        return {0, 0, lightness};
    double hue;
    // fmod keeps the sign of (g - b), so a negative hue is lifted into 0..360 below.
    if (high == r)
        hue = 60 * std::fmod((g - b) / chroma, 6.0);
    else if (high == g)
        hue = 60 * ((b - r) / chroma + 2);
    else
        hue = 60 * ((r - g) / chroma + 4);
    if (hue < 0)
        hue += 360;
    // The clamp absorbs floating-point rounding that can push the ratio just past 1.
    const double saturation
        = lightness == 1.0 ? 0.0 : std::clamp(chroma / (1 - std::abs(2 * lightness - 1)), 0.0, 1.0);
    return {hue, saturation, lightness};
}

QColor fromHsl(const Hsl& hsl, int alpha)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    // The sector decides which two channels carry the chroma and the second component. Example:
    // hue 90 gives sector 1.5 and second = chroma * (1 - |1.5 - 1|) = half the chroma on red, with
    // full chroma on green.
    const double sector = hsl.hue / 60;
    const double second = chroma * (1 - std::abs(std::fmod(sector, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (sector < 1)
        r = chroma, g = second;
    else if (sector < 2)
        r = second, g = chroma;
    else if (sector < 3)
        g = chroma, b = second;
    else if (sector < 4)
        g = second, b = chroma;
    else if (sector < 5)
        r = second, b = chroma;
    else
        r = chroma, b = second;
    // Adding match to every channel makes the mean of the largest and smallest channel equal the
    // lightness.
    const double match = hsl.lightness - chroma / 2;
    const auto channel = [match](double value) {
        return std::clamp(static_cast<int>(std::lround((value + match) * 255)), 0, 255);
    };
    return QColor(channel(r), channel(g), channel(b), alpha);
}

} // namespace

QColor ColorAdjust::blend(const QColor& a, const QColor& b, double t)
{
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    return QColor(blendChannel(from.red(), to.red(), t), blendChannel(from.green(), to.green(), t),
        blendChannel(from.blue(), to.blue(), t), blendChannel(from.alpha(), to.alpha(), t));
}

double ColorAdjust::hslLightness(const QColor& colour)
{
    return toHsl(colour).lightness;
}

QColor ColorAdjust::withHslLightness(const QColor& colour, double lightness)
{
    Hsl hsl = toHsl(colour);
    hsl.lightness = std::clamp(lightness, 0.0, 1.0);
    return fromHsl(hsl, colour.alpha());
}

} // namespace tavlo
