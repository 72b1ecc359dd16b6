// The tutorial pages, shown once on the first start of a day and from the day menu.

#include "core/GameMain.h"

namespace core {

void GameMain::addTutorialListeners() {
    platform::DisplayItem& screen = showScreen("tutorial");
    firstPlay = false;
    saveGame();
    onTouch(screen.get("backBtn"), &GameMain::goBack);
    platform::DisplayItem& play = screen.get("playBtn");
    play.get("caption").setText("PLAY");
    onTouch(play, &GameMain::initializeGame);
}

void GameMain::removeTutorialListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
    offTouch(root().get("playBtn"), &GameMain::initializeGame);
}

}  // namespace core
