#pragma once

#include <QList>
#include <QPointF>

namespace tavlo {

// Decides once per press whether a pointer's movement is a sideways pan of
// the panels or belongs to the page (a vertical scroll, a click): within 30°
// of horizontal, after 8 pixels, it is a pan. Once accepted it tracks the
// pointer's horizontal speed for the release.
class DirectionalPanGestureRecognizer {
public:
    enum class Decision { Undecided, Accepted, Rejected };

    // The movement needed before deciding.
    static constexpr double kSlop = 8;
    // tan(30°): steeper movements are left to the page.
    static constexpr double kMaxSlope = 0.577;

    // The decision for a movement by delta from the press.
    static Decision decide(QPointF delta);

    // A press at position (milliseconds since any fixed origin).
    void start(QPointF position, qint64 timestamp);
    // A move; decides on the first one far enough and keeps that decision.
    Decision move(QPointF position, qint64 timestamp);
    void reset();

    bool isTracking() const { return m_tracking; }
    Decision decision() const { return m_decision; }
    QPointF startPosition() const { return m_start; }
    // Horizontal speed over the last moves, pixels per second.
    double velocityX() const;

private:
    struct Sample {
        double x;
        qint64 timestamp;
    };

    bool m_tracking = false;
    Decision m_decision = Decision::Undecided;
    QPointF m_start;
    QList<Sample> m_samples;
};

} // namespace tavlo
