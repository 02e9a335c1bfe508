#pragma once

#include <chrono>

namespace tavlo {

// The physics of a damped spring: m·x'' + c·x' + k·x = 0 around its target.
struct SpringDescription {
    double mass = 1.0;
    double stiffness = 100.0;
    double damping = 20.0;

    // A spring that settles in about `duration` with the given bounce: 0 is
    // critically damped, up to 1 ever more springy, below 0 over-damped.
    static SpringDescription fromDurationAndBounce(std::chrono::milliseconds duration, double bounce);

    // c / (2·√(k·m)): below 1 the spring oscillates, above 1 it creeps.
    double dampingRatio() const;

    bool operator==(const SpringDescription&) const = default;
};

} // namespace tavlo
