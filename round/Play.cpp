// Starting and stopping play: what answers and what ticks only while a day is played
// (the lost-focus pause, the pause button, the stands, the day's clock and the order
// timers), taken in and out in one place by every way into and out of play.

#include <array>

#include "board/Match_3.h"
#include "core/GameMain.h"

namespace core {

namespace {

// What each span of play takes in.
struct PlayParts {
    bool handlers;  // the lost-focus pause, the pause button and the stands
    bool wholeDay;  // the clock's tick and every timer, begun afresh or ended for good
    bool recorded;  // the timers that run, stopped and noted, or started again as noted
};
constexpr std::array<PlayParts, 4> kPlayParts{{
    {.handlers = true, .wholeDay = true, .recorded = false},   // Day
    {.handlers = true, .wholeDay = false, .recorded = true},   // Pause
    {.handlers = false, .wholeDay = false, .recorded = true},  // NoMoves
    {.handlers = true, .wholeDay = false, .recorded = false},  // Handlers
}};

// The game screen's handlers that answer only in play.
constexpr GameMain::TouchBinding kPlayButtons[]{{"pauseBtn", &GameMain::pauseGame},
                                                {"treatStand", &GameMain::useTreat},
                                                {"drinkStand", &GameMain::useDrink}};

const PlayParts& partsOf(PlaySpan span) {
    return kPlayParts[static_cast<std::size_t>(span)];
}

}  // namespace

void GameMain::startPlay(PlaySpan span) {
    const PlayParts& parts = partsOf(span);
    if (parts.handlers) {
        app.lostFocus.attach(platform::Handler<>(this, &GameMain::deactivate));
        onTouches(root(), kPlayButtons);
    }
    if (parts.wholeDay) {
        for (int slot = 0; slot < day::kOrderSlots; ++slot) startOrderTimer(slot, true);
        gameTimer->ticked.attach(platform::Handler<>(this, &GameMain::calculateTime));
        gameTimer->start();
    }
    if (parts.recorded) restartRecordedTimers();
}

void GameMain::stopPlay(PlaySpan span) {
    const PlayParts& parts = partsOf(span);
    if (parts.handlers) {
        app.lostFocus.detach(platform::Handler<>(this, &GameMain::deactivate));
        offTouches(root(), kPlayButtons);
    }
    if (parts.recorded) stopDayTimers();
    if (!parts.wholeDay) return;
    gameTimer->ticked.detach(platform::Handler<>(this, &GameMain::calculateTime));
    gameTimer->stop();
    // The cards go with their orders, a ready card's touch too: left on, it would
    // serve whatever order comes to that card next.
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        stopOrderTimer(slot);
        clearCard(slot);
    }
    removeExtraTweens();
    match->endGame(boardLayer(), true);
}

void GameMain::stopDayTimers() {
    activeTimers.assign(day::kOrderSlots, false);
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        platform::Timer* timer = newOrderTimers.timers[slot].get();
        activeTimers[slot] = timer && timer->running();
        if (timer) timer->stop();
    }
    gameTimer->stop();
}

void GameMain::restartRecordedTimers() {
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        platform::Timer* timer = newOrderTimers.timers[slot].get();
        if (timer && slot < static_cast<int>(activeTimers.size()) && activeTimers[slot]) {
            timer->start();
        }
    }
    gameTimer->start();
}

}  // namespace core
