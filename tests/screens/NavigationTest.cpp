/*
 * Plays the menus through the harness by touching buttons, then checks the screen reached, the
 * sounds made and the texts shown. Each test builds its own Harness, so no state passes between
 * them, and all but the opening test begin at the main menu through startToMenu(). Player values
 * are written straight into the game object before the touch that should show or obey them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Harness.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using testing_support::Harness;

// Calls create() and start() itself, so that the intro can be watched on the harness clock. One
// millisecond before the end nothing may have changed; the last one must bring both the menu and
// started().
TEST(StartUp, OpeningSequenceThenMainMenu) {
    Harness h(1);
    core::GameMain& game = h.create();
    game.start();
    EXPECT_EQ(game.screen(), "intro");
    h.clock.advance(core::settings::kOpeningSequenceMs - 1);
    EXPECT_EQ(game.screen(), "intro");
    EXPECT_FALSE(game.started());
    h.clock.advance(1);
    EXPECT_EQ(game.screen(), "menu");
    EXPECT_TRUE(game.started());
}

TEST(StartUp, FirstLaunchShowsMenuWithNewGame) {
    Harness h;
    auto& game = h.startToMenu();
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_EQ(game.currentDay, 1);
    EXPECT_EQ(game.gameCash, 100);
    EXPECT_EQ(game.gameCoins, 5);
    const std::vector<std::string> captions{"PLAY",        "OPTIONS",   "HELP",
                                            "HIGH SCORES", "MORE APPS", "EXIT"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(h.text("btn0" + std::to_string(i + 1) + "/caption"), captions[i]);
    }
    // Reaching the menu must be silent. The Moves test relies on this, as it compares the whole
    // sound list without clearing it first.
    EXPECT_TRUE(h.sounds().empty());
}

// One move: the buttons touched from the main menu, the screen reached.
struct Move {
    // Different for each row and kept to letters, digits and underscores, as GoogleTest asks of
    // parameterised test names.
    const char* name;
    // Touched in order, each on the screen the one before led to: btn02 alone opens the options,
    // but after btn01 it is the day menu's shop button.
    std::vector<std::string> touches;
    std::string screen;
};

class Moves : public ::testing::TestWithParam<Move> {};

// The list must match in length too: btn01, btn02, backBtn has to leave exactly three "btn"
// sounds.
TEST_P(Moves, EachTouchPlaysTheButtonSoundAndLeadsToItsScreen) {
    Harness h;
    h.startToMenu();
    for (const auto& path : GetParam().touches) h.touch(path);
    EXPECT_EQ(h.screen(), GetParam().screen);
    EXPECT_EQ(h.sounds(), std::vector<std::string>(GetParam().touches.size(), "btn"));
}

// The main menu's btn06 has no row, since it quits without a sound and would fail the sound check;
// it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(
    EveryMove, Moves,
    ::testing::Values(
        Move{"btn01_to_gameMenu", {"btn01"}, "gameMenu"},
        Move{"btn02_to_options", {"btn02"}, "options"}, Move{"btn03_to_help", {"btn03"}, "help"},
        Move{"btn04_to_scores", {"btn04"}, "scores"}, Move{"btn05_to_apps", {"btn05"}, "apps"},
        Move{"btn01_closeBtn_to_menu", {"btn01", "closeBtn"}, "menu"},
        Move{"btn02_closeBtn_to_menu", {"btn02", "closeBtn"}, "menu"},
        Move{"btn03_closeBtn_to_menu", {"btn03", "closeBtn"}, "menu"},
        Move{"btn04_closeBtn_to_menu", {"btn04", "closeBtn"}, "menu"},
        Move{"btn05_closeBtn_to_menu", {"btn05", "closeBtn"}, "menu"},
        Move{"btn01_btn02_to_shop", {"btn01", "btn02"}, "shop"},
        Move{"btn01_btn03_to_coinShop", {"btn01", "btn03"}, "coinShop"},
        Move{"btn01_btn04_to_stats", {"btn01", "btn04"}, "stats"},
        Move{"btn01_btn05_to_tutorial", {"btn01", "btn05"}, "tutorial"},
        Move{"btn01_btn02_backBtn_to_gameMenu", {"btn01", "btn02", "backBtn"}, "gameMenu"},
        Move{"btn01_btn03_backBtn_to_gameMenu", {"btn01", "btn03", "backBtn"}, "gameMenu"},
        Move{"btn01_btn04_backBtn_to_gameMenu", {"btn01", "btn04", "backBtn"}, "gameMenu"},
        Move{"btn01_btn05_backBtn_to_gameMenu", {"btn01", "btn05", "backBtn"}, "gameMenu"}),
    testing_support::CaseName());

TEST(Navigation, DayMenuShowsThePlayersNumbers) {
    Harness h;
    auto& game = h.startToMenu();
    game.currentDay = 1234;
    game.currentLevel = 12;
    // In a double this sum falls just under 10.3, so the text must be rounded; cutting it off
    // would show $10.29.
    game.gameCash = 10.1 + 0.2;
    game.gameCoins = 5000;
    h.touch("btn01");
    EXPECT_EQ(h.text("dayBox"), "DAY: 1,234");
    EXPECT_EQ(h.text("levelBox"), "LEVEL: 12");
    EXPECT_EQ(h.text("cashBox"), "$10.30");
    EXPECT_EQ(h.text("coinBox"), "x5,000");
    const std::vector<std::string> captions{"START", "SHOP", "COIN SHOP", "STATS", "TUTORIAL"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(h.text("btn0" + std::to_string(i + 1) + "/caption"), captions[i]);
    }
}

TEST(Navigation, ExitQuitsAtOnceWithoutSoundOrSave) {
    Harness h;
    h.startToMenu();
    h.touch("btn06");
    EXPECT_EQ(h.app.quits(), 1);
    EXPECT_TRUE(h.sounds().empty());
    // This also rules out a save written on the way to the menu.
    EXPECT_FALSE(std::filesystem::exists(h.saveFolder() / "CrustRush2.json"));
}

TEST(Navigation, SocialButtonOpensThePageAndStaysOnTheMenu) {
    Harness h;
    h.startToMenu();
    h.touch("socialBtn");
    // Compares the whole list, so opening the page twice for one touch would fail as well.
    EXPECT_EQ(h.app.opened(), std::vector<std::string>{core::settings::kSocialPageAddress});
    EXPECT_EQ(h.screen(), "menu");
}

// After a round trip through every screen, each button acts once per touch: one
// sound and one move.
TEST(Navigation, RoundTripsLeaveEveryButtonActingOnce) {
    Harness h;
    h.startToMenu();
    // These five are left by closeBtn, the day menu among them; the screens under the day menu are
    // left by backBtn and need the second loop.
    for (const char* button : {"btn02", "btn03", "btn04", "btn05", "btn01"}) {
        h.touch(button);
        h.touch("closeBtn");
    }
    h.touch("btn01");
    for (const char* button : {"btn02", "btn03", "btn04", "btn05"}) {
        h.touch(button);
        h.touch("backBtn");
    }
    h.touch("closeBtn");
    ASSERT_EQ(h.screen(), "menu");
    for (const char* button : {"btn01", "btn02", "btn03", "btn04", "btn05"}) {
        // A return that attached a handler again and kept the old one would give 2 here, and one
        // touch would then act twice.
        EXPECT_EQ(h.item(button).touches(platform::TouchKind::Down).size(), 1u) << button;
    }
    h.clearSounds();
    h.touch("btn01");
    EXPECT_EQ(h.screen(), "gameMenu");
    EXPECT_EQ(h.sounds().size(), 1u);
    for (const char* button : {"closeBtn", "btn02", "btn03", "btn04", "btn05"}) {
        EXPECT_EQ(h.item(button).touches(platform::TouchKind::Down).size(), 1u) << button;
    }
}

TEST(Navigation, SoundOffSilencesEveryMove) {
    Harness h;
    auto& game = h.startToMenu();
    // Here 2 is the setting for sound off. The screen check below shows that the touches still
    // worked, so the silence does not come from buttons that were missed.
    game.music = 2;
    h.touch("btn01");
    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_TRUE(h.sounds().empty());
}

}  // namespace
