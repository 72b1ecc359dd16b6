/*
 * Moves a started game from screen to screen by touching items by path and then running the
 * harness clock until a condition holds. The three steps of playDay depend on their order: both
 * menus call their button btn01, so the screen showing decides what a touch does.
 */
#include "tests/support/DayDriver.h"

namespace testing_support {

DayDriver::DayDriver(Harness& harness) : harness_(harness), game_(harness.startToMenu()) {
    game_.firstPlay = false;
    waitForScreenFade();
}

void DayDriver::waitForScreenFade() {
    while (game_.tweener.isTweening(game_.root())) harness_.advance(50);
}

void DayDriver::toDayMenu() {
    harness_.touch("btn01");  // PLAY
}

void DayDriver::toStartWindow() {
    harness_.touch("btn01");  // START
}

void DayDriver::startPlay() {
    harness_.touch("popUpWindow/btn");
    harness_.advance(kCountdownMs);
    settle();
}

bool DayDriver::boardTakesTouches() {
    // The first item of column 0 stands for the whole board; an empty column counts as not ready.
    const auto& column = board().swappableItems[0];
    if (column.empty()) return false;
    return !column[0]->touches(platform::TouchKind::Down).empty() ||
           !column[0]->touches(platform::TouchKind::Over).empty();
}

bool DayDriver::settle(platform::Millis ms) {
    // The wait moves in steps of 50, so a limit of 120 can advance the clock by 150.
    for (platform::Millis waited = 0; waited < ms && !boardTakesTouches(); waited += 50) {
        harness_.advance(50);
    }
    return boardTakesTouches();
}

bool DayDriver::resultsButtonsShown() {
    platform::DisplayItem& results = harness_.item("resultsWindow");
    return results.visible() &&
           (results.get("homeBtn").visible() || results.get("gameOverWindow").visible());
}

bool DayDriver::toResultsButtons(platform::Millis ms) {
    for (platform::Millis waited = 0; waited < ms && !resultsButtonsShown(); waited += 100) {
        harness_.advance(100);
    }
    return resultsButtonsShown();
}

}  // namespace testing_support
