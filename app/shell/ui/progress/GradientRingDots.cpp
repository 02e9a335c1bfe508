/*
 * Computes where each dot of the activity ring sits, how big it is, its colour and its opacity,
 * from the side, progress, phase and colours alone; the painter only draws what layout returns.
 */
#include "shell/ui/progress/GradientRingDots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlo {

namespace {

// Shares of side: at side 100, dot centres lie 35 from the middle and each dot has radius 5.5.
constexpr double ringRadius = 0.35;
constexpr double dotRadius = 0.055;
constexpr double faintOpacity = 0.2;
constexpr double partialOpacity = 0.35;
// The share of a turn during which a dot is lit by the running highlight.
constexpr double highlightSpan = 0.3;

QColor mix(const QColor& from, const QColor& to, double t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    // Each RGB and alpha channel blends linearly; t 0 gives from, t 1 gives to.
    auto channel = [t](float x, float y) { return float(x + (y - x) * t); };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
        channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
}

} // namespace

QColor GradientRingDots::colorOf(int index, const QList<QColor>& colors)
{
    // Fewer than two colours gives every dot the first, or an invalid colour when the list is
    // empty.
    if (colors.size() < 2)
        return colors.value(0);
    // Dots spread evenly over the stops: with 8 dots and 3 colours, dot 4 gets t = 4/7×2 ≈ 1.14,
    // mixing colours 1 and 2 at 0.14.
    const double t = double(index) / (count - 1) * double(colors.size() - 1);
    // The clamp keeps k+1 in range for the last dot: dot 7 gets t 2, k 1, and a mix of 1.
    const qsizetype k = std::clamp<qsizetype>(qsizetype(std::floor(t)), 0, colors.size() - 2);
    return mix(colors.at(k), colors.at(k + 1), t - double(k));
}

QList<GradientRingDots::Dot> GradientRingDots::layout(
    double side, std::optional<double> progress, double phase, const QList<QColor>& colors)
{
    QList<Dot> dots;
    dots.reserve(count);
    const QPointF centre(side / 2, side / 2);
    for (int i = 0; i < count; ++i) {
        // Dot 0 is at the top (−π/2), and the index runs clockwise because screen y points down.
        const double angle = double(i) / count * 2 * std::numbers::pi - std::numbers::pi / 2;
        double opacity = 1;
        double scale = 1;
        if (progress) {
            const double filled = *progress * count;
            // Progress 0.4 gives filled 3.2: dots 0–2 are full, dot 3 has opacity 0.35+0.65×0.2 =
            // 0.48 and scale 1.03, and dots 4–7 are faint.
            if (i >= filled) {
                opacity = faintOpacity;
            } else if (i >= std::floor(filled)) {
                const double fraction = filled - i;
                opacity = partialOpacity + (1 - partialOpacity) * fraction;
                scale = 1 + 0.15 * fraction;
            }
        } else {
            // How far the highlight stands past this dot, wrapped into 0..1; fmod keeps the sign
            // of a negative difference, hence the correction.
            double position = std::fmod(phase - double(i) / count, 1.0);
            if (position < 0)
                position += 1;
            const double lit
                = position < highlightSpan ? std::sin(position / highlightSpan * std::numbers::pi) : 0;
            opacity = partialOpacity + (1 - partialOpacity) * lit;
            scale = 1 + 0.6 * lit;
        }
        const QPointF offset(std::cos(angle), std::sin(angle));
        dots.append(
            {centre + offset * (ringRadius * side), dotRadius * side * scale, colorOf(i, colors), opacity});
    }
    return dots;
}

} // namespace tavlo
