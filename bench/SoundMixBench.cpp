// The loudest moments a day's sound goes through: a bomb's blast with its power items
// going off, all at once over the music, at the moment of the track where they add up
// loudest. Reports the peak the sounds add up to (of full scale) and how many samples of
// that sum lie past 16 bits (a plain clamp cuts them flat), the peak that comes out of
// the mixer and how many of its samples sit at full scale (clipped). The time is the
// mixer's cost for the 1.4 s of the blast, block by block as the audio device asks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/synth/Effects.h"
#include "core/synth/Score.h"
#include "core/synth/Tunes.h"
#include "platform/sdl/SdlMusicChannel.h"
#include "platform/sdl/SoundMixer.h"

namespace {

constexpr int kRate = 22050;  // as the game plays them
constexpr std::size_t kBlock = 512;
constexpr double kFullScale = 32767;

// By the benchmark's second argument: a bomb that sets off a power pizza, a coin and a
// clock; two bombs, a power pizza, both coins and a clock, with the one blip for the
// ingredients the blast takes.
const std::vector<std::vector<std::string>> kBlasts{
    {"explode", "register", "coins01", "clock"},
    {"explode", "explode", "register", "coins01", "coins02", "clock", "blip12"}};

std::vector<platform::EffectSamples> blastSounds(const std::vector<std::string>& names) {
    const auto effects = core::synth::allEffects();
    std::vector<platform::EffectSamples> sounds;
    for (const std::string& name : names) {
        const auto it = std::find_if(effects.begin(), effects.end(),
                                     [&](const auto& effect) { return effect.first == name; });
        sounds.push_back(
            std::make_shared<const std::vector<std::int16_t>>(it->second(kRate).samples));
    }
    return sounds;
}

struct Asked {
    double peak = 0;   // of full scale
    int pastFull = 0;  // samples
};

// The blast's samples added up with the track's from `startFrame` on, as plain numbers.
Asked asked(const std::vector<platform::EffectSamples>& sounds, const std::vector<float>& track,
            std::size_t startFrame) {
    std::size_t longest = 0;
    for (const auto& sound : sounds) longest = std::max(longest, sound->size());
    Asked asked;
    for (std::size_t i = 0; i < longest && startFrame + i < track.size(); ++i) {
        double sum = std::lround(std::clamp(track[startFrame + i], -1.0f, 1.0f) * kFullScale);
        for (const auto& sound : sounds) {
            if (i < sound->size()) sum += (*sound)[i];
        }
        asked.peak = std::max(asked.peak, std::abs(sum) / kFullScale);
        asked.pastFull += std::abs(sum) > kFullScale;
    }
    return asked;
}

void MixTheBombPileUp(benchmark::State& state) {
    const auto tune =
        state.range(0) == 0 ? core::synth::pizzaParlourSwing() : core::synth::crustRushGalop();
    const auto score = core::synth::scoreOf(tune);
    const auto sounds = blastSounds(kBlasts[static_cast<std::size_t>(state.range(1))]);
    const std::vector<float> track = core::synth::renderAll(*score, kRate).samples();

    // The blast goes off where it adds up loudest, looked for every 50 ms of the track.
    std::size_t worstFrame = 0;
    Asked worst;
    for (std::size_t frame = 0; frame < track.size(); frame += kRate / 20) {
        const Asked here = asked(sounds, track, frame);
        if (here.peak > worst.peak) worst = here, worstFrame = frame;
    }

    const std::size_t blocks = (sounds.front()->size() + kBlock - 1) / kBlock;
    std::vector<std::int16_t> out(blocks * kBlock);
    for (auto _ : state) {
        platform::SdlMusicChannel music(kRate);
        music.play(score, 1000.0 * static_cast<double>(worstFrame) / kRate);
        platform::SoundMixer mixer(music, kRate);
        for (const auto& sound : sounds) mixer.play(sound);
        for (std::size_t b = 0; b < blocks; ++b)
            mixer.mix(std::span(out).subspan(b * kBlock, kBlock));
        benchmark::DoNotOptimize(out.data());
    }
    int peak = 0, clipped = 0;
    for (std::int16_t x : out) {
        peak = std::max(peak, std::abs(int{x}));
        clipped += x == 32767 || x == -32768;
    }
    state.counters["asked_peak"] = worst.peak;
    state.counters["asked_past_full"] = worst.pastFull;
    state.counters["out_peak"] = peak / kFullScale;
    state.counters["clipped"] = clipped;
    state.counters["at_s"] = static_cast<double>(worstFrame) / kRate;
    state.SetLabel(std::string(state.range(0) == 0 ? "music01, " : "music02, ") +
                   (state.range(1) == 0 ? "one bomb" : "two bombs"));
}
BENCHMARK(MixTheBombPileUp)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"track", "blast"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
