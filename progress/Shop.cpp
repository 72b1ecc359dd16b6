// The shop: its choice of sections and the items of one section.

#include <array>

#include "core/GameMain.h"
#include "progress/ShopPages.h"

namespace core {

using platform::DisplayItem;
using platform::TouchEvent;
using progress::ShopSection;

namespace {

// The section page's buttons, besides its items.
constexpr GameMain::TouchBinding kContentButtons[]{{"backBtn", &GameMain::goBack},
                                                   {"nextBtn", &GameMain::toggleShop},
                                                   {"prevBtn", &GameMain::toggleShop}};

// What the game does for each section, beside its rules' row in progress::kShopSections:
// what fills its open page, and how many items it sells.
struct SectionRow {
    // Names the row's section, so that the check below the table can compare it with the rules'
    // row at the same position.
    ShopSection section;
    void (GameMain::*fill)();
    int (*itemCount)(const GameMain& game);
};
// Takes both arrays and vectors through std::size and returns an int, so that the counts compare
// with the int positions and list indexes without mixing signs.
template <class Table>
constexpr int sizeOf(const Table& table) {
    return static_cast<int>(std::size(table));
}
// The rows stand in the order of the enum's values, because rowOf uses the section itself as the
// index. The lambdas capture nothing, which lets them convert to the plain function pointers of
// itemCount.
constexpr std::array<SectionRow, 5> kSectionRows{{
    {ShopSection::Ingredients, &GameMain::grabIngredients,
     [](const GameMain& game) { return sizeOf(game.ingredientsCost); }},
    {ShopSection::Recipes, &GameMain::grabRecipes,
     [](const GameMain& game) { return sizeOf(game.additionalRecipes.rows); }},
    {ShopSection::Boosts, &GameMain::grabBoosts,
     [](const GameMain& game) { return sizeOf(game.boostData); }},
    {ShopSection::Treats, &GameMain::grabTreats,
     [](const GameMain& game) { return sizeOf(game.treatCosts); }},
    {ShopSection::Drinks, &GameMain::grabDrinks,
     [](const GameMain& game) { return sizeOf(game.drinkData.upgrades); }},
}};
// Runs while compiling, so a section added to one table and not to the other, or put in another
// order, stops the build instead of opening a page with another section's items.
static_assert(
    [] {
        for (std::size_t i = 0; i < kSectionRows.size(); ++i) {
            if (kSectionRows[i].section != progress::kShopSections[i].section) return false;
        }
        return kSectionRows.size() == progress::kShopSections.size();
    }(),
    "the game's rows of the sections follow their rules' rows");

const SectionRow& rowOf(ShopSection section) {
    return kSectionRows[static_cast<std::size_t>(section)];
}

int itemCount(const GameMain& game, ShopSection section) {
    return rowOf(section).itemCount(game);
}

int perPage(ShopSection section) {
    return progress::sectionInfo(section).itemsPerPage;
}

}  // namespace

// Builds the choice of sections. The captions put on the buttons are also what gotoShopContent
// reads to find the section, so both must come from the same table.
void GameMain::addShopListeners() {
    DisplayItem& shop = showScreen("shop");
    showStatusTexts(shop);
    onTouch(shop.get("backBtn"), &GameMain::goBack);
    btns = screens::captionButtons(shop, progress::sectionCaptions());
    for (DisplayItem* button : btns.items) {
        button->setVisible(true);
        onTouch(*button, &GameMain::gotoShopContent);
    }
}

// Finds the buttons again by name, one for each section, counting from 1 where the table counts
// from 0.
void GameMain::removeShopListeners() {
    DisplayItem& shop = root();
    offTouch(shop.get("backBtn"), &GameMain::goBack);
    for (std::size_t i = 0; i < progress::kShopSections.size(); ++i) {
        offTouch(shop.get(screens::numberedName("btn", static_cast<int>(i) + 1)),
                 &GameMain::gotoShopContent);
    }
}

// Leaves the choice of sections and opens the chosen one on its first page. The order matters
// throughout: shopSection and p are set before the page count, the fill and the touches that
// depend on them.
void GameMain::gotoShopContent(const TouchEvent& event) {
    const progress::SectionInfo* section =
        progress::sectionByCaption(event.currentTarget->get("caption").text());
    // Tested before anything is detached, so a caption that matches no section leaves the current
    // page working as it was.
    if (!section) return;
    playSound(btn);
    // Must come before showScreen: it looks its buttons up under root(), which is the next screen
    // from then on.
    removeShopListeners();
    DisplayItem& screen = showScreen("shopContent");
    screen.get("feedbackBox").setText(std::string(progress::kWelcomeText));
    showStatusTexts(screen);
    shopSection = section->section;
    screen.get("contents").setState(section->label);
    onTouches(screen, kContentButtons);
    p = 1;
    pt = progress::pageCount(itemCount(*this, shopSection), section->itemsPerPage);
    progress::showPageTurns(screen, p, pt);
    (this->*rowOf(shopSection).fill)();
    for (DisplayItem* item : progress::pageItems(screen, section->itemsPerPage)) {
        onTouch(*item, &GameMain::purchaseShopItem);
    }
}

// Relies on shopSection still being the section on show, since that decides how many items
// pageItems returns. Call it before another screen or section takes over.
void GameMain::exitShopContent() {
    DisplayItem& screen = root();
    offTouches(screen, kContentButtons);
    for (DisplayItem* item : progress::pageItems(screen, perPage(shopSection))) {
        offTouch(*item, &GameMain::purchaseShopItem);
    }
}

// The touches stay attached across a turn, unlike in the coin shop, because a section keeps the
// same items on all its pages. purchaseShopItem reads p at the moment of the touch and so follows
// the turn by itself.
void GameMain::toggleShop(const TouchEvent& event) {
    playSound(btn);
    DisplayItem& screen = root();
    progress::clearFeedbackOnTurn(screen);
    p = progress::turnPage(p, event.currentTarget->name() == "nextBtn" ? 1 : -1, pt);
    (this->*rowOf(shopSection).fill)();
    progress::showPageTurns(screen, p, pt);
}

// The coin shop reports through this as well, so each screen that sells something needs a
// feedbackBox directly under its root.
void GameMain::pushFeedback(progress::Feedback kind) {
    root().get("feedbackBox").setText(progress::feedbackMessage(kind));
}

// Turns the touched item into a row n of the section's list, lets the section's rule decide, and
// then handles sound, cash box, message and save in one place for all sections. Each case only has
// to fill purchase and redraw what its own section shows.
void GameMain::purchaseShopItem(const TouchEvent& event) {
    DisplayItem& item = *event.currentTarget;
    const int i = progress::itemPosition(item, perPage(shopSection));
    const int n = progress::listIndex(i, p, perPage(shopSection));
    // Covers a target that is not one of the page's items and a position past the end of the list.
    // Both leave before n is used as an index below.
    if (i < 0 || n >= itemCount(*this, shopSection)) return;
    progress::Purchase purchase;
    switch (shopSection) {
        case ShopSection::Ingredients:
        case ShopSection::Recipes:
            // Ingredients and recipes are drawn as owned already, so this call is given neither
            // the cash nor a row and only supplies the answer to show.
            purchase = progress::buyOwnedItem();
            break;
        case ShopSection::Boosts:
            purchase = progress::buyBoost(gameCash, boosts, n, boostData[n].price);
            if (purchase.bought) {
                item.get("ownedBox").setText("OWNED: " + std::to_string(boosts.owned[n]));
            }
            break;
        case ShopSection::Treats:
            // n picks the pack and its price together, so kTreatPacks and treatCosts must list the
            // packs in the same order.
            purchase =
                progress::buyTreats(gameCash, treats, progress::kTreatPacks[n], treatCosts[n]);
            if (purchase.bought)
                root().get("contents/stockBox").setText("x" + std::to_string(treats));
            break;
        case ShopSection::Drinks:
            purchase =
                progress::buyDrinkUpgrade(gameCash, drinkUpgrades, n, drinkData.upgrades[n].price);
            // The whole page is drawn again because one purchase changes two items: the button of
            // the upgrade bought and the padlock of the one after it.
            if (purchase.bought) grabDrinks();  // the next upgrade opens
            break;
    }
    if (purchase.bought) {
        playSound(cashRegister);
        root().get("cashBox").setText(global->formatted(gameCash, true, true));
    } else {
        playSound(thump);
    }
    pushFeedback(purchase.feedback);
    saveGame();
}

// Uses the item's position directly as the index of the cost, without p, so the section is meant
// to fit on one page and ingredientsCost needs an entry for each item.
void GameMain::grabIngredients() {
    const auto items = progress::pageItems(root(), perPage(ShopSection::Ingredients));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->get("priceBox").setText(global->formatted(ingredientsCost[i], true, false));
        items[i]->get("btn").setState("owned");
    }
}

