// The start-up from nothing to the main menu on the headless backends: the art
// description read, the stage built, the tables made and the saved game loaded.

#include <benchmark/benchmark.h>

#include "tests/support/Harness.h"

namespace {

void StartUpToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::Harness harness;
        benchmark::DoNotOptimize(harness.startToMenu());
    }
}
BENCHMARK(StartUpToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
