/*
 * Solves m·x'' + c·x' + k·x = 0 once, in the constructor, for the offset x from end. It picks
 * critical, under or over damping by the discriminant c² − 4mk, then fits roots and coefficients
 * to the start offset and velocity. position and velocity evaluate the closed form and its
 * derivative at any time without stepping, and isDone compares both with the tolerance.
 */
#include "shell/ui/spring/SpringSimulation.h"

#include <cmath>

namespace tavlo {

// Uses Tolerance's defaults of 1e-3 in both distance and velocity.
SpringSimulation::SpringSimulation(SpringDescription spring, double start, double end, double velocity)
    : SpringSimulation(spring, start, end, velocity, Tolerance {})
{
}

SpringSimulation::SpringSimulation(
    SpringDescription spring, double start, double end, double velocity, Tolerance tolerance)
    : m_end(end)
    , m_tolerance(tolerance)
{
    const double x0 = start - end;
    const double c = spring.damping;
    const double m = spring.mass;
    const double k = spring.stiffness;
    const double discriminant = c * c - 4 * m * k;
    // Springs made for critical damping miss it by a rounding error; treating
    // them as slightly over- or under-damped would divide by almost zero.
    if (std::abs(discriminant) <= 1e-9 * c * c) {
        m_kind = Kind::Critical;
        m_r1 = -c / (2 * m);
        m_c1 = x0;
        // Comes from x'(0) = r1·c1 + c2 = velocity.
        m_c2 = velocity - m_r1 * x0;
    } else if (discriminant < 0) {
        m_kind = Kind::Under;
        m_r1 = -c / (2 * m);
        m_r2 = std::sqrt(-discriminant) / (2 * m);
        m_c1 = x0;
        // Comes from x'(0) = r1·c1 + r2·c2 = velocity, since the sine term's derivative brings r2.
        m_c2 = (velocity - m_r1 * x0) / m_r2;
    } else {
        m_kind = Kind::Over;
        m_r1 = (-c + std::sqrt(discriminant)) / (2 * m);
        m_r2 = (-c - std::sqrt(discriminant)) / (2 * m);
        // Solving c1 + c2 = x0 together with r1·c1 + r2·c2 = velocity gives c2 = (velocity −
        // r1·x0)/(r2 − r1).
        m_c2 = (velocity - m_r1 * x0) / (m_r2 - m_r1);
        m_c1 = x0 - m_c2;
    }
}

double SpringSimulation::position(double t) const
{
    switch (m_kind) {
    case Kind::Critical:
        return m_end + (m_c1 + m_c2 * t) * std::exp(m_r1 * t);
    case Kind::Under:
        return m_end + std::exp(m_r1 * t) * (m_c1 * std::cos(m_r2 * t) + m_c2 * std::sin(m_r2 * t));
    case Kind::Over:
        // Over-damped falls through to the two-exponential form after the switch.
        break;
    }
    return m_end + m_c1 * std::exp(m_r1 * t) + m_c2 * std::exp(m_r2 * t);
}

double SpringSimulation::velocity(double t) const
{
    switch (m_kind) {
    case Kind::Critical: {
        const double power = std::exp(m_r1 * t);
        return m_r1 * (m_c1 + m_c2 * t) * power + m_c2 * power;
    }
    case Kind::Under: {
        const double power = std::exp(m_r1 * t);
        const double cosine = std::cos(m_r2 * t);
        const double sine = std::sin(m_r2 * t);
        return power * (m_c2 * m_r2 * cosine - m_c1 * m_r2 * sine)
            + m_r1 * power * (m_c2 * sine + m_c1 * cosine);
    }
    case Kind::Over:
        break;
    }
    return m_c1 * m_r1 * std::exp(m_r1 * t) + m_c2 * m_r2 * std::exp(m_r2 * t);
}

bool SpringSimulation::isDone(double t) const
{
    // Both conditions must hold, so a spring crossing end at speed is not done.
    return std::abs(position(t) - m_end) < m_tolerance.distance
        && std::abs(velocity(t)) < m_tolerance.velocity;
}

} // namespace tavlo
