// The options: sound, swipe and the reset of the game.

#include "core/GameMain.h"

namespace core {

void GameMain::addOptionsListeners() {
    platform::DisplayItem& screen = showScreen("options");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
}

void GameMain::removeOptionsListeners() {
    offTouch(root().get("closeBtn"), &GameMain::closeWindow);
}

}  // namespace core
