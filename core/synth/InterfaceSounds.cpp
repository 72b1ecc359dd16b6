#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"
#include "core/synth/Notation.h"
#include "core/synth/Struck.h"
#include "screens/ScreenParts.h"

namespace core::synth {

namespace {

using platform::Pcm;

// A soft click: a short wooden tock with a breath of noise.
Pcm button(int rate) {
    Signal s(rate, 0.06);
    Oscillator tone(rate);
    Noise noise(11);
    OnePole soften;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double hz = 900 + 500 * decay(t, 0.004);
        s[i] = tone.sine(hz) * attackDecay(t, 0.0005, 0.008) +
               0.8f * soften.lowpass(noise.next(), 3000, rate) * decay(t, 0.002);
    }
    return finish(s, 0.35f);
}

// A dull refusal: two knocks on wood, the second lower. Each is a hollow tone of a few
// hundred Hz, the pitch a phone's speaker plays, that drops as it dies, with the tap of
// the knuckle and a soft thud under it; each rings out before the sound ends.
Pcm refusal(int rate) {
    Signal s(rate, 0.32);
    for (auto [at, pitch, loudness] : {std::array{0.0, 1.0, 1.0}, std::array{0.11, 0.8, 0.8}}) {
        Oscillator wood(rate), thud(rate);
        Noise noise(23);
        Resonator knuckle;
        for (std::size_t i = s.frameAt(at); i < s.size(); ++i) {
            const double t = s.time(i) - at;
            const double cycles = wood.step(pitch * (360 + 80 * decay(t, 0.008)));
            const float hollow = (sine(cycles) + 0.3f * sine(2.7 * cycles) * decay(t, 0.012)) *
                                 attackDecay(t, 0.001, 0.028);
            const float tap = knuckle.bandpass(noise.next(), pitch * 1100, 2, rate) *
                              attackDecay(t, 0.0005, 0.005);
            const float low = thud.sine(pitch * 120) * attackDecay(t, 0.003, 0.02);
            s[i] += static_cast<float>(loudness) * (hollow + 0.5f * tap + 0.35f * low);
        }
    }
    return finish(s, 0.55f);
}

// An eraser rubbed back and forth three times.
Pcm eraser(int rate) {
    constexpr double kStroke = 0.18, kEvery = 0.2;
    Signal s(rate, 3 * kEvery + 0.02);
    Noise noise(37), grip(41);
    Resonator band;
    OnePole stickSlip;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const int stroke = static_cast<int>(t / kEvery);
        const double into = t - stroke * kEvery;
        if (stroke > 2 || into > kStroke) continue;
        const float shape =
            static_cast<float>(std::pow(std::sin(std::numbers::pi * into / kStroke), 2));
        const double centre = stroke % 2 == 0 ? 1900 : 2400;
        const float judder = 0.55f + 0.45f * std::abs(stickSlip.lowpass(grip.next(), 90, rate)) * 6;
        s[i] = band.bandpass(noise.next(), centre, 1.3, rate) * shape * judder;
    }
    return finish(s, 0.35f);
}

// A clock's tick: a sharp, high, woody click.
Pcm tick(int rate) {
    Signal s(rate, 0.05);
    Noise noise(53);
    Resonator ring;
    Oscillator tone(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        s[i] = ring.bandpass(noise.next(), 3500, 8, rate) * decay(t, 0.004) +
               0.5f * tone.sine(2800) * attackDecay(t, 0.0003, 0.003);
    }
    return finish(s, 0.3f);
}

// One of the twelve blips: a round note that slides up into its pitch and rings out
// before the sound ends.
Pcm blip(int rate, double hz) {
    Signal s(rate, 0.28);
    Oscillator tone(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double cycles = tone.step(hz * (1 - 0.25 * decay(t, 0.012)));
        s[i] = (sine(cycles) + 0.2f * sine(2 * cycles)) * attackDecay(t, 0.002, 0.045);
    }
    return finish(s, 0.35f);
}

// A beep of odd harmonics, like a start light's, held and let go.
Signal beep(int rate, double hz, double held, double seconds) {
    Signal s(rate, seconds);
    Oscillator tone(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double cycles = tone.step(hz);
        const float buzz = sine(cycles) + sine(3 * cycles) / 5 + sine(5 * cycles) / 12;
        const float level = t < held ? attackDecay(t, 0.005, 1.5) : decay(t - held, 0.03);
        s[i] = buzz * level;
    }
    return s;
}

Pcm raceCount(int rate) {
    return finish(beep(rate, hzOf(midiOf("a5")), 0.22, 0.4), 0.25f);
}

