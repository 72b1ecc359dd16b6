/*
 * Returns the game's starting numbers and texts by value from literal data, so each call gives a
 * fresh, independent copy and the build functions need no order among themselves. The tables are
 * tied together by index alone: customer bands point at rows of the customer list, recipes at
 * ingredient positions, and band tables are read through the column that levelBand finds. Nothing
 * checks these links at run time, so inserting, removing or reordering entries in one table means
 * checking the ones that refer to it.
 */
#include "core/GameTables.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

// Level-up messages that several levels share.
constexpr const char* kNewRecipe = "NEW RECIPE AVAILABLE!";
constexpr const char* kNewIngredient = "NEW INGREDIENT AVAILABLE!";
constexpr const char* kFreeTreat = "YOU'VE EARNED A FREE TREAT!";
constexpr const char* kFreeCoin = "YOU'VE EARNED A FREE GAME COIN!";
// In UTF-8 the cent sign takes two bytes, so the byte length of this text is greater than its
// number of characters.
constexpr const char* kMorePerOrder = "EARN 25¢ MORE PER ORDER";

}  // namespace

// Copies the names in row order, so index i of the result belongs to rows[i]. The copy does not
// follow later changes to rows.
std::vector<std::string> ShopRecipeTable::names() const {
    std::vector<std::string> result;
    result.reserve(rows.size());
    for (const ShopRecipe& row : rows) result.push_back(row.name);
    return result;
}

// The binary search needs bounds in ascending order. A level equal to a bound already belongs to
// the next column: with the game time bounds 10, 25, 50, 75, 100, level 9 gives column 0 and level
// 10 gives column 1. Level 100 gives nullopt, as does an empty list, so callers must test the
// result before indexing with it.
std::optional<std::size_t> levelBand(const std::vector<int>& bounds, int level) {
    const auto column = std::upper_bound(bounds.begin(), bounds.end(), level);
    if (column == bounds.end()) return std::nullopt;
    return static_cast<std::size_t>(column - bounds.begin());
}

std::array<double, 3> buildIngredientsCost() {
    return {2000, 5000, 10000};
}

std::array<double, 3> buildTreatCosts() {
    return {50, 200, 375};
}

// Each value is one more than the index of a free treat message in buildUnlockables, such as 11
// here and entry 10 there. Change the two together.
std::vector<int> buildFreeTreats() {
    return {11, 27, 37, 47, 57, 67, 87, 97};
}

// Paired with the free coin messages in the same way: 13 here, entry 12 in buildUnlockables.
std::vector<int> buildFreeCoins() {
    return {13, 39, 63, 82, 90};
}

// Both lists need the same length, since a column found in the first indexes the second. Level 20
// falls in column 4, below bound 30, and so reads 2500.
XpLevels buildXpLevels() {
    return {
        {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100},
        {50, 200, 500, 1000, 2500, 5000, 7500, 10000, 15000, 20000, 25000, 50000},
    };
}

// All three lists run in parallel, one entry per bound. Level 50 selects column 6: a delay of 7 to
// 20 half-seconds, or 3.5 to 10 seconds, and customer rows 3 to 9, because the upper end 10 is
// excluded. The lower end rises in later bands, so the first customer types drop out from level
// 35.
CustomerLevels buildCustomerLevels() {
    return {
        {5, 10, 15, 25, 35, 50, 60, 70, 80, 90, 100},
        {{{12, 30}},
         {{12, 28}},
         {{10, 25}},
         {{10, 25}},
         {{8, 22}},
         {{7, 21}},
         {{7, 20}},
         {{7, 20}},
         {{6, 18}},
         {{5, 17}},
         {{5, 16}}},
        {{{0, 2}},
         {{0, 4}},
         {{0, 6}},
         {{0, 6}},
         {{0, 8}},
         {{2, 10}},
         {{3, 10}},
         {{5, 12}},
         {{5, 15}},
         {{7, 17}},
         {{10, 19}}},
    };
}

GoalLevels buildGoalLevels() {
    return {
        {5, 10, 15, 20, 30, 40, 50, 75, 100},
        {50, 60, 75, 80, 85, 90, 100, 125, 150},
        {5, 10, 15, 20, 25, 30, 50, 50, 50},
    };
}

