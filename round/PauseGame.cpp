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

void GameMain::pauseGame(const TouchEvent&) {
    pauseGame();
}

void GameMain::pauseGame() {
    pauseMusic();
    playSound(btn);
    // A pause taken over the no-moves window keeps the timers that window recorded:
    // they are all stopped already, and they start again when the board is renewed.
    stopPlay(noMovesShowing ? PlaySpan::Handlers : PlaySpan::Pause);
    if (noMovesShowing) offTouch(popUpWindow().get("btn"), &GameMain::resetItems);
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
    playMusic(true);
    tweener.resumeAll();
    if (noMovesShowing) {
        // Back to the no-moves window: the clock waits for the new board.
        startPlay(PlaySpan::Handlers);
        showNoMovesWindow();
        return;
    }
    startPlay(PlaySpan::Pause);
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
    stopPlay(PlaySpan::Day);
    returnBoosts();
    noMovesShowing = false;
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
