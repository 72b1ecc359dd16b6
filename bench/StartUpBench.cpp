// The start-up from nothing to the main menu on the headless backends: the art
// description read, the stage built, the tables made and the saved game loaded; and
// the stage alone, built from the layout files and from their compiled form.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "screens/Layout.h"
#include "tests/support/Harness.h"

namespace {

void StartUpToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::Harness harness;
        benchmark::DoNotOptimize(harness.startToMenu());
    }
}
BENCHMARK(StartUpToMainMenu)->Unit(benchmark::kMillisecond);

void StageFromTheLayoutFiles(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout";
    for (auto _ : state) {
        screens::Layout layout;
        std::string error;
        if (!layout.load(folder, error)) throw std::runtime_error(error);
        benchmark::DoNotOptimize(layout.takeStage());
    }
}
BENCHMARK(StageFromTheLayoutFiles)->Unit(benchmark::kMillisecond);

void StageFromTheCompiledLayout(benchmark::State& state) {
    for (auto _ : state) {
        screens::Layout layout;
        std::string error;
        if (!layout.loadCompiled(error)) throw std::runtime_error(error);
        benchmark::DoNotOptimize(layout.takeStage());
    }
}
BENCHMARK(StageFromTheCompiledLayout)->Unit(benchmark::kMillisecond);

}  // namespace
