// The coin shop: recipes for game coins and the exchange of coins for cash.

#include <cmath>

#include "core/GameMain.h"
#include "progress/ShopPages.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;

namespace {

constexpr int kItemsPerPage = progress::kCoinShopItemsPerPage;

int recipeRows(const GameMain& game) {
    return static_cast<int>(game.coinShopRecipes.rows.size());
}

// The coin shop's buttons, besides its items.
constexpr GameMain::TouchBinding kCoinShopButtons[]{{"backBtn", &GameMain::goBack},
                                                    {"nextBtn", &GameMain::toggleCoinShop},
                                                    {"prevBtn", &GameMain::toggleCoinShop}};

// Rounds to the nearest whole coin, halves away from zero, so a shopPrice of 2.5 costs 3. The
// price drawn on the item and the price charged for it both come through here, which keeps them
// equal.
int coinPrice(const ShopRecipe& recipe) {
    return static_cast<int>(std::lround(recipe.shopPrice));
}

}  // namespace

// Opens the screen on its recipes and leaves every later turn to toggleCoinShop. The handlers
// attached here are taken off again by removeCoinShopListeners, so a button added to one side
// belongs in kCoinShopButtons, which both read.
void GameMain::addCoinShopListeners() {
    DisplayItem& shop = showScreen("coinShop");
    shop.get("feedbackBox").setText(std::string(progress::kWelcomeText));
    showStatusTexts(shop);
    onTouches(shop, kCoinShopButtons);
    // Has to be set before the fill at the end: grabCoinShopRecipes works out each item's recipe
    // row from it.
    p = 1;
    pt = progress::coinShopPages(recipeRows(*this));
    progress::showPageTurns(shop, p, pt);
    shop.get("contents").setState("recipes");
    for (DisplayItem* item : progress::pageItems(shop, kItemsPerPage)) {
        onTouch(*item, &GameMain::purchaseCoinShopItem);
    }
    grabCoinShopRecipes();
}

void GameMain::removeCoinShopListeners() {
    DisplayItem& shop = root();
    offTouches(shop, kCoinShopButtons);
    for (DisplayItem* item : progress::pageItems(shop, kItemsPerPage)) {
        offTouch(*item, &GameMain::purchaseCoinShopItem);
    }
}

void GameMain::toggleCoinShop(const TouchEvent& event) {
    playSound(btn);
    DisplayItem& shop = root();
    progress::clearFeedbackOnTurn(shop);
    // The recipes and the exchange offers are two pages of art: the items that take
    // touches change when a turn crosses from one to the other.
    for (DisplayItem* item : progress::pageItems(shop, kItemsPerPage)) {
        // Done before setState swaps the art, because pageItems looks the items up afresh on each
        // call. After the swap it would hand back the new page's items, and the old ones would
        // keep their listener.
        offTouch(*item, &GameMain::purchaseCoinShopItem);
    }
    p = progress::turnPage(p, event.currentTarget->name() == "nextBtn" ? 1 : -1, pt);
    // Asked after the turn, since the answer depends on the new value of p. The same answer then
    // picks both the art and the method that fills it.
    const bool exchange = progress::isExchangePage(p, recipeRows(*this));
    shop.get("contents").setState(exchange ? "exchange" : "recipes");
    for (DisplayItem* item : progress::pageItems(shop, kItemsPerPage)) {
        onTouch(*item, &GameMain::purchaseCoinShopItem);
    }
    if (exchange) {
        grabExchangeRates();
    } else {
        grabCoinShopRecipes();
    }
    progress::showPageTurns(shop, p, pt);
}

// Serves both kinds of page. It repeats the isExchangePage test that toggleCoinShop made when it
// filled the page, so a touched position leads to the same recipe or offer that is drawn there.
void GameMain::purchaseCoinShopItem(const TouchEvent& event) {
    DisplayItem& item = *event.currentTarget;
    const int i = progress::itemPosition(item, kItemsPerPage);
    // A negative position ends the touch before any sound, message or save.
    if (i < 0) return;
    progress::Purchase purchase;
    if (progress::isExchangePage(p, recipeRows(*this))) {
        const int e = progress::exchangeOffer(i, p, recipeRows(*this));
        // The coins and dollars lists run in parallel: entry e of one is exchanged for entry e of
        // the other, so they must be equally long.
        if (e >= static_cast<int>(exchangeRates.coins.size())) return;
        purchase = progress::exchangeCoins(gameCoins, gameCash, exchangeRates.coins[e],
                                           exchangeRates.dollars[e]);
        // An exchange is the one purchase here that changes the cash, so the cash box is refreshed
        // in this branch; the coin box below is refreshed for both.
        if (purchase.bought) root().get("cashBox").setText(global->formatted(gameCash, true, true));
    } else {
        const int r = progress::listIndex(i, p, kItemsPerPage);
        if (r >= recipeRows(*this)) return;
        purchase = progress::buyCoinRecipe(gameCoins, recipesOwned[1][r],
                                           coinPrice(coinShopRecipes.rows[r]));
        if (purchase.bought) item.get("btn").setState("owned");
    }
    playSound(purchase.bought ? cashRegister : thump);
    pushFeedback(purchase.feedback);
    root().get("coinBox").setText(coinCount());
    saveGame();
}

void GameMain::grabCoinShopRecipes() {
    const auto items = progress::pageItems(root(), kItemsPerPage);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int r = progress::listIndex(i, p, kItemsPerPage);
        DisplayItem& item = *items[i];
        // The recipes can run out before the items of a page do; an item without a row is hidden
        // and the loop goes on.
        if (r >= recipeRows(*this)) {
            item.setVisible(false);
            continue;
        }
        const ShopRecipe& recipe = coinShopRecipes.rows[r];
        progress::showRecipeItem(item, recipe, r, recipesOwned[1][r], ingredients);
        item.get("priceBox").setText("x" + std::to_string(coinPrice(recipe)));
    }
}

// Fills an exchange page from the two parallel lists, which must hold an entry for each of its
// items. Offers count from 0 and the picture's states from 1, so offer 0 shows state 1.
void GameMain::grabExchangeRates() {
    const auto items = progress::pageItems(root(), kItemsPerPage);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int e = progress::exchangeOffer(i, p, recipeRows(*this));
        DisplayItem& item = *items[i];
        item.get("picture").setState(e + 1);
        item.get("priceBox").setText("x" + global->formatted(exchangeRates.coins[e], false, false));
        item.get("exchangeBox")
            .setText("EXCHANGE FOR " + global->formatted(exchangeRates.dollars[e], true, false));
        item.get("padlock").setVisible(false);
    }
}

}  // namespace core
