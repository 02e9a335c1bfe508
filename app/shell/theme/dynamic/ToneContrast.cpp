/*
 * Works out WCAG contrast between tones and finds the tone that reaches a given ratio against
 * another. It converts L* to luminance, solves the ratio formula for the other luminance, and
 * converts back. The lighter and darker searches report nothing when the answer would leave 0–100.
 * foregroundTone tries both sides and picks one, leaning light on dark backgrounds.
 */
#include "shell/theme/dynamic/ToneContrast.h"

#include "shell/theme/dynamic/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace tavlo::dynamic {

namespace {

double contrastOfLuminances(double y1, double y2)
{
    const double lighter = std::max(y1, y2);
    const double darker = lighter == y2 ? y1 : y2;
    // The 5 stands in for WCAG's 0.05 because the luminances are on a 0–100 scale.
    return (lighter + 5.0) / (darker + 5.0);
}

// The found tone is nudged by 0.4 past the exact one so that rounding to an
// 8-bit colour does not drop it below the ratio.
constexpr double roundingMargin = 0.4;
constexpr double ratioTolerance = 0.04;

} // namespace

double contrastOfTones(double a, double b)
{
    return contrastOfLuminances(yFromLstar(std::clamp(a, 0.0, 100.0)), yFromLstar(std::clamp(b, 0.0, 100.0)));
}

std::optional<double> lighterTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return std::nullopt;
    const double darkY = yFromLstar(tone);
    // This inverts the ratio formula. darkY 10 with ratio 3 gives 3 · 15 − 5 = 40, and 45 / 15 is
    // exactly 3.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double reached = contrastOfLuminances(lightY, darkY);
    // The result is rejected only when it falls short by more than 0.04.
    if (reached < ratio && std::abs(reached - ratio) > ratioTolerance)
        return std::nullopt;
    const double answer = lstarFromY(lightY) + roundingMargin;
    if (answer < 0.0 || answer > 100.0)
        return std::nullopt;
    return answer;
}

std::optional<double> darkerTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return std::nullopt;
    const double lightY = yFromLstar(tone);
    // lightY 40 with ratio 3 gives 45 / 3 − 5 = 10. A high ratio drives this below zero, and the
    // range check then rejects it.
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double reached = contrastOfLuminances(lightY, darkY);
    if (reached < ratio && std::abs(reached - ratio) > ratioTolerance)
        return std::nullopt;
    const double answer = lstarFromY(darkY) - roundingMargin;
    if (answer < 0.0 || answer > 100.0)
        return std::nullopt;
    return answer;
}

bool prefersLightForeground(double tone)
{
    // Rounding happens first, so 59.6 counts as 60 and prefers dark text.
    return std::round(tone) < 60.0;
}

double foregroundTone(double backgroundTone, double ratio)
{
    // A side that finds no tone falls back to white or black.
    const double lighter = lighterTone(backgroundTone, ratio).value_or(100.0);
    const double darker = darkerTone(backgroundTone, ratio).value_or(0.0);
    const double lighterRatio = contrastOfTones(lighter, backgroundTone);
    const double darkerRatio = contrastOfTones(darker, backgroundTone);
    if (prefersLightForeground(backgroundTone)) {
        const bool neitherReaches
            = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
        // When neither side reaches the ratio and the two differ by under 0.1, the light side
        // still wins.
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || neitherReaches ? lighter : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

} // namespace tavlo::dynamic
