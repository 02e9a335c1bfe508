#pragma once

#include <QEasingCurve>
#include <QPointF>

#include <chrono>
#include <optional>

namespace tavlo {

// A request to scroll a list back to its top. Without a panel it comes from
// the window as a whole; with one, only the page in that panel should follow.
struct ScrollToTopEvent {
    struct Panel {
        int depth = 0;
        int branch = 0;

        bool operator==(const Panel&) const = default;
    };

    double offset = 0;
    std::chrono::milliseconds duration {0};
    QEasingCurve curve = standardEase();
    std::optional<Panel> panel;

    // The platform's standard ease: cubic (0.25, 0.1, 0.25, 1).
    static QEasingCurve standardEase() { return cubic(0.25, 0.1, 0.25, 1.0); }
    static QEasingCurve cubic(double x1, double y1, double x2, double y2)
    {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
        return curve;
    }
};

} // namespace tavlo
