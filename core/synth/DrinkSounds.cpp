#include <cmath>

#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"

namespace core::synth {

namespace {

using platform::Pcm;

// A drink poured into a cup: a splashing stream whose ring rises as the cup fills, and
// bubbles, each a short tone sliding up.
Pcm pouring(int rate) {
    constexpr double kSeconds = 1.1;
    Signal s(rate, kSeconds);
    Noise noise(211), turbulence(223), draw(227);
    Resonator cup;
    OnePole gush;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double ring = 700 + 700 * t / kSeconds;
        const float flow = 0.6f + 0.4f * std::abs(gush.lowpass(turbulence.next(), 15, rate)) * 10;
        const float level =
            static_cast<float>(std::min(1.0, t / 0.05)) * fadeBefore(t, kSeconds, 0.25);
        s[i] = cup.bandpass(noise.next(), ring, 3, rate) * flow * level;
    }
    for (int b = 0; b < 20; ++b) {
        const double at = 0.05 + 0.95 * (draw.next() + 1) / 2;
        const double hz = 500 + 350 * (draw.next() + 1) + 400 * at;
        Signal bubble(rate, 0.06);
        Oscillator tone(rate);
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double t = bubble.time(i);
            bubble[i] = tone.sine(hz * (1 + 8 * t)) * attackDecay(t, 0.001, 0.015);
        }
        s.add(bubble, at, 0.5f);
    }
    return finish(s, 0.4f);
}

// A fizzy drink: the hiss of the opening, then bubbles bursting ever more thinly.
Pcm fizz(int rate) {
    constexpr double kSeconds = 1.3;
    Signal s(rate, kSeconds);
    Noise noise(241), pops(251);
    OnePole air;
    Resonator sparkle;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const float hiss = air.highpass(noise.next(), 3000, rate) * attackDecay(t, 0.005, 0.12);
        const float chance = 0.12f * decay(t, 0.5);  // of a pop at this sample
        const float draw = pops.next();
        const float pop = std::abs(draw) < chance ? draw / chance : 0.0f;
        s[i] = hiss + 0.5f * sparkle.bandpass(pop, 5000, 2, rate) * fadeBefore(t, kSeconds, 0.3);
    }
    return finish(s, 0.4f);
}

}  // namespace

EffectList drinkSounds() {
    return {{"liquid", pouring}, {"soda", fizz}};
}

}  // namespace core::synth
