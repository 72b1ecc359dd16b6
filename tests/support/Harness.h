#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "platform/TouchInput.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A whole game on the headless backends: a temp save folder, a seeded generator,
// touches delivered through the real hit testing, and the clock advanced by hand.
class Harness {
  public:
    explicit Harness(std::uint64_t seed = 7, std::filesystem::path saveFolder = {});

    // Builds the game without starting it.
    core::GameMain& create();
    // Builds the game (unless it is built) and runs the start-up through to the main menu.
    core::GameMain& startToMenu();
    core::GameMain& game() { return *game_; }

    // Touches the middle of the item at this path under the root, as a finger
    // would: whatever lies on top there receives the touch.
    void touch(const std::string& path);
    // Presses at `from`, slides to each of `over` in turn, and lifts.
    void swipe(const std::string& from, const std::vector<std::string>& over);
    void advance(platform::Millis ms);

    platform::DisplayItem& item(const std::string& path) { return game_->root().get(path); }
    const std::string& text(const std::string& path) { return item(path).text(); }
    const std::string& screen() { return game_->screen(); }
    const std::vector<std::string>& sounds() const { return audio_.played(); }
    platform::HeadlessAudio& audio() { return audio_; }
    void clearSounds() { audio_.clearPlayed(); }

    platform::Clock clock;
    platform::Tweener tweener{clock};
    platform::HeadlessApp app;
    const std::filesystem::path& saveFolder() const { return saveFolder_; }

  private:
    void centreOf(const std::string& path, double& x, double& y);

    std::unique_ptr<TempFolder> ownFolder_;
    std::filesystem::path saveFolder_;
    platform::HeadlessAudio audio_{clock};
    std::uint64_t seed_;
    std::unique_ptr<core::GameMain> game_;
    std::unique_ptr<platform::TouchInput> touchInput_;
};

}  // namespace testing_support
