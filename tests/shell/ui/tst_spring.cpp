/*
 * Tests the spring maths and the animator built on it. SpringSimulation is checked against the
 * closed-form damped oscillator in the under-damped, over-damped and critical cases. The check
 * samples position at set times, measures the equation's residual from finite differences, and
 * tests isDone. SpringDescription::fromDurationAndBounce is checked against known stiffness and
 * damping ratios. SpringAnimator runs under TestFrameClock, an animation driver whose time moves
 * only when the test calls step. This lets each frame be compared with a SpringSimulation built
 * from the same spring, start, target and velocity.
 */
#include "shell/ui/spring/SpringAnimator.h"
#include "shell/ui/spring/SpringSimulation.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// The animation timer's frame clock, moved by the test.
class TestFrameClock final : public QAnimationDriver {
public:
    // Animations read this time, so the test sets exactly where each frame falls.
    qint64 elapsed() const override { return m_elapsed; }
    // The animation timers take in newly started animations in later turns
    // of the event loop (one queued call each); those turns come first.
    void step(qint64 milliseconds)
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The time is advanced first, and advance() then ticks every running animation to the new
        // time.
        m_elapsed += milliseconds;
        advance();
    }

private:
    qint64 m_elapsed = 0;
};

// x'' = -(k·x + c·x') / m, checked by central differences.
double odeResidual(const SpringSimulation& s, const SpringDescription& d, double t)
{
    // h = 1e-4 s is the step for the second central difference of position.
    const double h = 1e-4;
    const double x = s.position(t) - s.end();
    // This is (x(t+h) − 2x(t) + x(t−h)) / h², which approximates the acceleration.
    const double acceleration = (s.position(t + h) - 2 * s.position(t) + s.position(t - h)) / (h * h);
    // A correct solution gives m·x'' + c·x' + k·x close to 0. Velocity here comes from the
    // simulation itself, not from a difference.
    return d.mass * acceleration + d.damping * s.velocity(t) + d.stiffness * x;
}

} // namespace

