#pragma once

#include "board/Match_3.h"
#include "tests/support/Harness.h"

namespace testing_support {

// Takes a started game into a day as the player does, through the real buttons:
// PLAY on the main menu, START on the day menu, the start-of-day window's START and
// the countdown. The tutorial counts as seen, so START leads straight into a day.
class DayDriver {
  public:
    static constexpr platform::Millis kCountdownMs = 4000;

    explicit DayDriver(Harness& harness);

    // Main menu to the day menu.
    void toDayMenu();
    // Day menu to the start-of-day window.
    void toStartWindow();
    // The window's START, then the countdown: the clock runs from here.
    void startPlay();
    // All three, from the main menu.
    void playDay() {
        toDayMenu();
        toStartWindow();
        startPlay();
    }

    // Advances the clock until the board takes touches (it settles), at most `ms`.
    bool settle(platform::Millis ms = 10000);
    // Whether a board item answers a touch now.
    bool boardTakesTouches();

    // Plays on until the day's results have counted out and offer their buttons, or
    // the career's end shows its window; at most `ms`. Returns whether they did.
    bool toResultsButtons(platform::Millis ms = 200000);
    bool resultsButtonsShown();

    core::GameMain& game() { return game_; }
    board::Match_3& board() { return *game_.match; }

  private:
    void waitForScreenFade();

    Harness& harness_;
    core::GameMain& game_;
};

}  // namespace testing_support
