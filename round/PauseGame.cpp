// Pausing a day, resuming it, and leaving it from the pause window.

#include "ads/Android_AdMob.h"
#include "board/Match_3.h"
#include "core/GameMain.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {
// btn01 leaves for the main menu, btn02 resumes, btn03 leaves for the day menu.
const std::vector<std::string> kPauseCaptions{"MAIN MENU", "RESUME", "DAY MENU"};
}  // namespace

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

void GameMain::pauseGame(const TouchEvent&) {
    pauseGame();
}

void GameMain::pauseGame() {
    pauseMusic();
    playSound(btn);
    app.lostFocus.detach(platform::Handler<>(this, &GameMain::deactivate));
    offTouch(root().get("pauseBtn"), &GameMain::pauseGame);
    detachStands();
    // A pause taken over the no-moves window keeps the timers that window recorded:
    // they are all stopped already, and they start again when the board is renewed.
    if (noMovesShowing) {
        offTouch(popUpWindow().get("btn"), &GameMain::resetItems);
    } else {
        stopDayTimers();
    }
    match->stopHelpTimer();
    tweener.pause(boardItems());
    DisplayItem& window = popUpWindow();
    window.setState("paused");
    window.setAlpha(1);
    window.setVisible(true);
    for (DisplayItem* button : screens::captionButtons(window, kPauseCaptions).items) {
        onTouch(*button, &GameMain::pauseOptions);
    }
}

void GameMain::resumeGame() {
    app.lostFocus.attach(platform::Handler<>(this, &GameMain::deactivate));
    playMusic(true);
    onTouch(root().get("pauseBtn"), &GameMain::pauseGame);
    attachStands();
    tweener.resumeAll();
    if (noMovesShowing) {
        // Back to the no-moves window: the clock waits for the new board.
        showNoMovesWindow();
        return;
    }
    restartRecordedTimers();
    popUpWindow().setVisible(false);
    match->startHelpTimer();
}

void GameMain::pauseOptions(const TouchEvent& event) {
    music = audioState;
    playSound(btn);
    DisplayItem& window = popUpWindow();
    for (int i = 1; i <= 3; ++i) {
        offTouch(window.get(screens::numberedName("btn", i)), &GameMain::pauseOptions);
    }
    const std::string& name = event.currentTarget->name();
    if (name == "btn02") {
        resumeGame();
        return;
    }
    leaveDay();
    if (name == "btn01") {
        initialize();
    } else {
        addGameMenuListeners();
    }
    adMob->startAd();
}

void GameMain::leaveDay() {
    removeExtraTweens();
    returnBoosts();
    match->endGame(boardLayer(), true);
    noMovesShowing = false;
    // The cards go with their orders, a ready card's touch too: left on, it would
    // serve whatever order comes to that card next.
    for (int slot = 0; slot < day::kOrderSlots; ++slot) {
        stopOrderTimer(slot);
        clearCard(slot);
    }
    ledger = {};
}

void GameMain::removeExtraTweens() {
    for (DisplayItem* card : orders.cards) {
        if (!card) continue;
        tweener.remove(*card);
        tweener.remove(card->get("bg"));
        for (int i = 1; i <= 4; ++i) tweener.remove(card->get("h" + std::to_string(i)));
    }
}

void GameMain::gotoGameMenu(const TouchEvent&) {
    playSound(btn);
    leaveResults();
    addGameMenuListeners();
    adMob->startAd();
}

}  // namespace core
