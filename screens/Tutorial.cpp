// The tutorial pages.

#include "core/GameMain.h"

namespace core {

void GameMain::addTutorialListeners() {
    platform::DisplayItem& screen = showScreen("tutorial");
    onTouch(screen.get("backBtn"), &GameMain::goBack);
}

void GameMain::removeTutorialListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

}  // namespace core