void GameMain::grabRecipes() {
    const int each = perPage(ShopSection::Recipes);
    const auto items = progress::pageItems(root(), each);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int r = progress::listIndex(i, p, each);
        DisplayItem& item = *items[i];
        // The last page may have more items than recipes left; the spare ones are hidden.
        if (r >= static_cast<int>(additionalRecipes.rows.size())) {
            item.setVisible(false);
            continue;
        }
        const ShopRecipe& recipe = additionalRecipes.rows[r];
        // Owned is passed as true for every row, which matches purchaseShopItem: it answers a
        // touch on any recipe with buyOwnedItem.
        progress::showRecipeItem(item, recipe, r, /*owned=*/true, ingredients);
        item.get("priceBox").setText(global->formatted(recipe.shopPrice, true, false));
    }
}

// k serves as the index of both boostData and boosts.owned, so the two must keep the same order.
// The picture's states count from 1, hence k + 1.
void GameMain::grabBoosts() {
    const int each = perPage(ShopSection::Boosts);
    const auto items = progress::pageItems(root(), each);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int k = progress::listIndex(i, p, each);
        DisplayItem& item = *items[i];
        item.get("nameBox").setText(boostData[k].name);
        item.get("descriptionBox").setText(progress::upperCase(boostData[k].description));
        item.get("priceBox").setText("$" + global->formatted(boostData[k].price, false, false));
        item.get("picture").setState(k + 1);
        item.get("ownedBox").setText("OWNED: " + std::to_string(boosts.owned[k]));
        item.get("padlock").setVisible(false);
    }
}