// Fills in the upgrades alone; the drink in preparation and the sold count keep the defaults from
// their declarations, a value of 4, 40 seconds and 0 sold.
DrinkData buildDrinkData() {
    const std::string description =
        "DECREASES PREPARATION TIME BY 5 SECONDS\nAND INCREASES VALUE $1";
    DrinkData data;
    data.upgrades = {{
        {"DRINK UPGRADE I", 5000, description},
        {"DRINK UPGRADE II", 25000, description},
        {"DRINK UPGRADE III", 50000, description},
        {"DRINK UPGRADE IV", 100000, description},
    }};
    return data;
}

// Sets just the prices, leaving every bought flag false through value initialisation.
BonusBoostData buildBonusBoostData() {
    BonusBoostData data;
    data.coinPrice = {5, 1, 1, 2, 1};
    return data;
}

std::array<BoostInfo, 6> buildBoostData() {
    return {{
        {"TIP BOOST",
         "INCREASES CUSTOMER SATISFACTION AND EMPLOYEE EFFICIENCY. INCREASES THE FREQUENCY AND "
         "VALUE OF TIPS.",
         5},
        {"TIME BOOST",
         "HAPPY WORKERS ARE HARD WORKERS. VOLUNTEERS TO WORK OVERTIME INCREASE THE TOTAL DAILY "
         "TIME BY 15.",
         15},
        {"ADVERTISING BOOST",
         "INCREASES SHOP VISIBILITY, DRIVING CUSTOMERS INTO YOUR SHOP. THE TIME BETWEEN ORDERS "
         "DECREASES.",
         10},
        {"PIZZA BOOST",
         "FIND QUALITY INGREDIENTS TO USE IN YOUR SHOP. THE VALUE OF YOUR PIZZA INCREASES.", 10},
        {"INGREDIENT BOOST",
         "FIND DISCOUNTED INGREDIENTS TO USE IN YOUR RECIPES. ALL MATCHES WORTH MORE MONEY.", 10},
        {"CUSTOMER BOOST",
         "AWARDS AN INCREASED BONUS FOR HAPPY CUSTOMERS, EVEN IF SOME CUSTOMERS LOSE ALL THEIR "
         "PATIENCE.",
         5},
    }};
}

// Runs parallel to buildBoostData: index i here and there means the same boost, so reorder both or
// neither.
std::array<std::string, 6> buildBoostNames() {
    return {"tipBoost",   "timeBoost",       "advertisingBoost",
            "pizzaBoost", "ingredientBoost", "customerBoost"};
}

