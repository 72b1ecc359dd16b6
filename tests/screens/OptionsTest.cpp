/*
 * Drives the options screen and its reset confirmation by touches on a Harness, then checks the
 * game's fields, button states, sounds and saved JSON. From the menu btn02 opens the options,
 * where btn01 opens the confirmation; there btn01 answers yes and btn02 no. Since the screens
 * reuse these names, a touch or lookup depends on the screen showing at that moment. The store is
 * written on closing the options, on touching reset and again on a yes, and the tests read it at
 * those points.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CaseNames.h"
#include "tests/support/Harness.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using testing_support::Harness;
using Sounds = std::vector<std::string>;

// The saved game as the store holds it on disk.
nlohmann::json saved(const Harness& h) {
    // The file is read afresh at each call, so an earlier result stays a snapshot to compare with.
    // The parse throws if nothing has been saved yet, which fails the test.
    std::ifstream in(h.saveFolder() / "CrustRush2.json");
    return nlohmann::json::parse(in);
}

// A career well under way, with something in every field a reset touches or keeps.
void playACareer(core::GameMain& game) {
    // None of the progress values here equals what a reset sets, such as level 1, day 1 or cash
    // 100, so a field left alone shows up.
    game.currentLevel = 12;
    game.currentDay = 40;
    game.currentXP = 350;
    game.gameCash = 1234.5;
    game.gameCoins = 42;
    game.treats = 7;
    game.boosts.slots = {game.boostNames[0], "", game.boostNames[2]};
    game.boosts.owned = {1, 2, 3, 4, 5, 6};
    game.drinkUpgrades = {true, false, true, false};
    game.recipesOwned[1][0] = true;
    game.recipesOwned[1][3] = true;
    game.stats[0] = 99;
    game.stats[2] = 5000.25;
    game.scores = {9000, 500, 0};
    game.firstPlay = false;
}

// The two states run opposite ways: music 1 (on) shows audio state 1, while swipe on shows state 2
// and swipe off state 1.
struct ShownSettings {
    const char* name;
    int music;
    bool swipeEnabled;
    int audioState;
    int swipeState;
};

class OptionsShow : public ::testing::TestWithParam<ShownSettings> {};

TEST_P(OptionsShow, TheSettingsOnTheirButtons) {
    Harness h;
    auto& game = h.startToMenu();
    game.music = GetParam().music;
    game.swipeEnabled = GetParam().swipeEnabled;
    h.touch("btn02");
    ASSERT_EQ(h.screen(), "options");
    EXPECT_EQ(h.item("audioBtn").state(), GetParam().audioState);
    EXPECT_EQ(h.item("swipeBtn").state(), GetParam().swipeState);
    EXPECT_EQ(h.text("btn01/caption"), "RESET");
}

INSTANTIATE_TEST_SUITE_P(EverySetting, OptionsShow,
                         ::testing::Values(ShownSettings{"SoundOnSwipeOn", 1, true, 1, 2},
                                           ShownSettings{"SoundOffSwipeOff", 2, false, 2, 1},
                                           ShownSettings{"SoundOnSwipeOff", 1, false, 1, 1},
                                           ShownSettings{"SoundOffSwipeOn", 2, true, 2, 2}),
                         testing_support::CaseName());

// Closing the options saves the swipe setting as it is then, changed or not.
class SwipeToggles : public ::testing::TestWithParam<int> {};

TEST_P(SwipeToggles, ClosingSavesTheSetting) {
    Harness h;
    auto& game = h.startToMenu();
    h.touch("btn02");
    for (int i = 0; i < GetParam(); ++i) h.touch("swipeBtn");
    // The setting starts on, so one touch leaves it off in state 1 and two bring it back on in
    // state 2.
    const bool expected = GetParam() % 2 == 0;
    EXPECT_EQ(game.swipeEnabled, expected);
    EXPECT_EQ(h.item("swipeBtn").state(), expected ? 2 : 1);
    // With no store yet, the value read below can only come from the close.
    ASSERT_FALSE(std::filesystem::exists(h.saveFolder() / "CrustRush2.json"));

    h.touch("closeBtn");
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_EQ(saved(h)["swipeEnabled"], expected);
    // One sound for opening the options, one per swipe touch and one for closing: a single toggle
    // gives three.
    EXPECT_EQ(h.sounds(), Sounds(GetParam() + 2, "btn"));
}

INSTANTIATE_TEST_SUITE_P(OnceAndTwice, SwipeToggles, ::testing::Values(1, 2));

TEST(Options, SoundSwitchedOffStaysOffAfterARestart) {
    Harness first;
    auto& game = first.startToMenu();
    first.touch("btn02");
    first.touch("audioBtn");
    EXPECT_EQ(game.music, 2);
    EXPECT_EQ(first.item("audioBtn").state(), 2);
    first.touch("closeBtn");
    first.touch("btn06");
    EXPECT_EQ(first.app.quits(), 1);
    EXPECT_EQ(first.sounds(), Sounds{"btn"});  // only the move into the options

    // The restart is a second harness on the first one's save folder, so its music value of 2
    // comes from the store.
    Harness second(7, first.saveFolder());
    EXPECT_EQ(second.startToMenu().music, 2);
    second.touch("btn02");
    EXPECT_EQ(second.item("audioBtn").state(), 2);
    EXPECT_TRUE(second.sounds().empty());
    second.touch("audioBtn");
    EXPECT_EQ(second.game().music, 1);
    EXPECT_EQ(second.sounds(), Sounds{"btn"});  // heard as soon as sound is back on
}

TEST(ResetConfirmation, NoChangesNothingButResetHadSavedTheSettings) {
    Harness h;
    auto& game = h.startToMenu();
    playACareer(game);
    h.touch("btn02");
    h.touch("swipeBtn");
    h.touch("btn01");
    ASSERT_EQ(h.screen(), "confirm");
    EXPECT_EQ(h.text("btn01/caption"), "YES");
    EXPECT_EQ(h.text("btn02/caption"), "NO");
    const nlohmann::json atReset = saved(h);
    EXPECT_EQ(atReset["swipeEnabled"], false);
    EXPECT_EQ(atReset["currentLevel"], 12);

    h.clearSounds();
    h.touch("btn02");
    EXPECT_EQ(h.screen(), "options");
    EXPECT_EQ(h.sounds(), Sounds{"thump"});
    EXPECT_EQ(h.item("swipeBtn").state(), 1);
    // Saving again puts the game's present state in the store; without it the comparison would
    // only reread the file written at the reset touch.
    game.saveGame();
    EXPECT_EQ(saved(h), atReset);

    // Back on the options, each button acts once per touch.
    h.clearSounds();
    // A second handler left on the button would toggle twice, leaving the setting off and two
    // sounds.
    h.touch("swipeBtn");
    EXPECT_EQ(h.sounds(), Sounds{"btn"});
    EXPECT_TRUE(game.swipeEnabled);
}

TEST(ResetConfirmation, YesResetsTheCareerAndKeepsTheRest) {
    Harness h;
    auto& game = h.startToMenu();
    playACareer(game);
    game.music = 2;
    game.swipeEnabled = false;
    const auto slots = game.boosts.slots;
    const auto coinRecipes = game.recipesOwned[1];
    const auto stats = game.stats;
    h.touch("btn02");
    // The same name twice: the first touch is RESET on the options, the second YES on the
    // confirmation.
    h.touch("btn01");
    h.touch("btn01");

    EXPECT_EQ(h.screen(), "options");
    EXPECT_EQ(h.item("audioBtn").state(), 2);
    EXPECT_EQ(h.item("swipeBtn").state(), 1);
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_EQ(game.currentDay, 1);
    EXPECT_EQ(game.currentXP, 0);
    EXPECT_EQ(game.gameCash, 100);
    EXPECT_EQ(game.treats, 0);
    EXPECT_EQ(game.boosts.owned, (std::array<int, 6>{}));
    EXPECT_EQ(game.drinkUpgrades, (std::array<bool, 4>{}));

    EXPECT_EQ(game.gameCoins, 42);
    EXPECT_EQ(game.recipesOwned[1], coinRecipes);
    EXPECT_EQ(game.boosts.slots, slots);
    EXPECT_EQ(game.stats, stats);
    EXPECT_EQ(game.scores, (std::array<double, 3>{9000, 500, 0}));
    EXPECT_FALSE(game.firstPlay);
    EXPECT_EQ(game.music, 2);
    EXPECT_FALSE(game.swipeEnabled);

    // The reset button had already saved level 12, so level 1 here shows that yes saves again
    // after resetting.
    const nlohmann::json store = saved(h);
    EXPECT_EQ(store["currentLevel"], 1);
    EXPECT_EQ(store["currentDay"], 1);
    EXPECT_EQ(store["gameCash"], 100);
    EXPECT_EQ(store["gameCoins"], 42);
    EXPECT_EQ(store["stats"][2], 5000.25);
}

struct Answer {
    const char* name;
    const char* button;
    const char* sound;
};

class ResetAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(ResetAnswers, SoundAndLeadBackToTheOptionsWithTheirHandlersOff) {
    Harness h;
    h.startToMenu();
    h.touch("btn02");
    h.touch("btn01");
    // Taken while the confirmation shows, since btn01 names the options' reset button afterwards.
    // The items must outlive the screen change, as their handlers are read after it.
    platform::DisplayItem& yes = h.item("btn01");
    platform::DisplayItem& no = h.item("btn02");
    h.touch(GetParam().button);
    EXPECT_EQ(h.screen(), "options");
    EXPECT_EQ(h.sounds(), (Sounds{"btn", "btn", GetParam().sound}));
    EXPECT_TRUE(yes.touches(platform::TouchKind::Down).empty());
    EXPECT_TRUE(no.touches(platform::TouchKind::Down).empty());
    for (const char* button : {"btn01", "swipeBtn", "audioBtn", "closeBtn"}) {
        EXPECT_EQ(h.item(button).touches(platform::TouchKind::Down).size(), 1u) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, ResetAnswers,
                         ::testing::Values(Answer{"Yes", "btn01", "eraser"},
                                           Answer{"No", "btn02", "thump"}),
                         testing_support::CaseName());

}  // namespace
