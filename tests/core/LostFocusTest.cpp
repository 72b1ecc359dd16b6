/*
 * Fires the lost-focus signal at a game in the menu and in play, and checks what deactivate leaves
 * behind. In these tests music is 1 with sound on and 2 with it off, and audioState keeps the
 * setting that was in force.
 */
#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

platform::Handler<> deactivateOf(core::GameMain& game) {
    return platform::Handler<>(&game, &core::GameMain::deactivate);
}

TEST(LostFocus, OutsideADayOnlyDetachesItself) {
    Harness h;
    auto& game = h.startToMenu();
    h.app.lostFocus.attach(deactivateOf(game));
    h.app.lostFocus.emit();
    EXPECT_EQ(h.screen(), "menu");
    EXPECT_EQ(game.music, 1);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.app.lostFocus.empty());
}

TEST(LostFocus, DuringPlayPausesOnceAndSilences) {
    Harness h;
    auto& game = h.startToMenu();
    game.root().setState("game");
    game.gameTimer->start();
    h.app.lostFocus.attach(deactivateOf(game));
    h.app.lostFocus.emit();
    h.app.lostFocus.emit();

    EXPECT_FALSE(game.gameTimer->running());
    EXPECT_TRUE(h.item("popUpWindow").visible());
    EXPECT_EQ(h.item("popUpWindow").stateName(), "paused");
    EXPECT_EQ(game.music, 2);
    // audioState takes the value music had, as the sound-off test shows with 2. A second run would
    // find music already at 2 and lose the 1 kept here.
    EXPECT_EQ(game.audioState, 1);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"btn"});  // the pause, once
}

TEST(LostFocus, WithSoundOffKeepsTheSettingOff) {
    Harness h;
    auto& game = h.startToMenu();
    game.music = 2;
    game.root().setState("game");
    game.deactivate();
    EXPECT_EQ(game.audioState, 2);
    EXPECT_EQ(game.music, 2);
    EXPECT_TRUE(h.sounds().empty());
}

}  // namespace
