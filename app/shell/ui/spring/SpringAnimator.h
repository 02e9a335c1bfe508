#pragma once

#include "shell/ui/spring/SpringSimulation.h"

#include <QObject>
#include <QtQml/qqml.h>

#include <memory>
#include <optional>

namespace tavlo {

class SpringTicker;

// A value that follows its target on a damped spring, advanced by the
// animation timer, which Qt Quick drives from the frame clock. The spring is
// given by duration and bounce, or, when stiffness is above 0, by mass,
// stiffness and damping. Every spring of the interface runs on one of these.
class SpringAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE jumpTo NOTIFY valueChanged)
    // Setting the target springs towards it keeping the current velocity.
    Q_PROPERTY(double target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(double velocity READ velocity NOTIFY valueChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY springChanged)
    Q_PROPERTY(double bounce READ bounce WRITE setBounce NOTIFY springChanged)
    Q_PROPERTY(double mass READ mass WRITE setMass NOTIFY springChanged)
    Q_PROPERTY(double stiffness READ stiffness WRITE setStiffness NOTIFY springChanged)
    Q_PROPERTY(double damping READ damping WRITE setDamping NOTIFY springChanged)
    // How close to the target, in value and in value per second, is at rest.
    Q_PROPERTY(double tolerance READ tolerance WRITE setTolerance NOTIFY springChanged)

public:
    explicit SpringAnimator(QObject* parent = nullptr);
    ~SpringAnimator() override;

    double value() const { return m_value; }
    double target() const { return m_target; }
    double velocity() const { return m_velocity; }
    bool running() const { return m_simulation.has_value(); }

    int duration() const { return m_duration; }
    void setDuration(int milliseconds);
    double bounce() const { return m_bounce; }
    void setBounce(double bounce);
    double mass() const { return m_mass; }
    void setMass(double mass);
    double stiffness() const { return m_stiffness; }
    void setStiffness(double stiffness);
    double damping() const { return m_damping; }
    void setDamping(double damping);
    double tolerance() const { return m_tolerance; }
    void setTolerance(double tolerance);

    SpringDescription spring() const;

    void setTarget(double target);
    // Springs from the current value towards target, starting at velocity
    // (value per second) instead of the current one.
    Q_INVOKABLE void animateTo(double target, double velocity);
    // Puts the value at rest where it is told, stopping any motion.
    Q_INVOKABLE void jumpTo(double value);
    Q_INVOKABLE void stop();

signals:
    void valueChanged();
    void targetChanged();
    void runningChanged();
    void springChanged();
    // The value came to rest at the target.
    void settled();

private:
    friend class SpringTicker;
    void advance(int elapsedMilliseconds);
    void start(double velocity);

    std::unique_ptr<SpringTicker> m_ticker;
    std::optional<SpringSimulation> m_simulation;
    double m_value = 0;
    double m_target = 0;
    double m_velocity = 0;
    int m_duration = 500;
    double m_bounce = 0;
    double m_mass = 1;
    double m_stiffness = 0;
    double m_damping = 0;
    double m_tolerance = 1e-3;
};

} // namespace tavlo
