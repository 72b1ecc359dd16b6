// The coin shop: recipes for game coins and the exchange of coins for cash.

#include "core/GameMain.h"

namespace core {

void GameMain::addCoinShopListeners() {
    platform::DisplayItem& shop = showScreen("coinShop");
    shop.get("dayBox").setText("DAY: " + global->formatted(currentDay, false, false));
    shop.get("levelBox").setText("LEVEL: " + global->formatted(currentLevel, false, false));
    shop.get("cashBox").setText(global->formatted(gameCash, true, true));
    shop.get("coinBox").setText("x" + global->formatted(gameCoins, false, false));
    onTouch(shop.get("backBtn"), &GameMain::goBack);
}

void GameMain::removeCoinShopListeners() {
    offTouch(root().get("backBtn"), &GameMain::goBack);
}

}  // namespace core
