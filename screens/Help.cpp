// The help pages.

#include "core/GameMain.h"

namespace core {

void GameMain::addHelpListeners() {
    platform::DisplayItem& screen = showScreen("help");
    onTouch(screen.get("closeBtn"), &GameMain::closeWindow);
}

void GameMain::removeHelpListeners() {
    offTouch(root().get("closeBtn"), &GameMain::closeWindow);
}

}  // namespace core
