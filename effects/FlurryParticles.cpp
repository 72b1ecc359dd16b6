/*
 * Each axis gets its own whole-number offset from -3 to 3, x drawn first.
 */
#include "effects/FlurryParticles.h"

namespace effects {

std::pair<double, double> FlurryParticles::particleTarget(double px, double py) {
    const double x = px - distance + random().between(0, 2 * distance);
    return {x, py - distance + random().between(0, 2 * distance)};
}

}  // namespace effects
