#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

// What a session leaves behind: the sounds it made, the screen it ended on and
// the game it saved.
struct Outcome {
    std::vector<std::string> sounds;
    std::string screen;
    std::string saved;
    bool operator==(const Outcome&) const = default;
};

// Plays a scripted session: touches picked by `script` among the buttons shown,
// at script-chosen moments.
Outcome play(std::uint64_t seed, std::uint64_t scriptSeed) {
    Harness h(seed);
    auto& game = h.startToMenu();
    platform::Random script(scriptSeed);
    const std::vector<std::string> buttons{"btn01", "btn02",    "btn03",   "btn04",
                                           "btn05", "closeBtn", "backBtn", "socialBtn"};
    for (int step = 0; step < 200; ++step) {
        const std::string& path = buttons[script.between(0, buttons.size() - 1)];
        platform::DisplayItem* button = game.root().find(path);
        if (button && button->shownOnStage()) h.touch(path);
        h.advance(script.between(0, 3000));
    }
    game.saveGame();
    std::ifstream file(h.saveFolder() / "CrustRush2.json");
    std::stringstream saved;
    saved << file.rdbuf();
    return {h.sounds(), h.screen(), saved.str()};
}

TEST(Determinism, SameSeedAndTouchesGiveTheSameSession) {
    Outcome first = play(42, 9);
    EXPECT_EQ(first, play(42, 9));
    EXPECT_FALSE(first.sounds.empty());
    EXPECT_FALSE(first.saved.empty());
}

}  // namespace
