#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "platform/SessionInput.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessAudio.h"

namespace sim {

// A whole game on the headless backends: its save folder, a seeded generator, input
// delivered through the real hit testing and the clock advanced by hand, both by way
// of the session input, so that whatever is played here can be recorded and replayed.
class HeadlessGame {
  public:
    // The game reads its saved game from the folder; with savesInMemory it keeps its
    // saves in memory (GameMain::so's committedText) and leaves the folder as it is.
    HeadlessGame(std::uint64_t seed, std::filesystem::path saveFolder, bool savesInMemory = false);
    virtual ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the game without starting it.
    core::GameMain& create();
    // Builds the game (unless it is built) and runs the start-up through to the main menu.
    core::GameMain& startToMenu();
    core::GameMain& game() { return *game_; }
    bool built() const { return game_ != nullptr; }
    platform::SessionInput& input() { return *input_; }

    // Touches the middle of the item at this path under the root, as a finger
    // would: whatever lies on top there receives the touch.
    void touch(const std::string& path);
    void touch(const platform::DisplayItem& item);
    // Presses at `from`, slides to each of `over` in turn, and lifts.
    void swipe(const std::string& from, const std::vector<std::string>& over);
    // Runs the clock on and sets the tweens for the new moment.
    void advance(platform::Millis ms);

    platform::DisplayItem& item(const std::string& path) { return game_->root().get(path); }
    const std::string& text(const std::string& path) { return item(path).text(); }
    const std::string& screen() { return game_->screen(); }
    const std::vector<std::string>& sounds() const { return audio_.played(); }
    platform::HeadlessAudio& audio() { return audio_; }
    void clearSounds() { audio_.clearPlayed(); }
    const std::filesystem::path& saveFolder() const { return saveFolder_; }
    std::uint64_t seed() const { return seed_; }

    platform::Clock clock;
    platform::Tweener tweener{clock};
    platform::HeadlessApp app;

  private:
    void centreOf(const platform::DisplayItem& item, double& x, double& y);

    std::filesystem::path saveFolder_;
    bool savesInMemory_;
    platform::HeadlessAudio audio_{clock};
    std::uint64_t seed_;
    std::unique_ptr<core::GameMain> game_;
    std::unique_ptr<platform::SessionInput> input_;
};

}  // namespace sim
