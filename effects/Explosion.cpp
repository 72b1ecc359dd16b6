#include "effects/Explosion.h"

#include <cmath>

namespace effects {

namespace {

// The two flights a particle may take: ceiling(random x (p + reach)) + p - back.
struct Flight {
    double reach, back;
};
constexpr Flight kLongFlight{50, 25}, kShortFlight{25, 15};

}  // namespace

std::pair<double, double> Explosion::particleTarget(double px, double py) {
    const Flight flight = random().next() < 0.5 ? kLongFlight : kShortFlight;
    auto along = [&](double p) {
        return std::ceil(random().next() * (p + flight.reach)) + p - flight.back;
    };
    const double x = along(px);
    return {x, along(py)};
}

void Explosion::prepareBlast(platform::DisplayItem& blast) {
    const int x = random().between(1, 2);
    blast.setPosition(x, random().between(1, 2));
}

}  // namespace effects
