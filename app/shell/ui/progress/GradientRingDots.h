#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include <optional>

namespace tavlo {

// The eight dots of the activity ring, laid out on a square of `side`.
class GradientRingDots {
public:
    static constexpr int count = 8;

    struct Dot {
        QPointF center;
        double radius = 0;
        QColor color;
        double opacity = 0;
    };

    GradientRingDots() = delete;

    // With a progress (0..1) the dots fill clockwise from the top; without
    // one a swollen bright dot runs round, `phase` (0..1) being where the
    // endless animation stands. Colours run from the first to the last
    // round the ring; at least two are needed.
    static QList<Dot> layout(
        double side, std::optional<double> progress, double phase, const QList<QColor>& colors);
    static QColor colorOf(int index, const QList<QColor>& colors);
};

} // namespace tavlo
