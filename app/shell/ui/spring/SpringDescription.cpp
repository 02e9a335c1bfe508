/*
 * Builds spring physics from a duration and bounce, using unit mass and a stiffness whose undamped
 * period equals the duration, and reads the damping ratio back.
 */
#include "shell/ui/spring/SpringDescription.h"

#include <cmath>
#include <numbers>

namespace tavlo {

SpringDescription SpringDescription::fromDurationAndBounce(std::chrono::milliseconds duration, double bounce)
{
    const double seconds = std::chrono::duration<double>(duration).count();
    const double mass = 1.0;
    const double stiffness = 4 * std::numbers::pi * std::numbers::pi * mass / (seconds * seconds);
    // Bounce 0.3 gives ratio 0.7; bounce −0.5 gives ratio 2, which is over-damped.
    const double ratio = bounce > 0 ? 1.0 - bounce : 1.0 / (1.0 + bounce);
    return {mass, stiffness, ratio * 2 * std::sqrt(mass * stiffness)};
}

double SpringDescription::dampingRatio() const
{
    return damping / (2 * std::sqrt(stiffness * mass));
}

} // namespace tavlo