std::vector<Unlockable> buildUnlockables() {
    // The number is an index that lies one below the level whose change it announces. Entry 9
    // promises 5 more seconds, and buildGameTimes goes from 45 to 50 at level 10; entry 24
    // promises 10, matching the step from 50 to 60 at level 25.
    const std::pair<int, Unlockable> messages[] = {
        {1,
         {{"- POWER PIZZA ADDED -\nwhen tapped, automatically completes and serves one active "
           "order"},
          "pizza"}},
        {2, {{kNewRecipe}, ""}},
        {6, {{kNewRecipe, kMorePerOrder}, ""}},
        {9, {{"GAME TIME INCREASED 5 SECONDS!", "TREATS UNLOCKED"}, ""}},
        {10, {{kNewRecipe, kFreeTreat}, ""}},
        {12, {{kFreeCoin}, ""}},
        {13, {{kNewRecipe}, ""}},
        {16,
         {{"- POWER BOMB ADDED -\nwhen tapped, automatically matches any ingredients within one "
           "space and applies it to any active orders"},
          "bomb"}},
        {17, {{kNewRecipe}, ""}},
        {18, {{kNewRecipe}, ""}},
        {19, {{kNewIngredient}, ""}},
        {22, {{kMorePerOrder}, ""}},
        {24, {{"GAME TIME INCREASED 10 SECONDS!", "DRINKS UNLOCKED"}, ""}},
        {26, {{kFreeTreat}, ""}},
        {29, {{"- CLOCK ADDED -\nwhen tapped, adds a few seconds to the clock"}, "clock"}},
        {30, {{kNewRecipe}, ""}},
        {34, {{kNewRecipe}, ""}},
        {36, {{kFreeTreat}, ""}},
        {38, {{kFreeCoin}, ""}},
        {39, {{kNewIngredient, kNewRecipe}, ""}},
        {44, {{kNewRecipe}, ""}},
        {46, {{kFreeTreat}, ""}},
        {49, {{"GAME TIME INCREASED 15 SECONDS!", "EARN 1+ XP!"}, ""}},
        {51, {{kMorePerOrder}, ""}},
        {56, {{kFreeTreat}, ""}},
        {59, {{kNewIngredient, kNewRecipe}, ""}},
        {62, {{kFreeCoin}, ""}},
        {66, {{kFreeTreat}, ""}},
        {69, {{kNewRecipe}, ""}},
        {74, {{"GAME TIME INCREASED 15 SECONDS!"}, ""}},
        {76, {{kMorePerOrder}, ""}},
        {79, {{kNewRecipe}, ""}},
        {81, {{kFreeCoin}, ""}},
        {86, {{kFreeTreat}, ""}},
        {89, {{kFreeCoin}, ""}},
        {96, {{kFreeTreat}, ""}},
    };
    // Starts with 100 empty entries, indexes 0 to 99, so entries without a message stay empty and
    // can still be looked up.
    std::vector<Unlockable> entries(kMaxLevel);
    // The index is unchecked, so every number in the list must lie from 0 to kMaxLevel - 1. If a
    // number appeared twice, the later message would replace the earlier one.
    for (const auto& [entry, message] : messages) entries[entry] = message;
    return entries;
}

// The kinds value is typed in, not computed, and equals the count of non-zero amounts. Extra
// ingredient e sits at position e + 4 of the amounts: More Bacon lists extra 2 and has its 6 bacon
// at position 6. Update all three together when a recipe changes.
ShopRecipeTable buildCoinShopRecipes() {
    return {{
        {"The Big Cheese", {2, {2, 2, 0, 0, 0, 0, 0}, 8.00}, 50, {}},
        {"Pep In Your Step", {3, {2, 2, 2, 0, 0, 0, 0}, 10.00}, 75, {}},
        {"Little Kicker", {4, {2, 2, 2, 2, 0, 0, 0}, 12.00}, 100, {}},
        {"Fire House", {3, {1, 1, 0, 6, 0, 0, 0}, 18.00}, 200, {}},
        {"Somethin' Special", {5, {2, 2, 2, 1, 1, 0, 0}, 15.00}, 150, {0}},
        {"More Bacon", {4, {2, 2, 1, 0, 0, 0, 6}, 22.00}, 250, {2}},
        {"Crust Rush I", {7, {2, 2, 1, 1, 1, 2, 2}, 20.00}, 225, {0, 1, 2}},
        {"Crust Rush II", {7, {2, 2, 2, 2, 2, 2, 2}, 25.00}, 350, {0, 1, 2}},
        {"Crust Rush III", {7, {3, 3, 3, 3, 3, 3, 3}, 30.00}, 500, {0, 1, 2}},
    }};
}

GameTimes buildGameTimes() {
    return {
        {10, 25, 50, 75, 100},
        {45, 50, 60, 75, 90},
    };
}

// The three lists share the index order of Recipe::amounts. The basic Cheese recipe, 3 cheese and
// 3 tomato at 0.10 each, therefore costs 0.60 in ingredients.
IngredientTable buildIngredients() {
    return {
        {"cheese", "tomato", "pepperoni", "jalapeno", "mushroom", "olive", "bacon"},
        {0.1, 0.1, 0.12, 0.8, 0.06, 0.04, 0.02},
        {0.05, 0.05, 0.05, 0.05, 0.8, 0.1, 0.12},
    };
}

