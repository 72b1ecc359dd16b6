/*
 * Drives a running game by touches from its main menu through the day menu, the tutorial and a
 * day, and checks the screens, texts and banner the player meets. Touch paths are read against the
 * screen that is up, so the order of touches matters: btn01 is PLAY on the main menu and START on
 * the day menu. The first START spends the stored firstPlay flag on the tutorial, so the tests
 * that need a real day either go on from that tutorial or let DayDriver reach the start window.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ads/Android_AdMob.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Harness.h"
#include "tools/sim/DayDriver.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using sim::DayDriver;
using testing_support::Harness;

TEST(DayMenu, ANewGameShowsItsNumbersAndItsFirstStartOpensTheTutorialOnce) {
    Harness h;
    core::GameMain& game = h.startToMenu();
    h.touch("btn01");  // PLAY
    EXPECT_EQ(h.text("dayBox"), "DAY: 1");
    EXPECT_EQ(h.text("levelBox"), "LEVEL: 1");
    EXPECT_EQ(h.text("cashBox"), "$100.00");
    EXPECT_EQ(h.text("coinBox"), "x5");
    const std::vector<std::string> captions{"START", "SHOP", "COIN SHOP", "STATS", "TUTORIAL"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(h.text("btn0" + std::to_string(i + 1) + "/caption"), captions[i]);
        EXPECT_TRUE(h.item("btn0" + std::to_string(i + 1)).visible());
    }

    // Showing the day menu must not use up the flag; only the START below does.
    ASSERT_TRUE(game.firstPlay);
    h.touch("btn01");  // START
    EXPECT_EQ(h.screen(), "tutorial");
    EXPECT_FALSE(game.firstPlay);
    EXPECT_TRUE(game.adMob->adIsVisible());  // no day was set up
    // Stored at once: the game launched again on the same save does not show it.
    Harness relaunched(7, h.saveFolder());
    EXPECT_FALSE(relaunched.startToMenu().firstPlay);
}

// The tutorial that the first START opened, left by one of its buttons.
struct TutorialButton {
    const char* name;  // the button
    std::string screen;
};

class FirstTutorial : public ::testing::TestWithParam<TutorialButton> {};

TEST_P(FirstTutorial, LeadsToItsScreenAndTheNextStartIntoADay) {
    Harness h;
    h.startToMenu();
    h.touch("btn01");  // PLAY
    h.touch("btn01");  // START: the tutorial
    h.clearSounds();
    h.touch(GetParam().name);
    EXPECT_EQ(h.screen(), GetParam().screen);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"btn"});
    // backBtn returns to the day menu, where a second START must now open the day, while playBtn
    // is already there. Both cases then share the checks below.
    if (h.screen() == "gameMenu") h.touch("btn01");  // START again
    EXPECT_EQ(h.screen(), "game");
    EXPECT_TRUE(h.item("popUpWindow").visible());
    EXPECT_EQ(h.item("popUpWindow").stateName(), "bonusBoosts");
}

INSTANTIATE_TEST_SUITE_P(PlayOrBack, FirstTutorial,
                         ::testing::Values(TutorialButton{"playBtn", "game"},
                                           TutorialButton{"backBtn", "gameMenu"}),
                         testing_support::CaseName());

// A way out of a day, and the screen it leads to.
struct WayOut {
    std::string name;
    // Game time before the touches: 5000 ms leaves the day running so that it can be paused, 50000
    // ms carries it past its end to the results' home button.
    platform::Millis playFor;
    std::vector<std::string> touches;
    std::string screen;
};

class Banner : public ::testing::TestWithParam<WayOut> {};

TEST_P(Banner, StopsForTheDayAndComesBackOnTheWayOut) {
    Harness h;
    DayDriver day(h);
    day.toDayMenu();
    EXPECT_TRUE(day.game().adMob->adIsVisible());
    day.toStartWindow();
    EXPECT_FALSE(day.game().adMob->adIsVisible());
    day.startPlay();
    h.advance(GetParam().playFor);
    // In the results case the day is already over here, so this also shows that the banner waits
    // for the way out.
    EXPECT_FALSE(day.game().adMob->adIsVisible());
    for (const std::string& path : GetParam().touches) h.touch(path);
    EXPECT_EQ(h.screen(), GetParam().screen);
    EXPECT_TRUE(day.game().adMob->adIsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, Banner,
    ::testing::Values(WayOut{"PauseToMainMenu", 5000, {"pauseBtn", "popUpWindow/btn01"}, "menu"},
                      WayOut{"PauseToDayMenu", 5000, {"pauseBtn", "popUpWindow/btn03"}, "gameMenu"},
                      WayOut{"ResultsHome", 50000, {"resultsWindow/homeBtn"}, "gameMenu"}),
    testing_support::CaseName());

}  // namespace
