/*
 * Turns curve names into Ease values and computes progress along a curve. Both lookups scan one
 * constant table that ties a name, an enum value and a formula together. The formulas keep no
 * state, and ease() answers for t at or beyond either end before any of them runs.
 */
#include "platform/Easing.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Sets how far the back curves swing outside 0 to 1: with this value backOut peaks near 1.1 at
// about t = 0.58.
constexpr double kBackOvershoot = 1.70158;

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return t * (2 - t);
}

double backIn(double t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

double backOut(double t) {
    const double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

double quartOut(double t) {
    const double u = t - 1;
    return 1 - u * u * u * u;
}

double bounceOut(double t) {
    // Four parabolic arcs, each a smaller bounce than the one before; the last
    // takes whatever the first three do not.
    struct Arc {
        double end, centre, floor;
    };
    constexpr Arc kArcs[] = {{1 / 2.75, 0, 0},
                             {2 / 2.75, 1.5 / 2.75, 0.75},
                             {2.5 / 2.75, 2.25 / 2.75, 0.9375},
                             {1, 2.625 / 2.75, 0.984375}};
    // The search leaves out the last arc, so finding nothing yields that arc and not the end. At t
    // = 0.5 the second arc is taken, giving about 0.766.
    const Arc& arc = *std::find_if(std::begin(kArcs), std::end(kArcs) - 1,
                                   [t](const Arc& a) { return t < a.end; });
    const double u = t - arc.centre;
    // 7.5625 is 2.75 squared, which makes neighbouring arcs meet at exactly 1.
    return 7.5625 * u * u + arc.floor;
}

struct Curve {
    std::string_view name;
    Ease ease;
    double (*at)(double);
};

// Every Ease value needs a row, because ease() uses its search result without checking for the
// end.
constexpr std::array kCurves{
    Curve{"linear", Ease::Linear, linear},
    Curve{"easeIn", Ease::EaseIn, quadIn},
    Curve{"easeOut", Ease::EaseOut, quadOut},
    Curve{"easeInBack", Ease::EaseInBack, backIn},
    Curve{"easeOutBack", Ease::EaseOutBack, backOut},
    Curve{"easeOutQuart", Ease::EaseOutQuart, quartOut},
    Curve{"easeOutBounce", Ease::EaseOutBounce, bounceOut},
};

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    auto it = std::find_if(kCurves.begin(), kCurves.end(),
                           [name](const Curve& c) { return c.name == name; });
    if (it == kCurves.end()) return std::nullopt;
    return it->ease;
}

double ease(Ease curve, double t) {
    // The equations only come close to their end points in floating point.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto it = std::find_if(kCurves.begin(), kCurves.end(),
                           [curve](const Curve& c) { return c.ease == curve; });
    return it->at(t);
}

}  // namespace platform
