// The day menu: the hub between days.

#include "core/GameMain.h"

namespace core {

namespace {
const std::vector<std::string> kDayMenuCaptions{"START", "SHOP", "COIN SHOP", "STATS", "TUTORIAL"};
}

void GameMain::addGameMenuListeners() {
    platform::DisplayItem& menu = showScreen("gameMenu");
    showStatusTexts(menu);
    onTouch(menu.get("closeBtn"), &GameMain::closeWindow);
    btns = screens::captionButtons(menu, kDayMenuCaptions);
    // "START" leads into a day, which is not a move between screens.
    onTouch(*btns.items[0], &GameMain::initializeGame);
    for (std::size_t i = 0; i < btns.items.size(); ++i) {
        btns.items[i]->setVisible(true);
        if (i > 0) onTouch(*btns.items[i], &GameMain::goTo);
    }
}

void GameMain::removeGameMenuListeners() {
    platform::DisplayItem& menu = root();
    offTouch(menu.get("closeBtn"), &GameMain::closeWindow);
    offTouch(menu.get("btn01"), &GameMain::initializeGame);
    for (std::size_t i = 1; i < kDayMenuCaptions.size(); ++i) {
        offTouch(menu.get(screens::numberedName("btn", static_cast<int>(i) + 1)), &GameMain::goTo);
    }
}

}  // namespace core
