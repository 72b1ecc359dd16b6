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
    const auto& column = board().swappableItems[0];
    if (column.empty()) return false;
    return !column[0]->touches(platform::TouchKind::Down).empty() ||
           !column[0]->touches(platform::TouchKind::Over).empty();
}

bool DayDriver::settle(platform::Millis ms) {
    for (platform::Millis waited = 0; waited < ms && !boardTakesTouches(); waited += 50) {
        harness_.advance(50);
    }
    return boardTakesTouches();
}

}  // namespace testing_support
