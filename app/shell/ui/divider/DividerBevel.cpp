/*
 * Builds both bevel lines from the background. The lip is white faded in until L* rises by 3.5.
 * The shadow is a darkened shade of the separator's hue faded in until L* drops by 3.5.
 */
#include "shell/ui/divider/DividerBevel.h"

#include "shell/ui/divider/CommonTone.h"

#include <algorithm>

namespace tavlo {

namespace {

constexpr double bevelStep = 3.5;
constexpr double shadowDarkening = 0.3;

} // namespace

QColor DividerBevel::lipFor(const QColor& background)
{
    return CommonTone::toneFor(background, Qt::white, CommonTone::lightness(background) + bevelStep);
}

QColor DividerBevel::shadowFor(const QColor& separator, const QColor& background)
{
    const QColor hsl = separator.toHsl();
    // This is HSL lightness (0 to 1) less 0.3, clamped: a background at 0.2 gives a shade at 0.
    const double lightness = std::clamp(background.toHsl().lightnessF() - shadowDarkening, 0.0, 1.0);
    const QColor shade = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness));
    return CommonTone::toneFor(background, shade, CommonTone::lightness(background) - bevelStep);
}

DividerBevel DividerBevel::bevelFor(const QColor& separator, const QColor& background)
{
    return {shadowFor(separator, background), lipFor(background)};
}

} // namespace tavlo
