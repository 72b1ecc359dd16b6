// What the game's sounds cost: registering them at start-up (all the main menu waits
// for), making each effect when it is first played, and rendering the music while a
// day plays, with the memory each takes.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/synth/Effects.h"
#include "core/synth/GameSounds.h"
#include "core/synth/Tunes.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessAudio.h"

namespace {

constexpr int kRate = 22050;  // as the game plays them
constexpr int kBlock = 512;   // frames the mixer asks for at a time

void RegisterEverySound(benchmark::State& state) {
    platform::Clock clock;
    for (auto _ : state) {
        platform::HeadlessAudio audio(clock);
        core::synth::loadGameSounds(audio);
        benchmark::DoNotOptimize(audio);
    }
}
BENCHMARK(RegisterEverySound)->Unit(benchmark::kMillisecond);

// Every effect made once, as a game that plays them all has done in the end.
void MakeEveryEffect(benchmark::State& state) {
    const auto effects = core::synth::allEffects();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& [name, recipe] : effects) bytes += recipe(kRate).samples.size() * 2;
    }
    state.counters["pcm_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(MakeEveryEffect)->Unit(benchmark::kMillisecond);

// One effect made on its first play: the delay that play adds, at worst.
void MakeOneEffect(benchmark::State& state) {
    const auto effects = core::synth::allEffects();
    const auto& [name, recipe] = effects[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(recipe(kRate));
    state.SetLabel(name);
}
BENCHMARK(MakeOneEffect)->DenseRange(0, 35)->Unit(benchmark::kMicrosecond);

// One second of a track rendered block by block, as the audio thread does: the time
// per iteration over 1 s is the share of a core the music takes.
void RenderOneSecondOfMusic(benchmark::State& state) {
    const auto tune =
        state.range(0) == 0 ? core::synth::pizzaParlourSwing() : core::synth::crustRushGalop();
    const auto score = core::synth::scoreOf(tune);
    std::vector<float> block(kBlock);
    std::int64_t frame = 30 * kRate;  // in the thick of it
    for (auto _ : state) {
        for (int i = 0; i < kRate / kBlock; ++i, frame += kBlock)
            score->render(kRate, frame, block);
        if (frame > 110 * kRate) frame = 30 * kRate;
    }
    state.counters["notes_kB"] =
        static_cast<double>(score->notes().size() * sizeof(core::synth::Note)) / 1024;
    state.SetLabel(state.range(0) == 0 ? "music01" : "music02");
}
BENCHMARK(RenderOneSecondOfMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