class TestSpring : public QObject {
    Q_OBJECT

private slots:
    // The damping ratio is c / (2√(k·m)). Row one gives 4 / 20 = 0.2, and row two gives 10 / 49.0
    // ≈ 0.2, both under-damped. Row three gives 30 / 20 = 1.5, and the panel exit gives 30 / 28.3
    // ≈ 1.06, both over-damped. The last row gives 20 / 20 = 1, exactly critical.
    void followsTheTextbookSolution_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("stiffness");
        QTest::addColumn<double>("damping");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("velocity");
        QTest::newRow("under-damped, thrown away from the end") << 1.0 << 100.0 << 4.0 << 1.0 << 0.0 << 2.0;
        QTest::newRow("under-damped, heavy, thrown at the end")
            << 2.0 << 300.0 << 10.0 << 10.0 << 40.0 << 50.0;
        QTest::newRow("over-damped, thrown against the motion") << 1.0 << 100.0 << 30.0 << 0.0 << 1.0 << -5.0;
        QTest::newRow("over-damped, panel exit") << 1.0 << 200.0 << 30.0 << 1.0 << 0.0 << -3.0;
        QTest::newRow("critically damped") << 1.0 << 100.0 << 20.0 << 0.0 << 1.0 << 4.0;
    }

    void followsTheTextbookSolution()
    {
        QFETCH(double, mass);
        QFETCH(double, stiffness);
        QFETCH(double, damping);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, velocity);
        const SpringDescription spring {mass, stiffness, damping};
        const SpringSimulation simulation(spring, start, end, velocity);

        // x0 is the offset from the end point. omega is the natural frequency √(k/m), and zeta is
        // the damping ratio.
        const double x0 = start - end;
        const double omega = std::sqrt(stiffness / mass);
        const double zeta = damping / (2 * std::sqrt(stiffness * mass));
        auto expected = [&](double t) {
            // The 1e-9 margins put a ratio of exactly 1 in the critical branch, not in either
            // formula that divides by a root near zero.
            if (zeta < 1 - 1e-9) {
                const double omegaD = omega * std::sqrt(1 - zeta * zeta);
                return end
                    + std::exp(-zeta * omega * t)
                    * (x0 * std::cos(omegaD * t)
                        + (velocity + zeta * omega * x0) / omegaD * std::sin(omegaD * t));
            }
            if (zeta > 1 + 1e-9) {
                const double root = omega * std::sqrt(zeta * zeta - 1);
                const double fast = -zeta * omega - root;
                const double slow = -zeta * omega + root;
                // b is solved so the motion starts at x0 with the thrown velocity. x'(0) =
                // slow·(x0 − b) + fast·b = velocity, which gives b = (velocity − slow·x0) / (fast
                // − slow).
                const double b = (velocity - slow * x0) / (fast - slow);
                return end + (x0 - b) * std::exp(slow * t) + b * std::exp(fast * t);
            }
            // In the critical case the motion is x(t) = end + (x0 + (v + ω·x0)·t)·e^(−ωt).
            return end + (x0 + (velocity + omega * x0) * t) * std::exp(-omega * t);
        };

        QCOMPARE(simulation.position(0), start);
        QVERIFY(std::abs(simulation.velocity(0) - velocity) < 1e-9);
        for (double t : {0.01, 0.05, 0.1, 0.25, 0.5, 1.0, 2.0}) {
            // The tolerance grows with |end|, so row two, with end 40, allows 4e-8.
            QVERIFY2(std::abs(simulation.position(t) - expected(t)) < 1e-9 * std::max(1.0, std::abs(end)),
                qPrintable(
                    QStringLiteral("t=%1: %2 vs %3").arg(t).arg(simulation.position(t)).arg(expected(t))));
            // The finite difference divides by h² = 1e-8, so the residual allows 1e-2 × max(1,
            // |x0|·k). For row two that is 1e-2 × 30 × 300 = 90.
            QVERIFY2(
                std::abs(odeResidual(simulation, spring, t)) < 1e-2 * std::max(1.0, std::abs(x0) * stiffness),
                qPrintable(QStringLiteral("t=%1").arg(t)));
        }
        // Every row has to be moving at 0.01 s and finished by 10 s.
        QVERIFY(!simulation.isDone(0.01));
        QVERIFY(simulation.isDone(10));
    }

    void durationAndBounceGiveStiffnessAndDamping_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<double>("bounce");
        QTest::addColumn<double>("stiffness");
        QTest::addColumn<double>("ratio");
        // k = (2π / duration)², ratio 1 − bounce, or 1 / (1 + bounce) below 0.
        QTest::newRow("500 ms, no bounce") << 500 << 0.0 << 157.91367 << 1.0;
        QTest::newRow("500 ms, bounce 0.3") << 500 << 0.3 << 157.91367 << 0.7;
        QTest::newRow("400 ms, bounce 0.15") << 400 << 0.15 << 246.74011 << 0.85;
        QTest::newRow("1 s, bounce -0.5") << 1000 << -0.5 << 39.478418 << 2.0;
    }

    void durationAndBounceGiveStiffnessAndDamping()
    {
        QFETCH(int, milliseconds);
        QFETCH(double, bounce);
        QFETCH(double, stiffness);
        QFETCH(double, ratio);
        const SpringDescription spring
            = SpringDescription::fromDurationAndBounce(std::chrono::milliseconds(milliseconds), bounce);
        // Mass is fixed at 1, so only stiffness and damping depend on duration and bounce.
        QCOMPARE(spring.mass, 1.0);
        QVERIFY(std::abs(spring.stiffness - stiffness) < 1e-4);
        QVERIFY(std::abs(spring.dampingRatio() - ratio) < 1e-12);
    }

    void animatorFollowsTheSimulationFrameByFrame()
    {
        TestFrameClock clock;
        // install makes this clock drive the animation timer. Each test installs its own clock and
        // uninstalls it at the end.
        clock.install();
        SpringAnimator animator;
        animator.setDuration(400);
        animator.setBounce(0.15);
        QSignalSpy settled(&animator, &SpringAnimator::settled);

        animator.jumpTo(0);
        // The spring starts at 0 and is thrown toward 100 at 250 units per second.
        animator.animateTo(100, 250);
        QVERIFY(animator.running());
        // The reference uses the animator's own spring, so it does not depend on how duration and
        // bounce are converted.
        const SpringSimulation simulation(animator.spring(), 0, 100, 250);
        for (int frame = 1; frame <= 20; ++frame) {
            // Frame n falls at n × 16 ms, which is n × 0.016 s in the simulation's seconds.
            clock.step(16);
            QVERIFY(std::abs(animator.value() - simulation.position(frame * 0.016)) < 1e-9);
            QVERIFY(std::abs(animator.velocity() - simulation.velocity(frame * 0.016)) < 1e-9);
        }
        // This allows up to 200 more frames, 3.2 s in all, stopping as soon as the animator stops
        // running.
        for (int frame = 0; frame < 200 && animator.running(); ++frame)
            clock.step(16);
        // On settling, the value is set exactly to the target, velocity drops to 0, and settled
        // fires once.
        QCOMPARE(settled.size(), 1);
        QCOMPARE(animator.value(), 100.0);
        QCOMPARE(animator.velocity(), 0.0);
        clock.uninstall();
    }

    void aNewTargetKeepsTheMotionGoing()
    {
        TestFrameClock clock;
        clock.install();
        SpringAnimator animator;
        animator.setStiffness(500);
        animator.setDamping(30);
        // With stiffness 500 and damping 30, the ratio is 30 / (2√500) ≈ 0.67. After two frames
        // the spring is still moving toward 1.
        animator.animateTo(1, 0);
        clock.step(16);
        clock.step(16);
        const double value = animator.value();
        const double velocity = animator.velocity();
        QVERIFY(velocity > 0);

        // A new target keeps the current velocity, so the reference starts from the present value
        // and velocity toward 0.
        animator.setTarget(0);
        QCOMPARE(animator.velocity(), velocity);
        const SpringSimulation simulation({1, 500, 30}, value, 0, velocity);
        clock.step(16);
        QVERIFY(std::abs(animator.value() - simulation.position(0.016)) < 1e-9);
        clock.uninstall();
    }

    void jumpingStopsTheMotion()
    {
        TestFrameClock clock;
        clock.install();
        SpringAnimator animator;
        QSignalSpy settled(&animator, &SpringAnimator::settled);
        animator.animateTo(1, 0);
        clock.step(16);
        // Jumping mid-motion stops the animator at once. Later frames leave the value at 0.25, and
        // settled never fires.
        animator.jumpTo(0.25);
        QVERIFY(!animator.running());
        clock.step(16);
        QCOMPARE(animator.value(), 0.25);
        QCOMPARE(animator.target(), 0.25);
        QCOMPARE(settled.size(), 0);
        clock.uninstall();
    }
};

// Only a QCoreApplication is needed for the animation timer, so no window is shown.
QTEST_GUILESS_MAIN(TestSpring)
#include "tst_spring.moc"
