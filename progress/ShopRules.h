#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTables.h"
#include "progress/Boosts.h"

// The rules of the shop and the coin shop as plain functions over plain data: what
// each touch on an item buys, what it refuses and with which message, how the pages
// are counted, and the texts the items show. GameMain applies them to the screens.

namespace progress {

// ---- feedback ----
// The kinds of message the shops' feedback text shows after a touch.
enum class Feedback { InsufficientFunds, InsufficientCoins, Locked, Owned, Maxed, Thx };
// The message of a kind, as the player reads it.
const std::string& feedbackMessage(Feedback kind);
// What the feedback text says when a shop opens.
inline constexpr std::string_view kWelcomeText = "Welcome. Tap a button to purchase an item.";

// The outcome of a touch on an item: bought (and thanked), or refused with a message.
struct Purchase {
    bool bought = false;
    Feedback feedback = Feedback::Owned;
};

// ---- the shop's sections ----
enum class ShopSection { Ingredients, Recipes, Boosts, Treats, Drinks };
// A section: the label of its page (its button's caption in lower case) and how
// many items a page holds.
struct SectionInfo {
    ShopSection section;
    const char* label;
    int itemsPerPage;
};
inline constexpr std::array<SectionInfo, 5> kShopSections{{
    {ShopSection::Ingredients, "ingredients", 3},
    {ShopSection::Recipes, "recipes", 4},
    {ShopSection::Boosts, "boosts", 3},
    {ShopSection::Treats, "treats", 3},
    {ShopSection::Drinks, "drinks", 4},
}};
// The section a button captioned so opens ("RECIPES"), or nullptr.
const SectionInfo* sectionByCaption(std::string_view caption);
const SectionInfo& sectionInfo(ShopSection section);
// The sections' button captions, in order: their labels upper-cased.
const std::vector<std::string>& sectionCaptions();

// Pages needed for `items` at `perPage` a page: rounded up, at least 1.
int pageCount(int items, int perPage);
// The page after a turn (+1 next, -1 previous), kept within 1 to `pages`.
int turnPage(int page, int step, int pages);
// The list index of the item at `position` on `page`.
constexpr int listIndex(int position, int page, int perPage) {
    return position + perPage * (page - 1);
}

// The most of one boost kind the shop lets the player hold (treats: core::kMaxTreats).
inline constexpr int kMaxBoostStock = 99;
// The treats in each pack of the treats section, in the order of `treatCosts`.
inline constexpr std::array<int, 3> kTreatPacks{1, 5, 10};

// The three extra ingredients and the cash recipes are always owned: every touch
// on one is refused.
Purchase buyOwnedItem();
// One of boost kind k while the cash suffices and the stock is below 99.
Purchase buyBoost(double& cash, Boosts& boosts, int k, double price);
// A pack of `count` treats while the cash suffices and the stock is below 99; the
// stock is cut to 99 and the full price is paid.
Purchase buyTreats(double& cash, int& treats, int count, double price);

// A drink upgrade is sold in order I to IV: each is locked until the one before is
// owned.
enum class UpgradeState { ForSale, Locked, Owned };
using DrinkUpgrades = std::array<bool, 4>;
UpgradeState upgradeState(const DrinkUpgrades& upgrades, int k);
// Upgrade k when the cash suffices and it is for sale; a refusal names the first
// reason of: owned, locked, too little cash.
Purchase buyDrinkUpgrade(double& cash, DrinkUpgrades& upgrades, int k, double price);

// ---- the coin shop ----
// Pages 1 to kCoinRecipePages show the coin recipes four at a time, the two pages
// after them the exchange offers.
inline constexpr int kCoinShopItemsPerPage = 4;
int coinRecipePages(int recipeRows);
int coinShopPages(int recipeRows);
bool isExchangePage(int page, int recipeRows);
// The offer shown at `position` on an exchange page.
int exchangeOffer(int position, int page, int recipeRows);

// A coin recipe, bought once, when the coins suffice.
Purchase buyCoinRecipe(int& coins, bool& owned, int price);
// An exchange of coins for cash, again and again while the coins last.
Purchase exchangeCoins(int& coins, double& cash, int coinsPaid, double dollars);

// ---- the items' texts ----
std::string upperCase(std::string_view text);
// "REQUIRES: " and the names of the ingredients the recipe uses, upper-cased, in
// the ingredients' order, joined by ", ".
std::string requiresText(const core::Recipe& recipe, const core::IngredientTable& ingredients);
// "COSTS: $" and the value of a drink once upgrade k is owned.
std::string drinkValueText(int k);

}  // namespace progress