Pcm raceGo(int rate) {
    return finish(beep(rate, hzOf(midiOf("a6")), 0.5, 0.7), 0.28f);
}

// Notes struck one after another, each bending by `bend` of its pitch as it dies away.
Signal run(int rate, std::span<const char* const> pitches, double every, double bend,
           double seconds) {
    Signal s(rate, seconds);
    for (std::size_t n = 0; n < pitches.size(); ++n) {
        const double hz = hzOf(midiOf(pitches[n]));
        const double at = n * every;
        const bool last = n + 1 == pitches.size();
        Oscillator tone(rate);
        for (std::size_t i = s.frameAt(at); i < s.size(); ++i) {
            const double t = s.time(i) - at;
            const double cycles = tone.step(hz * (1 + bend * (1 - decay(t, 0.08))));
            const float body = sine(cycles) + 0.3f * sine(2 * cycles) + 0.1f * sine(3 * cycles);
            // The last note rings longest, and out, before the sound ends.
            s[i] += body * attackDecay(t, 0.003, last ? 0.1 : 0.07);
        }
    }
    return s;
}

Pcm powerUp(int rate) {
    static constexpr std::array<const char*, 5> kUp{"c5", "e5", "g5", "c6", "e6"};
    return finish(run(rate, kUp, 0.06, 0.02, 0.75), 0.4f);
}

Pcm powerDown(int rate) {
    static constexpr std::array<const char*, 5> kDown{"e6", "c6", "g5", "e5", "c5"};
    return finish(run(rate, kDown, 0.07, -0.04, 0.8), 0.4f);
}

// The experience bar filling: a glittering run up two octaves over a rising hum. The hum
// has faded and the last note rung out before the sound ends.
Pcm experience(int rate) {
    static constexpr std::array<const char*, 11> kRun{"c5", "d5", "e5", "g5", "a5", "c6",
                                                      "d6", "e6", "g6", "a6", "c7"};
    static constexpr std::array<Partial, 3> kGlass{
        {{1, 1, 0.2}, {2.01, 0.3, 0.08}, {3.98, 0.1, 0.04}}};
    constexpr double kEvery = 0.13, kSeconds = 2.3, kHumGone = 2.2;
    Signal s(rate, kSeconds);
    for (std::size_t n = 0; n < kRun.size(); ++n) {
        strike(s, n * kEvery, hzOf(midiOf(kRun[n])), kGlass, n + 1 == kRun.size() ? 1.0f : 0.7f);
    }
    Oscillator hum(rate);
    const double rising = kRun.size() * kEvery;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double hz = 300 * std::exp2(2 * std::min(t, rising) / rising);
        const float swell =
            static_cast<float>(std::min(1.0, t / rising)) * fadeBefore(t, kHumGone, 0.7);
        s[i] += 0.25f * hum.sine(hz) * swell;
    }
    return finish(s, 0.4f);
}

// A puff of air: noise through a band that sweeps down, over a soft low thump.
Pcm poof(int rate) {
    Signal s(rate, 0.55);
    Noise noise(71);
    Resonator band;
    Oscillator thump(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = s.time(i);
        const double centre = 400 + 2100 * decay(t, 0.08);
        s[i] = band.bandpass(noise.next(), centre, 0.8, rate) * attackDecay(t, 0.01, 0.12) +
               0.6f * thump.sine(60 + 60 * decay(t, 0.04)) * attackDecay(t, 0.004, 0.06);
    }
    return finish(s, 0.5f);
}

// The blips rise through two octaves of a pentatonic scale, so any of them after any
// other sounds well.
constexpr std::array<const char*, 12> kBlipPitches{"c5", "d5", "e5", "g5", "a5", "c6",
                                                   "d6", "e6", "g6", "a6", "c7", "d7"};

}  // namespace

EffectList interfaceSounds() {
    EffectList list{{"btn", button},      {"thump", refusal},       {"eraser", eraser},
                    {"tick", tick},       {"raceCount", raceCount}, {"raceGo", raceGo},
                    {"powerUp", powerUp}, {"powerDown", powerDown}, {"xpUp", experience},
                    {"poof", poof}};
    for (std::size_t n = 0; n < kBlipPitches.size(); ++n) {
        const std::string name = screens::numberedName("blip", static_cast<int>(n) + 1);
        const double hz = hzOf(midiOf(kBlipPitches[n]));
        list.emplace_back(name, [hz](int rate) { return blip(rate, hz); });
    }
    return list;
}

}  // namespace core::synth
