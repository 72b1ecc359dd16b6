// The day menu: the hub between days.

#include <array>

#include "core/GameMain.h"

namespace core {

namespace {
constexpr std::array<const char*, 5> kDayMenuCaptions{"START", "SHOP", "COIN SHOP", "STATS",
                                                      "TUTORIAL"};
}

void GameMain::addGameMenuListeners() {
    platform::DisplayItem& menu = showScreen("gameMenu");
    menu.get("dayBox").setText("DAY: " + global->formatted(currentDay, false, false));
    menu.get("levelBox").setText("LEVEL: " + global->formatted(currentLevel, false, false));
    menu.get("cashBox").setText(global->formatted(gameCash, true, true));
    menu.get("coinBox").setText("x" + global->formatted(gameCoins, false, false));
    onTouch(menu.get("closeBtn"), &GameMain::closeWindow);
    btns = {};
    for (std::size_t i = 0; i < kDayMenuCaptions.size(); ++i) {
        platform::DisplayItem& button = menu.get("btn0" + std::to_string(i + 1));
        button.get("caption").setText(kDayMenuCaptions[i]);
        button.setVisible(true);
        // "START" leads into a day, which is not a move between screens.
        if (i > 0) onTouch(button, &GameMain::goTo);
        btns.items.push_back(&button);
        btns.captions.push_back(kDayMenuCaptions[i]);
    }
}

void GameMain::removeGameMenuListeners() {
    platform::DisplayItem& menu = root();
    offTouch(menu.get("closeBtn"), &GameMain::closeWindow);
    for (std::size_t i = 1; i < kDayMenuCaptions.size(); ++i) {
        offTouch(menu.get("btn0" + std::to_string(i + 1)), &GameMain::goTo);
    }
}

}  // namespace core
