#pragma once

#include "shell/ui/spring/SpringDescription.h"

namespace tavlo {

// The closed-form motion of a spring released at `start` with `velocity`
// (units per second) towards `end`; times are seconds since the release.
class SpringSimulation {
public:
    // How close to rest counts as settled.
    struct Tolerance {
        double distance = 1e-3;
        double velocity = 1e-3;
    };

    SpringSimulation(
        SpringDescription spring, double start, double end, double velocity, Tolerance tolerance);
    SpringSimulation(SpringDescription spring, double start, double end, double velocity);

    double position(double seconds) const;
    double velocity(double seconds) const;
    bool isDone(double seconds) const;
    double end() const { return m_end; }

private:
    enum class Kind { Critical, Under, Over };

    Kind m_kind;
    double m_end;
    Tolerance m_tolerance;
    // Critical: x = (c1 + c2·t)·e^(r1·t). Under: x = e^(r1·t)·(c1·cos(r2·t) +
    // c2·sin(r2·t)). Over: x = c1·e^(r1·t) + c2·e^(r2·t). x is the offset from end.
    double m_r1 = 0;
    double m_r2 = 0;
    double m_c1 = 0;
    double m_c2 = 0;
};

} // namespace tavlo
