#include <array>

#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"
#include "core/synth/Notation.h"
#include "core/synth/Struck.h"

namespace core::synth {

namespace {

using platform::Pcm;

// A small brass bell; its partials lie well apart from whole multiples.
constexpr std::array<Partial, 4> kBrassBell{
    {{1, 1, 0.3}, {2.32, 0.5, 0.2}, {4.25, 0.25, 0.1}, {6.63, 0.12, 0.06}}};

// The till's bell: bright and short.
constexpr std::array<Partial, 4> kTillBell{
    {{1, 1, 0.25}, {2.76, 0.45, 0.13}, {5.4, 0.22, 0.07}, {8.93, 0.1, 0.04}}};

// A chime with nearly whole-number partials: a clear, sweet ding.
constexpr std::array<Partial, 4> kChime{
    {{1, 1, 0.25}, {2, 0.22, 0.15}, {3.01, 0.07, 0.08}, {4.2, 0.04, 0.05}}};

// A cash register: the key's clunk, the drawer sliding out, the bell, a rattle of coins,
// with the bell rung out before the sound ends.
Pcm cashRegister(int rate) {
    Signal s(rate, 1.3);
    Noise noise(101);
    OnePole clunkTone;
    Resonator drawer;
    Oscillator thunk(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const float clunk = clunkTone.lowpass(noise.next(), 2500, rate) * decay(t, 0.006) * 2 +
                            0.5f * thunk.sine(180) * attackDecay(t, 0.001, 0.02);
        const double slide = t - 0.04;
        const float slideLevel = slide > 0 ? attackDecay(slide, 0.02, 0.05) : 0;
        s[i] = clunk + 0.6f * drawer.bandpass(noise.next(), 1200, 1, rate) * slideLevel;
    }
    strike(s, 0.09, 2093, kTillBell, 0.6f);
    strike(s, 0.092, 2150, kTillBell, 0.35f);
    static constexpr std::array<Partial, 3> kCoin{
        {{1, 1, 0.03}, {1.52, 0.6, 0.02}, {2.4, 0.3, 0.015}}};
    for (auto [at, hz] :
         {std::array{0.16, 3900.0}, std::array{0.22, 4400.0}, std::array{0.3, 3600.0}}) {
        strike(s, at, hz, kCoin, 0.15f);
    }
    return finish(s, 0.55f);
}

// The bell on the shop door, swinging on its spring: a few quick strikes, dying down and
// rung out before the sound ends.
Pcm doorBell(int rate) {
    Signal s(rate, 1.7);
    static constexpr std::array<std::array<double, 3>, 5> kStrikes{{{0.0, 1480, 1.0},
                                                                    {0.09, 1560, 0.7},
                                                                    {0.17, 1480, 0.8},
                                                                    {0.3, 1560, 0.5},
                                                                    {0.45, 1480, 0.35}}};
    for (auto [at, hz, loudness] : kStrikes)
        strike(s, at, hz, kBrassBell, static_cast<float>(loudness));
    return finish(s, 0.45f);
}

// Long enough for the chime to ring out.
Pcm ding(int rate) {
    Signal s(rate, 1.4);
    strike(s, 0, hzOf(midiOf("e6")), kChime, 1);
    return finish(s, 0.45f);
}

}  // namespace

EffectList shopSounds() {
    return {{"register", cashRegister}, {"bell", doorBell}, {"ding", ding}};
}

}  // namespace core::synth
