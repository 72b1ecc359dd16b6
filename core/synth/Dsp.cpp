/*
 * Building blocks for making sounds sample by sample: noise, oscillators, envelopes, filters and a
 * mixing buffer. The oscillator, filters and Noise carry state from one call to the next, so each
 * needs its own object per voice and one call per sample, in order. The envelopes and noiseAt
 * depend on their arguments alone. A filled Signal ends in finish, which turns it into 16-bit
 * samples.
 */
#include "core/synth/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core::synth {

namespace {
constexpr double kEaseInMs = 3;
constexpr double kEaseOutMs = 30;
}  // namespace

float noiseAt(std::uint64_t seed, std::int64_t index) {
    // SplitMix64's finaliser over the pair: well mixed, and no state.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits, scaled by 2^-23, give values from -1 up to but not including 1.
    return static_cast<float>(static_cast<double>(z >> 40) * 0x1.0p-23 - 1.0);
}

float Noise::next() {
    // Zero is a fixed point of these shifts: a state of 0 would give -1 for ever.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) * 0x1.0p-31 - 1.0);
}

double Oscillator::step(double hz) {
    cycles_ += hz / rate_;
    // Keeps the phase within one cycle, so precision does not fade over a long sound.
    cycles_ -= std::floor(cycles_);
    return cycles_;
}

float Oscillator::saw(double hz) {
    // A bare saw jumps from 1 to -1, which aliases. The correction bends one sample's width on
    // each side of the jump so that both sides meet at 0: at p = 0 the smoothing is -1 and the
    // result 0. Capping dt at half a cycle keeps the two zones from overlapping.
    const double p = step(hz), dt = std::min(0.5, hz / rate_);
    double smoothing = 0;
    if (p < dt) {
        const double x = p / dt;
        smoothing = x + x - x * x - 1;
    } else if (p > 1 - dt) {
        const double x = (p - 1) / dt;
        smoothing = x * x + x + x + 1;
    }
    return static_cast<float>(2 * p - 1 - smoothing);
}

float decay(double t, double tau) {
    return static_cast<float>(std::exp(-t / tau));
}

float attackDecay(double t, double attack, double tau) {
    // An attack of 0 skips the division for t from 0 on and starts at full level.
    if (t < attack) return static_cast<float>(t / attack);
    return decay(t - attack, tau);
}

float fadeBefore(double t, double end, double fade) {
    // With end 1.1 and fade 0.25 the level is 1 until 0.85, 0.5 at 0.975 and 0 from 1.1 on.
    return static_cast<float>(std::clamp((end - t) / fade, 0.0, 1.0));
}

float OnePole::lowpass(float x, double cutoffHz, int sampleRate) {
    // For a positive cutoff this lies between 0 and 1, so the output moves towards the input
    // without overshooting.
    const double a = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / sampleRate);
    y_ += static_cast<float>(a * (x - y_));
    return y_;
}

Resonator::Out Resonator::filter(float x, double cutoffHz, double q, int sampleRate) {
    // Simper's trapezoidal state-variable filter.
    if (cutoffHz != hz_ || q != q_) {
        // The tangent is costly, so the coefficients are worked out again only when cutoff or q
        // changes. The clamp holds the cutoff below half the sample rate, where the tangent would
        // run to infinity.
        hz_ = cutoffHz;
        q_ = q;
        const double g =
            std::tan(std::numbers::pi * std::clamp(cutoffHz, 10.0, 0.45 * sampleRate) / sampleRate);
        const double k = 1 / q;
        a1_ = 1 / (1 + g * (g + k));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = static_cast<float>(2 * v1 - ic1_);
    ic2_ = static_cast<float>(2 * v2 - ic2_);
    return {static_cast<float>(v2), static_cast<float>(v1)};
}

Signal::Signal(int sampleRate, double seconds)
    : rate_(sampleRate),
      samples_(static_cast<std::size_t>(std::ceil(std::max(0.0, seconds) * sampleRate))) {}

std::size_t Signal::frameAt(double seconds) const {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate_));
}

void Signal::add(const Signal& other, double atSeconds, float gain) {
    const std::size_t first = frameAt(atSeconds);
    // Whatever would run past the end of this signal is dropped; the buffer does not grow.
    for (std::size_t i = 0; i < other.size() && first + i < size(); ++i) {
        samples_[first + i] += other[i] * gain;
    }
}

platform::Pcm finish(Signal signal, float peak) {
    std::vector<float>& s = signal.samples();
    const auto framesOf = [&](double ms) {
        // Each ramp takes at most a quarter of the signal, so the two cannot overlap in a very
        // short sound.
        return std::min(s.size() / 4, static_cast<std::size_t>(ms * signal.rate() / 1000));
    };
    const std::size_t easeIn = framesOf(kEaseInMs), easeOut = framesOf(kEaseOutMs);
    for (std::size_t i = 0; i < easeIn; ++i) s[i] *= static_cast<float>(i) / easeIn;
    for (std::size_t i = 0; i < easeOut; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / easeOut;
    float loudest = 0;
    for (float x : s) loudest = std::max(loudest, std::abs(x));
    // Silence gets scale 0 instead of a division by zero. The cap of 0.99 keeps the rounded
    // samples within 16 bits.
    const float scale = loudest > 0 ? std::clamp(peak, 0.0f, 0.99f) / loudest : 0;

    platform::Pcm pcm;
    pcm.sampleRate = signal.rate();
    pcm.samples.reserve(s.size());
    for (float x : s)
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(x * scale * 32767)));
    return pcm;
}

}  // namespace core::synth
