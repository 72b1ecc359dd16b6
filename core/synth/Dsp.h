#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

// The building blocks the game's sounds are made of: oscillators, noise, envelopes and
// filters, and the finishing of a made sound into PCM.
namespace core::synth {

// sin(2π·cycles) for any number of cycles, to about 0.1 %: cheap enough for every
// voice of a track, rendered while it plays.
inline float sine(double cycles) {
    // A parabola through the half-waves, with one refining step.
    const double x = cycles - std::floor(cycles + 0.5);  // in [-0.5, 0.5)
    const double y = 8 * x - 16 * x * std::abs(x);
    return static_cast<float>(0.225 * (y * std::abs(y) - y) + y);
}

// A square wave of the same phase: +1 in the first half of each cycle, -1 after.
inline float square(double cycles) {
    return cycles - std::floor(cycles) < 0.5 ? 1.0f : -1.0f;
}

// White noise in [-1, 1) as a pure function of a seed and a sample index, for sounds
// that must render the same from any frame.
float noiseAt(std::uint64_t seed, std::int64_t index);

// White noise in [-1, 1), one sample after another from a seed.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

  private:
    std::uint32_t state_;
};

// An oscillator whose pitch may change from one sample to the next.
class Oscillator {
  public:
    explicit Oscillator(int sampleRate) : rate_(sampleRate) {}
    // Advances by one sample at `hz` and returns the phase in cycles, in [0, 1).
    double step(double hz);
    float sine(double hz) { return synth::sine(step(hz)); }
    // A sawtooth with its steps smoothed (PolyBLEP), so high voices do not alias.
    float saw(double hz);

  private:
    int rate_;
    double cycles_ = 0;
};

// Envelopes over the time t in seconds since the sound began.
// e^(-t/tau).
float decay(double t, double tau);
// A linear rise over `attack`, then e^(-(t - attack)/tau).
float attackDecay(double t, double attack, double tau);
// 1, falling linearly to 0 over `fade` before `end`, and 0 after it.
float fadeBefore(double t, double end, double fade);

// A one-pole low-pass filter; its high-pass is the input less the low-pass.
class OnePole {
  public:
    float lowpass(float x, double cutoffHz, int sampleRate);
    float highpass(float x, double cutoffHz, int sampleRate) {
        return x - lowpass(x, cutoffHz, sampleRate);
    }

  private:
    float y_ = 0;
};

// A state-variable filter, stable while its cutoff moves from sample to sample.
class Resonator {
  public:
    struct Out {
        float low, band;
    };
    Out filter(float x, double cutoffHz, double q, int sampleRate);
    float bandpass(float x, double hz, double q, int sampleRate) {
        return filter(x, hz, q, sampleRate).band;
    }
    float lowpass(float x, double hz, double q, int sampleRate) {
        return filter(x, hz, q, sampleRate).low;
    }

  private:
    float ic1_ = 0, ic2_ = 0;
    // The coefficients of the last cutoff and q, worked out again only when they change.
    double hz_ = -1, q_ = -1;
    double a1_ = 0, a2_ = 0, a3_ = 0;
};

// A sound being made: mono samples, roughly in [-1, 1], at one rate.
class Signal {
  public:
    Signal(int sampleRate, double seconds);
    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double time(std::size_t i) const { return static_cast<double>(i) / rate_; }
    std::size_t frameAt(double seconds) const;
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    // Mixes `other` in from `atSeconds` on, scaled by `gain`; what runs past the end is cut.
    void add(const Signal& other, double atSeconds, float gain = 1);
    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>& samples() { return samples_; }

  private:
    int rate_;
    std::vector<float> samples_;
};

// Scales the sound so its loudest sample is `peak` (of full scale), eases its first 3 ms
// in and its last 30 ms out so it starts and ends in silence, and turns it into PCM.
platform::Pcm finish(Signal signal, float peak);

}  // namespace core::synth
