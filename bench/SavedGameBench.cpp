// Loading and saving a mid-career game. Saving flushes the file and the folder
// to the disk, so its figure is mostly the disk's.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/Settings.h"
#include "tests/support/Harness.h"

namespace {

using Json = platform::KeyValueStore::Value;
using testing_support::Harness;
using testing_support::TempFolder;

// A player some forty levels in: boosts, drinks and recipes bought, records kept.
Json midCareer() {
    Json coinRecipes(std::vector<bool>(21, false));
    for (int k : {0, 1, 4, 6}) coinRecipes[k] = true;
    return {
        {"music", 1},
        {"swipeEnabled", true},
        {"currentLevel", 41},
        {"currentXP", 1830},
        {"currentDay", 124},
        {"gameCash", 45210.75},
        {"gameCoins", 63},
        {"treats", 7},
        {"firstPlay", false},
        {"ingredientsUnlocked", {true, true, true}},
        {"drinkUpgrades", {true, true, false, false}},
        {"boosts", Json::array({{"tipBoost", "timeBoost", ""}, {2, 1, 0, 3, 0, 1}})},
        {"recipesOwned", Json::array({std::vector<bool>(21, true), coinRecipes})},
        {"stats", {123, 2841, 198450.5, 1207, 88, 312, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"scores", {8210.25, 7400, 6125.5}}};
}

// The game on the headless services, started up to the main menu on a save
// folder that holds a mid-career game.
class MidCareerGame {
  public:
    MidCareerGame() {
        platform::KeyValueStore store(folder_.path(), core::settings::kStoreName);
        const Json fields = midCareer();
        for (const auto& [key, value] : fields.items()) store.set(key, value);
        if (!store.commit()) throw std::runtime_error("cannot write the saved game");
        harness_ = std::make_unique<Harness>(7, folder_.path());
        harness_->startToMenu();
    }
    core::GameMain& game() { return harness_->game(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

  private:
    TempFolder folder_;
    std::unique_ptr<Harness> harness_;
};

// What a launch costs: opening the store from its file, then loading the game.
void BM_OpenStoreAndLoadGame(benchmark::State& state) {
    MidCareerGame midCareer;
    core::GameMain& game = midCareer.game();
    for (auto _ : state) {
        game.so = std::make_unique<platform::KeyValueStore>(midCareer.folder(),
                                                            core::settings::kStoreName);
        game.loadGame();
        benchmark::DoNotOptimize(game.currentLevel);
    }
}
BENCHMARK(BM_OpenStoreAndLoadGame);

// Opening a store file as large as the limit allows: a mid-career game and a key the
// game does not know, filled with a list of numbers (arg 0) or with lists nested far
// deeper than the store keeps (arg 1).
void BM_OpenLargestStore(benchmark::State& state) {
    TempFolder folder;
    const std::size_t most = platform::store_files::kMostBytes;
    std::string text = midCareer().dump();
    text.pop_back();
    if (state.range(0) == 0) {
        text += ",\"filler\":[0";
        while (text.size() + 4 < most) text += ",0";
        text += "]}";
    } else {
        const std::size_t depth = (most - text.size() - 16) / 2;
        text += ",\"filler\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    }
    std::ofstream(folder.path() / (std::string(core::settings::kStoreName) + ".json")) << text;
    for (auto _ : state) {
        platform::KeyValueStore store(folder.path(), core::settings::kStoreName);
        if (!store.get("currentLevel")) throw std::runtime_error("the store did not load");
        benchmark::DoNotOptimize(store.get("filler"));
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_OpenLargestStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    MidCareerGame midCareer;
    core::GameMain& game = midCareer.game();
    for (auto _ : state) {
        game.loadGame();
        benchmark::DoNotOptimize(game.currentLevel);
    }
}
BENCHMARK(BM_LoadGame);

void BM_SaveGame(benchmark::State& state) {
    MidCareerGame midCareer;
    core::GameMain& game = midCareer.game();
    for (auto _ : state) {
        ++game.gameCoins;
        game.saveGame();
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

}  // namespace
