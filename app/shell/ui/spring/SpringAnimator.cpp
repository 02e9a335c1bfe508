/*
 * Moves a value towards a target along a closed-form damped spring, sampled once per animation
 * frame. SpringTicker is an endless QAbstractAnimation whose current time is passed to advance().
 * start() builds a SpringSimulation from the current value, the target and a starting velocity,
 * then restarts the ticker so that its time 0 is the simulation's start. advance() reads position
 * and velocity at the elapsed time until the simulation reports it is done, then snaps to the
 * target. running is simply whether a simulation exists. Changed spring parameters only emit
 * springChanged and take effect when a motion next starts.
 */
#include "shell/ui/spring/SpringAnimator.h"

#include <QAbstractAnimation>

#include <chrono>

namespace tavlo {

// An endless animation whose only job is to report the animation timer's
// elapsed time to its spring on every frame.
class SpringTicker final : public QAbstractAnimation {
public:
    explicit SpringTicker(SpringAnimator& spring)
        : m_spring(spring)
    {
    }

    // A duration of -1 lets the animation run until it is stopped, so updateCurrentTime keeps
    // arriving on every frame.
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int currentTime) override { m_spring.advance(currentTime); }

private:
    SpringAnimator& m_spring;
};

SpringAnimator::SpringAnimator(QObject* parent)
    : QObject(parent)
    , m_ticker(std::make_unique<SpringTicker>(*this))
{
}

SpringAnimator::~SpringAnimator()
{
    // Stops the ticker before the members are destroyed; m_simulation is declared after m_ticker,
    // so it is destroyed first.
    m_ticker->stop();
}

SpringDescription SpringAnimator::spring() const
{
    // A stiffness above 0 selects the explicit physics. Otherwise the duration is clamped to at
    // least 1 ms so it is never zero seconds. The defaults, 500 ms and bounce 0, give k = 4π²/0.25
    // ≈ 158 and c = 2√158 ≈ 25.1.
    if (m_stiffness > 0)
        return {m_mass, m_stiffness, m_damping};
    return SpringDescription::fromDurationAndBounce(
        std::chrono::milliseconds(std::max(1, m_duration)), m_bounce);
}

void SpringAnimator::setDuration(int milliseconds)
{
    if (m_duration == milliseconds)
        return;
    m_duration = milliseconds;
    emit springChanged();
}

void SpringAnimator::setBounce(double bounce)
{
    if (m_bounce == bounce)
        return;
    m_bounce = bounce;
    emit springChanged();
}

void SpringAnimator::setMass(double mass)
{
    if (m_mass == mass)
        return;
    m_mass = mass;
    emit springChanged();
}

void SpringAnimator::setStiffness(double stiffness)
{
    if (m_stiffness == stiffness)
        return;
    m_stiffness = stiffness;
    emit springChanged();
}

void SpringAnimator::setDamping(double damping)
{
    if (m_damping == damping)
        return;
    m_damping = damping;
    emit springChanged();
}

void SpringAnimator::setTolerance(double tolerance)
{
    if (m_tolerance == tolerance)
        return;
    m_tolerance = tolerance;
    emit springChanged();
}

void SpringAnimator::setTarget(double target)
{
    // m_velocity is the velocity sampled at the last frame, so retargeting mid-motion keeps
    // momentum; at rest it is 0.
    animateTo(target, m_velocity);
}

void SpringAnimator::animateTo(double target, double velocity)
{
    if (m_target != target) {
        m_target = target;
        emit targetChanged();
    }
    // Already at the target with no velocity, there is nothing to simulate. stop() emits
    // runningChanged only if a motion was running.
    if (m_value == target && velocity == 0) {
        stop();
        return;
    }
    start(velocity);
}

void SpringAnimator::jumpTo(double value)
{
    stop();
    // Computed before overwriting, so valueChanged, which also notifies velocity, fires only on a
    // real change.
    const bool moved = m_value != value || m_velocity != 0;
    m_value = value;
    m_velocity = 0;
    if (m_target != value) {
        m_target = value;
        emit targetChanged();
    }
    if (moved)
        emit valueChanged();
}

void SpringAnimator::stop()
{
    if (!m_simulation)
        return;
    m_simulation.reset();
    m_ticker->stop();
    // m_value stays where the last frame left it, but velocity is zeroed, so a later setTarget
    // starts from rest.
    m_velocity = 0;
    emit runningChanged();
}

void SpringAnimator::start(double velocity)
{
    const bool wasRunning = running();
    m_simulation.emplace(
        spring(), m_value, m_target, velocity, SpringSimulation::Tolerance {m_tolerance, m_tolerance});
    // Set now so that velocity reads correctly before the first frame arrives.
    m_velocity = velocity;
    // Restarting sets the ticker's clock back to 0, the new simulation's start.
    m_ticker->stop();
    m_ticker->start();
    // runningChanged fires only when going from idle to running; a restart while moving silently
    // replaces the simulation.
    if (!wasRunning)
        emit runningChanged();
}

void SpringAnimator::advance(int elapsedMilliseconds)
{
    if (!m_simulation)
        return;
    const double seconds = elapsedMilliseconds / 1000.0;
    // Once within tolerance in both distance and speed, the value snaps exactly to the target.
    // Signals go out in the order value, running, then settled.
    if (m_simulation->isDone(seconds)) {
        m_value = m_target;
        m_velocity = 0;
        m_simulation.reset();
        m_ticker->stop();
        emit valueChanged();
        emit runningChanged();
        emit settled();
        return;
    }
    m_value = m_simulation->position(seconds);
    m_velocity = m_simulation->velocity(seconds);
    emit valueChanged();
}

} // namespace tavlo
