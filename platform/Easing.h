#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The named easing curves of the tween facility (the standard Penner equations).
enum class Ease { Linear, EaseIn, EaseOut, EaseInBack, EaseOutBack, EaseOutQuart, EaseOutBounce };

// The curve of a name such as "easeOutBack"; nullopt for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);

// Progress along the curve at t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every
// curve (the "back" curves overshoot in between).
double ease(Ease curve, double t);

}  // namespace platform
