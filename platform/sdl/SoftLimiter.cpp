#include "platform/sdl/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kHoldSeconds = 0.03;  // longer than a cycle of the lowest tones, 35 Hz
constexpr double kReleaseSeconds = 0.15;
// A peak this close to the level holds it again: the next cycle's highest sample seldom
// lands exactly on the level, and the gain must not move between cycles.
constexpr float kRenewing = 0.98f;

// Unchanged up to the knee, then bent smoothly towards the ceiling: the slope is 1 at
// the knee and falls to 0 on the way up.
float bent(float level) {
    constexpr float kRoom = SoftLimiter::kCeiling - SoftLimiter::kKnee;
    if (level <= SoftLimiter::kKnee) return level;
    return SoftLimiter::kKnee + kRoom * std::tanh((level - SoftLimiter::kKnee) / kRoom);
}
}  // namespace

SoftLimiter::SoftLimiter(int sampleRate)
    : holdFrames_(static_cast<int>(kHoldSeconds * sampleRate)),
      release_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * sampleRate)))) {}

float SoftLimiter::limit(float x) {
    const float size = std::abs(x);
    if (size >= kRenewing * level_) {
        level_ = std::max(level_, size);
        held_ = holdFrames_;
    } else if (held_ > 0) {
        --held_;
    } else if (level_ > kKnee) {
        level_ = std::max(kKnee, level_ * release_);  // at the knee it no longer matters
    }
    // |x| never exceeds the level, so the result never exceeds bent(level) <= the ceiling.
    // While the level rises with the samples the result is bent(|x|): it follows the
    // waveform smoothly, with no step.
    if (level_ <= kKnee) return x;
    return x * (bent(level_) / level_);
}

}  // namespace platform
