#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fixed numbers and texts of the game's economy and progression. Each table is
// built once at start-up by its build function, in the order the start-up gives,
// and held by GameMain under the table's name. Lists by ingredient are indexed by
// kind minus 1 (0 cheese, 1 tomato, 2 pepperoni, 3 jalapeno, 4 mushroom, 5 olive,
// 6 bacon); lists about the extra ingredients by 0 mushroom, 1 olive, 2 bacon.

namespace core {

constexpr int kIngredientKinds = 7;

// A recipe: how many ingredient kinds it uses (also the order card's layout), the
// amount of each ingredient, and the price in dollars the customer pays.
struct Recipe {
    int kinds = 0;
    std::array<int, kIngredientKinds> amounts{};
    double price = 0;
};

// `ingredients`: row 0 the names, row 1 the cost of one unit in a served pizza,
// row 2 the cash earned per matched item.
struct IngredientTable {
    std::array<std::string, kIngredientKinds> names;
    std::array<double, kIngredientKinds> unitCost{};
    std::array<double, kIngredientKinds> matchCash{};
};

// `recipes`: the recipes customers order from today; names[j] names recipes[j]
// (row 0 and row j + 1 of the table).
struct RecipeList {
    std::vector<std::string> names;
    std::vector<Recipe> recipes;
};

// A row of `additionalRecipes` (shop price in dollars) or `coinShopRecipes`
// (shop price in coins), with the extra ingredients the recipe needs.
struct ShopRecipe {
    std::string name;
    Recipe recipe;
    double shopPrice = 0;
    std::vector<int> extraIngredients;
};
struct ShopRecipeTable {
    std::vector<ShopRecipe> rows;  // row k of the table is rows[k - 1]
    std::vector<std::string> names() const;
};

// Level-band tables: bounds ascending; column c applies to levels below bounds[c]
// and at or above bounds[c - 1].
struct XpLevels {
    std::vector<int> bounds;
    std::vector<int> xpToNext;
};
struct GoalLevels {
    std::vector<int> bounds;
    std::vector<double> goal;
    std::vector<double> goalBonus;
};
struct GameTimes {
    std::vector<int> bounds;
    std::vector<int> seconds;
};
struct CustomerLevels {
    std::vector<int> bounds;
    std::vector<std::array<double, 2>> orderDelay;  // [min, max] in half-seconds
    std::vector<std::array<int, 2>> customerRows;   // [lo, hi), rows of `customers`
};

// The column of a band table that applies at `level`: the first whose bound is
// greater than the level; none at or above the last bound.
std::optional<std::size_t> levelBand(const std::vector<int>& bounds, int level);

// A row of `customers`.
struct CustomerType {
    int mood = 0;
    int firstStep = 0;
    int stepLength = 0;
    std::array<double, 2> tip{};  // [min, max] in dollars
    int markers = 0;
};

// `drinkData`: rows 0 to 3 the upgrades, row 4 the drink being prepared, row 5
// the drinks sold today.
struct DrinkUpgrade {
    std::string name;
    double price = 0;
    std::string description;
};
struct DrinkInPreparation {
    double value = 4;
    int secondsLeft = 40;
    int preparationTime = 40;
};
struct DrinkData {
    std::array<DrinkUpgrade, 4> upgrades;
    DrinkInPreparation drink;
    int sold = 0;
};

// A row of `boostData`.
struct BoostInfo {
    std::string name;
    std::string description;
    double price = 0;
};

// `bonusBoostData`: row 0 the coin prices, row 1 bought for today, row 2 a
// number without effect.
struct BonusBoostData {
    std::array<int, 5> coinPrice{};
    std::array<bool, 5> bought{};
    int offeredFromLevel = 5;
};

// An entry of `unlockables`: no message (empty), one or two message lines, or a
// power item's picture ("pizza", "bomb", "clock") with a text.
struct Unlockable {
    std::vector<std::string> lines;
    std::string powerItem;
    bool empty() const { return lines.empty() && powerItem.empty(); }
};

// `exchangeRates`: offer i takes coins[i] game coins and gives dollars[i].
struct ExchangeRates {
    std::array<int, 8> coins{};
    std::array<double, 8> dollars{};
};

constexpr double kStartCash = 100;
constexpr int kMaxLevel = 100;
constexpr int kMaxTreats = 99;  // the most treats the player can hold
constexpr std::array<int, 2> kGridSize{6, 6};

std::array<double, 3> buildIngredientsCost();
std::array<double, 3> buildTreatCosts();
std::vector<int> buildFreeTreats();
std::vector<int> buildFreeCoins();
XpLevels buildXpLevels();
CustomerLevels buildCustomerLevels();
GoalLevels buildGoalLevels();
DrinkData buildDrinkData();
BonusBoostData buildBonusBoostData();
std::array<BoostInfo, 6> buildBoostData();
std::array<std::string, 6> buildBoostNames();
std::vector<Unlockable> buildUnlockables();
ShopRecipeTable buildCoinShopRecipes();
GameTimes buildGameTimes();
IngredientTable buildIngredients();
RecipeList buildBasicRecipes();
ShopRecipeTable buildAdditionalRecipes();
std::array<std::uint32_t, 5> buildAngerLevels();
std::vector<CustomerType> buildCustomers();
ExchangeRates buildExchangeRates();

}  // namespace core
