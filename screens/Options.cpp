// The options: sound, swipe and the reset of the game, with its confirmation.

#include <string>

#include "core/GameMain.h"

namespace core {

namespace {

using platform::DisplayItem;
using platform::TouchEvent;

// The swipe button shows swiping off in state 1 and on in state 2.
int swipeState(bool swipeEnabled) {
    return swipeEnabled ? 2 : 1;
}

}  // namespace

void GameMain::addOptionsListeners() {
    DisplayItem& screen = showScreen("options");
    DisplayItem& audioBtn = screen.get("audioBtn");
    // The sound setting is 1 or 2 and serves unchanged as the number of the button's state.
    audioBtn.setState(music);
    onTouch(audioBtn, &GameMain::toggleAudio);
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    DisplayItem& swipeBtn = screen.get("swipeBtn");
    swipeBtn.setState(swipeState(swipeEnabled));
    onTouch(swipeBtn, &GameMain::toggleSwipe);
    // With a single caption RESET lands on btn01, the name that removeOptionsListeners uses to
    // detach it.
    btns = screens::captionButtons(screen, {"RESET"});
    onTouch(*btns.items[0], &GameMain::reset);
}

// The change is not saved here; removeOptionsListeners saves when the screen is left.
void GameMain::toggleSwipe(const TouchEvent&) {
    playSound(btn);
    swipeEnabled = !swipeEnabled;
    root().get("swipeBtn").setState(swipeState(swipeEnabled));
}

void GameMain::toggleAudio(const TouchEvent&) {
    music = music == 1 ? 2 : 1;
    root().get("audioBtn").setState(music);
    playSound(btn);  // heard only when sound has just come on
}

void GameMain::reset(const TouchEvent&) {
    playSound(btn);
    // Comes before the confirmation is shown, while the options' buttons can still be looked up.
    // It also saves the settings as they stand.
    removeOptionsListeners();
    DisplayItem& screen = showScreen("confirm");
    btns = screens::captionButtons(screen, {"YES", "NO"});
    for (DisplayItem* button : btns.items) onTouch(*button, &GameMain::confirmReset);
}

void GameMain::confirmReset(const TouchEvent& event) {
    if (event.currentTarget->get("caption").text() == "YES") {
        resetGame();
        // Stores the reset state at once instead of leaving it to the next exit from the options.
        saveGame();
        playSound(eraser);
    } else {
        playSound(thump);
    }
    // The YES and NO buttons must be released before addOptionsListeners, which overwrites btns
    // with the RESET button.
    for (DisplayItem* button : btns.items) offTouch(*button, &GameMain::confirmReset);
    addOptionsListeners();
}

void GameMain::removeOptionsListeners() {
    saveGame();
    DisplayItem& screen = root();
    offTouch(screen.get("swipeBtn"), &GameMain::toggleSwipe);
    offTouch(screen.get("closeBtn"), &GameMain::closeWindow);
    offTouch(screen.get("audioBtn"), &GameMain::toggleAudio);
    offTouch(screen.get("btn01"), &GameMain::reset);
}

}  // namespace core
