// The high scores.

#include "core/GameMain.h"

namespace core {

void GameMain::addScoresListeners() {
    platform::DisplayItem& screen = showScreen("scores");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
}

void GameMain::removeScoresListeners() {
    offTouch(root().get("closeBtn"), &GameMain::closeWindow);
}

}  // namespace core
