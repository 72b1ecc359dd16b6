// Rasterising the art: the opening's drawings at the stage's own size, which the
// first frame of the game waits for, whole on one core and as one band of three.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/SvgDrawing.h"

namespace {

const char* const kDrawings[] = {"introBackground", "introPizza", "menuBackground",
                                 "houseBanner"};
constexpr int kSizes[][2] = {{480, 800}, {240, 240}, {480, 800}, {480, 75}};

std::string artSource(const std::string& name) {
    std::ifstream file(std::string(CRUST_RUSH_ASSET_DIR) + "/art/" + name + ".svg");
    return {std::istreambuf_iterator<char>(file), {}};
}

void ParseDrawing(benchmark::State& state) {
    const std::string svg = artSource(kDrawings[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(platform::SvgDrawing::parse(svg));
    state.SetLabel(kDrawings[state.range(0)]);
}
BENCHMARK(ParseDrawing)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void RasteriseDrawing(benchmark::State& state) {
    const auto drawing = platform::SvgDrawing::parse(artSource(kDrawings[state.range(0)]));
    const auto [w, h] = kSizes[state.range(0)];
    const int bands = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(drawing->rasterise(w, h, 0, h / bands, false));
    state.SetLabel(std::string(kDrawings[state.range(0)]) + (bands > 1 ? ", a band" : ", whole"));
}
BENCHMARK(RasteriseDrawing)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
