#include <algorithm>
#include <array>
#include <cmath>

#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"
#include "core/synth/Notation.h"
#include "core/synth/Struck.h"

namespace core::synth {

namespace {

using platform::Pcm;

// A small coin: high, thin and quick to die.
constexpr std::array<Partial, 4> kCoin{
    {{1, 1, 0.05}, {1.46, 0.7, 0.038}, {2.12, 0.45, 0.025}, {2.93, 0.25, 0.017}}};

// Coins tumbling onto each other: `clinks` strikes at pitches and moments drawn from
// `seed`, coming closer together and softer; the last has rung out before the sound ends.
Pcm coins(int rate, int clinks, std::uint32_t seed) {
    Signal s(rate, 0.6);
    Noise draw(seed);
    double at = 0;
    for (int n = 0; n < clinks; ++n) {
        const double hz = 3300 + 700 * draw.next();
        const float loudness = 1.0f - 0.12f * static_cast<float>(n);
        strike(s, at, hz, kCoin, loudness);
        at += (0.09 - 0.01 * n) * (1 + 0.3 * draw.next());
    }
    return finish(s, 0.45f);
}

// The clock item: a quick tick-tock, then a bright ting as the seconds are added, rung
// out before the sound ends.
Pcm clock(int rate) {
    Signal s(rate, 1.0);
    static constexpr std::array<Partial, 2> kTick{{{1, 1, 0.004}, {2.7, 0.5, 0.002}}};
    static constexpr std::array<Partial, 3> kTing{
        {{1, 1, 0.13}, {2.76, 0.3, 0.06}, {5.4, 0.1, 0.03}}};
    for (int n = 0; n < 4; ++n) strike(s, 0.08 * n, n % 2 == 0 ? 3200 : 2400, kTick, 0.8f);
    strike(s, 0.34, hzOf(midiOf("e7")), kTing, 0.7f);
    return finish(s, 0.45f);
}

// A bomb: a roar of noise closing down to a rumble, a deep boom under it, and debris:
// crackles that come thick at first and thin out and die away with the roar. Each
// crackle is a tiny ring, not a bare step, so it crackles without clicking.
Pcm explosion(int rate) {
    Signal s(rate, 1.4);
    Noise noise(131), debris(137);
    Resonator roar, crackleRing;
    Oscillator boom(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double cutoff = 150 + 3900 * decay(t, 0.25);
        const float body =
            roar.lowpass(noise.next(), cutoff, 0.7, rate) * attackDecay(t, 0.003, 0.35);
        const float sub = boom.sine(35 + 35 * decay(t, 0.15)) * attackDecay(t, 0.002, 0.25);
        const float debrisLevel =
            static_cast<float>(std::clamp((t - 0.05) / 0.05, 0.0, 1.0)) * decay(t, 0.3);
        const float grit = debris.next();
        const float crackle = std::abs(grit) > 1 - 0.005f * debrisLevel ? grit : 0.0f;
        s[i] = body + 0.9f * sub + 3 * crackleRing.bandpass(crackle, 2200, 1.5, rate) * debrisLevel;
    }
    return finish(s, 0.75f);
}

}  // namespace

EffectList powerItemSounds() {
    return {{"coins01", [](int rate) { return coins(rate, 4, 151); }},
            {"coins02", [](int rate) { return coins(rate, 6, 157); }},
            {"clock", clock},
            {"explode", explosion}};
}

}  // namespace core::synth
