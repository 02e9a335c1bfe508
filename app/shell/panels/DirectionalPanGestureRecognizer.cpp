/*
 * Classifies a press's movement once, from its offset to the press point, and keeps that decision
 * until reset. Every move adds a sample of x and time; only about the last 100 ms of samples are
 * kept for the release speed.
 */
#include "shell/panels/DirectionalPanGestureRecognizer.h"

#include <cmath>

namespace tavlo {
namespace {

// The moves the release speed is measured over.
constexpr qint64 kVelocityWindowMs = 100;

} // namespace

DirectionalPanGestureRecognizer::Decision DirectionalPanGestureRecognizer::decide(QPointF delta)
{
    if (std::hypot(delta.x(), delta.y()) < kSlop)
        return Decision::Undecided;
    // Purely vertical movement past the slop is rejected here, which also keeps the slope below
    // from dividing by zero. Example: (10, 5) is 11.2 px away with slope 0.5, so it is accepted.
    if (delta.x() == 0)
        return Decision::Rejected;
    return std::abs(delta.y()) / std::abs(delta.x()) < kMaxSlope ? Decision::Accepted : Decision::Rejected;
}

void DirectionalPanGestureRecognizer::start(QPointF position, qint64 timestamp)
{
    m_tracking = true;
    m_decision = Decision::Undecided;
    m_start = position;
    m_samples = {{position.x(), timestamp}};
}

DirectionalPanGestureRecognizer::Decision DirectionalPanGestureRecognizer::move(QPointF position, qint64 timestamp)
{
    if (!m_tracking)
        return m_decision;
    if (m_decision == Decision::Undecided)
        m_decision = decide(position - m_start);
    m_samples.append({position.x(), timestamp});
    // At least two samples always stay, so a slow last move still yields a speed.
    while (m_samples.size() > 2 && timestamp - m_samples.first().timestamp > kVelocityWindowMs)
        m_samples.removeFirst();
    return m_decision;
}

void DirectionalPanGestureRecognizer::reset()
{
    m_tracking = false;
    m_decision = Decision::Undecided;
    m_samples.clear();
}

double DirectionalPanGestureRecognizer::velocityX() const
{
    if (m_samples.size() < 2)
        return 0;
    const Sample& first = m_samples.first();
    const Sample& last = m_samples.last();
    const qint64 elapsed = last.timestamp - first.timestamp;
    // Example: 30 px over 50 ms gives 600 px/s; equal timestamps give 0.
    return elapsed > 0 ? (last.x - first.x) * 1000.0 / double(elapsed) : 0;
}

} // namespace tavlo