// Writes the stock once for the page and then the price of each pack. purchaseShopItem updates the
// same stockBox after a purchase, so the "x" format has to match there.
void GameMain::grabTreats() {
    DisplayItem& screen = root();
    screen.get("contents/stockBox").setText("x" + std::to_string(treats));
    const auto items = progress::pageItems(screen, perPage(ShopSection::Treats));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->get("padlock").setVisible(false);
        items[i]->get("priceBox").setText(global->formatted(treatCosts[i], true, false));
    }
}

// Also called after a purchase, so it sets every part that can change, the padlock included, and
// does not count on a fresh screen. Item k is upgrade k: the page position is the index itself.
void GameMain::grabDrinks() {
    const auto items = progress::pageItems(root(), perPage(ShopSection::Drinks));
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const DrinkUpgrade& upgrade = drinkData.upgrades[k];
        DisplayItem& item = *items[k];
        item.get("nameBox").setText(upgrade.name);
        item.get("priceBox").setText(global->formatted(upgrade.price, true, false));
        item.get("descriptionBox").setText(upgrade.description);
        item.get("valueBox").setText(progress::drinkValueText(k));
        const progress::UpgradeState state = progress::upgradeState(drinkUpgrades, k);
        // The button has two states for three kinds of upgrade. A locked one gets "forSale" too,
        // and the padlock on the next line tells it apart.
        item.get("btn").setState(state == progress::UpgradeState::Owned ? "owned" : "forSale");
        item.get("padlock").setVisible(state == progress::UpgradeState::Locked);
    }
}

}  // namespace core
