#include <algorithm>
#include <array>
#include <cmath>

#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"

namespace core::synth {

namespace {

using platform::Pcm;

// A vocal tract: three formants, each a band with its loudness.
struct Formant {
    double hz, q;
    float gain;
};
using Vowel = std::array<Formant, 3>;

constexpr Vowel kUh{{{640, 8, 1}, {1190, 6, 0.5f}, {2390, 6, 0.25f}}};
constexpr Vowel kAw{{{570, 6, 1}, {840, 6, 0.7f}, {2410, 5, 0.2f}}};

// A voice: a sawtooth at the pitch `pitch(t)` through the vowel's formants, shaped by
// `level(t)`, with `breath` of noise and `roughness` of the pitch's wobble.
template <class Pitch, class Level>
Signal voice(int rate, double seconds, const Vowel& vowel, Pitch pitch, Level level, float breath,
             double roughness, std::uint32_t seed) {
    Signal s(rate, seconds);
    Oscillator folds(rate);
    Noise noise(seed), wobble(seed + 1);
    OnePole slowWobble;
    std::array<Resonator, 3> tract;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double jitter = 1 + roughness * slowWobble.lowpass(wobble.next(), 30, rate) * 8;
        const float source = folds.saw(pitch(t) * jitter) + breath * noise.next();
        float out = 0;
        for (std::size_t f = 0; f < tract.size(); ++f) {
            out += vowel[f].gain * tract[f].bandpass(source, vowel[f].hz, vowel[f].q, rate);
        }
        s[i] = out * level(t);
    }
    return s;
}

// A customer giving up: a short annoyed "uh!" falling in pitch, died away before the
// sound ends.
Pcm grunt(int rate) {
    return finish(voice(
                      rate, 0.55, kUh, [](double t) { return 95 + 45 * decay(t, 0.12); },
                      [](double t) { return attackDecay(t, 0.02, 0.1); }, 0.15f, 0.03, 171),
                  0.5f);
}

// A deep, rough, gurgling burp.
Pcm burp(int rate) {
    return finish(voice(
                      rate, 0.6, kAw, [](double t) { return 72 + 10 * decay(t, 0.2); },
                      [](double t) {
                          const float gurgle = 0.65f + 0.35f * sine(23 * t);
                          return attackDecay(t, 0.03, 0.18) * gurgle;
                      },
                      0.1f, 0.15, 181),
                  0.55f);
}

// A pleased "mmm!": a hum through closed lips, rising and falling, with the nose's
// ring above it that carries it on a phone's speaker.
Pcm mmm(int rate) {
    constexpr double kSeconds = 0.75;
    Signal s(rate, kSeconds);
    Oscillator folds(rate);
    Resonator lips, murmur, nose;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double contour = t < 0.25 ? 170 + 50 * t / 0.25 : 220 - 60 * (t - 0.25) / 0.5;
        const double hz = contour * (1 + 0.01 * sine(5.5 * t));
        const float source = folds.saw(hz);
        const float hum = lips.lowpass(source, 320, 2, rate) +
                          murmur.bandpass(source, 1000, 3, rate) +
                          0.45f * nose.bandpass(source, 2400, 6, rate);
        s[i] = hum * static_cast<float>(std::min(1.0, t / 0.05)) * fadeBefore(t, kSeconds, 0.2);
    }
    return finish(s, 0.5f);
}

// A crowd clapping: each clapper claps at a pace of their own, a short noise burst
// in a band of their own, and stops at a moment of their own.
Pcm applause(int rate) {
    constexpr int kClappers = 30;
    constexpr double kSeconds = 3.0;
    Signal s(rate, kSeconds);
    Noise draw(191);
    const auto between = [&](double low, double high) {
        return low + (high - low) * (draw.next() + 1) / 2;
    };
    for (int c = 0; c < kClappers; ++c) {
        const double every = between(0.2, 0.28), band = between(800, 2500);
        const double tau = between(0.008, 0.015), stops = between(1.6, 2.9);
        const float loudness = static_cast<float>(between(0.5, 1.0));
        for (double at = between(0, 0.3); at < stops; at += every + between(-0.015, 0.015)) {
            Signal clap(rate, 0.04);
            Resonator palm;
            Noise burst(static_cast<std::uint32_t>(1000 + c * 97 + at * 1000));
            for (std::size_t i = 0; i < clap.size(); ++i) {
                clap[i] = palm.bandpass(burst.next(), band, 1.5, rate) *
                          attackDecay(clap.time(i), 0.001, tau);
            }
            const float swell = static_cast<float>(std::min(1.0, at / 0.25));
            s.add(clap, at, loudness * swell);
        }
    }
    return finish(s, 0.5f);
}

}  // namespace

EffectList peopleSounds() {
    return {{"grunt", grunt}, {"burp", burp}, {"mmm", mmm}, {"applause", applause}};
}

}  // namespace core::synth
