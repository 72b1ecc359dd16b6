// The shop: its choice of sections and the items of one section.

#include "core/GameMain.h"

namespace core {

void GameMain::addShopListeners() {
    platform::DisplayItem& shop = showScreen("shop");
    shop.get("dayBox").setText("DAY: " + global->formatted(currentDay, false, false));
    shop.get("levelBox").setText("LEVEL: " + global->formatted(currentLevel, false, false));
    shop.get("cashBox").setText(global->formatted(gameCash, true, true));
    onTouch(shop.get("backBtn"), &GameMain::goBack);
}

void GameMain::removeShopListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

void GameMain::exitShopContent() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

}  // namespace core
