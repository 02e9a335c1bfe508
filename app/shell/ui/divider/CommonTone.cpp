#include "shell/ui/divider/CommonTone.h"

#include <cmath>

namespace tavlo {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr int bisectionSteps = 12;

} // namespace

double CommonTone::lightness(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const double y
        = 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    return y <= 0.008856 ? y * 903.3 : 116 * std::cbrt(y) - 16;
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
    return high;
}

QColor CommonTone::toneFor(const QColor& background, const QColor& overlay, double targetLightness)
{
    QColor tone = overlay.toRgb();
    tone.setAlphaF(float(alphaFor(background, overlay, targetLightness)));
    return tone;
}

} // namespace tavlo
