// Loading and saving a mid-career game. Saving flushes the file and the folder
// to the disk, so its figure is mostly the disk's.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/GameMain.h"
#include "core/Settings.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessAudio.h"

namespace {

namespace fs = std::filesystem;
using Json = platform::KeyValueStore::Value;

// A fresh folder under the system's temp folder, removed with what it holds.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "crust-rush-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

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
        game_ = std::make_unique<core::GameMain>(core::Services{
            clock_, tweener_, audio_, app_, CRUST_RUSH_ASSET_DIR, folder_.path(), 7});
        game_->start();
        while (!game_->started()) {
            clock_.advance(100);
            tweener_.sample();
        }
    }
    core::GameMain& game() { return *game_; }
    const fs::path& folder() const { return folder_.path(); }

  private:
    ScratchFolder folder_;
    platform::Clock clock_;
    platform::Tweener tweener_{clock_};
    platform::HeadlessAudio audio_{clock_};
    platform::HeadlessApp app_;
    std::unique_ptr<core::GameMain> game_;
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