// Names and recipes are separate lists matched by position, so an added recipe needs an entry in
// both.
RecipeList buildBasicRecipes() {
    return {
        {"Cheese", "Super Cheese", "Pepperoni"},
        {
            {2, {3, 3, 0, 0, 0, 0, 0}, 5.00},
            {2, {6, 3, 0, 0, 0, 0, 0}, 5.50},
            {3, {3, 3, 6, 0, 0, 0, 0}, 6.00},
        },
    };
}

ShopRecipeTable buildAdditionalRecipes() {
    return {{
        {"Ultimate Cheese", {2, {7, 3, 0, 0, 0, 0, 0}, 8.00}, 2500, {}},
        {"The Red Baron", {3, {2, 5, 5, 0, 0, 0, 0}, 8.25}, 5000, {}},
        {"Pepperoni Lover's", {3, {3, 3, 8, 0, 0, 0, 0}, 9.25}, 10000, {}},
        {"Inferno", {3, {3, 3, 0, 3, 0, 0, 0}, 7.00}, 2500, {}},
        {"Spicy Special", {4, {3, 3, 3, 5, 0, 0, 0}, 8.50}, 5000, {}},
        {"Mushroom Delight", {4, {3, 3, 3, 0, 3, 0, 0}, 8.25}, 10000, {0}},
        {"The Fungus Among Us", {3, {6, 3, 0, 0, 8, 0, 0}, 9.50}, 15000, {0}},
        {"Olive Special", {3, {3, 8, 0, 0, 0, 8, 0}, 9.75}, 20000, {1}},
        {"Veggie Lover's", {4, {3, 7, 0, 0, 7, 7, 0}, 12.00}, 50000, {0, 1}},
        {"The Carnivore", {4, {3, 3, 6, 0, 0, 0, 6}, 10.00}, 50000, {2}},
        {"Baconzilla", {3, {3, 3, 0, 0, 0, 0, 10}, 10.50}, 75000, {2}},
        {"The Supreme", {7, {3, 3, 2, 2, 2, 2, 2}, 11.25}, 100000, {0, 1, 2}},
        {"The Ultimate", {7, {4, 4, 3, 3, 3, 3, 3}, 16.00}, 250000, {0, 1, 2}},
    }};
}

std::array<std::uint32_t, 5> buildAngerLevels() {
    return {0xB6514F, 0xD7956B, 0xEDF190, 0xB9CB77, 0x7FA866};
}

// Row positions matter, because customerRows in buildCustomerLevels selects customers by index; a
// row inserted in the middle shifts who appears in each band. Equal tip limits, as in row 10 with
// 0.25 twice, leave no spread.
std::vector<CustomerType> buildCustomers() {
    return {
        {4, 20, 20, {1.00, 2.00}, 4}, {4, 30, 30, {1.00, 2.25}, 4}, {4, 25, 25, {0.50, 2.50}, 4},
        {3, 25, 25, {1.00, 2.50}, 3}, {3, 20, 20, {0.75, 2.50}, 3}, {3, 10, 10, {1.00, 2.50}, 2},
        {3, 15, 15, {1.00, 2.50}, 2}, {3, 12, 12, {2.00, 3.00}, 2}, {2, 14, 14, {0.50, 1.50}, 1},
        {3, 22, 22, {0.75, 1.50}, 3}, {2, 22, 22, {0.25, 0.25}, 2}, {4, 12, 12, {3.00, 4.00}, 3},
        {4, 19, 19, {0.50, 2.00}, 4}, {2, 15, 15, {0.25, 2.00}, 1}, {2, 16, 16, {1.00, 3.25}, 1},
        {3, 20, 20, {1.00, 2.00}, 3}, {3, 15, 15, {0.50, 3.50}, 2}, {3, 17, 17, {1.00, 4.00}, 2},
        {1, 21, 21, {1.00, 2.00}, 1}, {1, 15, 15, {4.00, 5.00}, 1},
    };
}

// Larger offers pay more per coin, from 20 dollars at 5 coins to 100 at 1000. One 100-coin
// exchange gives 5000, while twenty 5-coin exchanges give 2000.
ExchangeRates buildExchangeRates() {
    return {
        {5, 10, 25, 50, 100, 250, 500, 1000},
        {100, 225, 600, 1500, 5000, 15000, 40000, 100000},
    };
}

}  // namespace core
