/*
 * Checks the game's data tables value by value against a second copy written out here, so a
 * changed price or level bound has to be changed in both places. Expected values are written as
 * rows, one per recipe, level band or customer, while many of the tables keep parallel arrays;
 * where lengths can vary, the tests assert them first and then compare by index. expectShopTable
 * goes through a shop table and hands each recipe to expectRecipe, which the basic recipes use
 * directly. Two tests go further than copied values: one recounts the ingredients of every recipe,
 * the other runs levelBand over the real bounds. The tests share no state, so their order does not
 * matter.
 */
#include "core/GameTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace core {
namespace {

using Amounts = std::array<int, kIngredientKinds>;

// One expected recipe as a flat row. The basic recipes put 0 in shopPrice and leave extras empty,
// because expectRecipe does not read those two fields.
struct RecipeRow {
    const char* name;
    int kinds;
    // Slot i is the amount of ingredient i, in the order of the Ingredients test: {3, 3, 6, 0, 0,
    // 0, 0} is 3 cheese, 3 tomato and 6 pepperoni.
    Amounts amounts;
    double price;
    double shopPrice;
    // Numbers the last three ingredients from zero: 0 is mushroom, 1 olive, 2 bacon, which is the
    // slot in amounts minus 4. Veggie Lover's has 7 in slots 4 and 5 and none in slot 6, so its
    // extras are {0, 1}.
    std::vector<int> extras;
};

// Uses EXPECT rather than ASSERT, so one run reports every field of a recipe that differs. The
// name is added to the messages because the bare numbers would not tell which recipe failed.
void expectRecipe(const Recipe& actual, const RecipeRow& expected) {
    EXPECT_EQ(actual.kinds, expected.kinds) << expected.name;
    EXPECT_EQ(actual.amounts, expected.amounts) << expected.name;
    // Exact comparison of doubles works for prices that are stored as written; a price computed
    // with rounding could miss the literal by a last bit and fail.
    EXPECT_EQ(actual.price, expected.price) << expected.name;
}

void expectShopTable(const ShopRecipeTable& table, const std::vector<RecipeRow>& expected) {
    // The loop below indexes table.rows with positions from expected, so a shorter table must stop
    // here. A failed ASSERT only returns from this helper, not from the test that called it; the
    // callers have nothing left to run after it.
    ASSERT_EQ(table.rows.size(), expected.size());
    std::vector<std::string> names;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const ShopRecipe& row = table.rows[k];
        EXPECT_EQ(row.name, expected[k].name);
        expectRecipe(row.recipe, expected[k]);
        EXPECT_EQ(row.shopPrice, expected[k].shopPrice) << expected[k].name;
        EXPECT_EQ(row.extraIngredients, expected[k].extras) << expected[k].name;
        names.push_back(expected[k].name);
    }
    // names() is compared as a whole with the names gathered in row order, so a missing, repeated
    // or reordered name fails even when the rows themselves are right.
    EXPECT_EQ(table.names(), names);
}

TEST(GameTablesTest, SingleValues) {
    EXPECT_EQ(kStartCash, 100);
    // The last bound of the XP, goal, game time and customer tables is also 100, and levelBand
    // finds no column at that level, so raising this limit means extending those tables too.
    EXPECT_EQ(kMaxLevel, 100);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    EXPECT_EQ(kGridSize, (std::array<int, 2>{6, 6}));
    EXPECT_EQ(buildIngredientsCost(), (std::array<double, 3>{2000, 5000, 10000}));
    EXPECT_EQ(buildTreatCosts(), (std::array<double, 3>{50, 200, 375}));
    EXPECT_EQ(buildFreeTreats(), (std::vector<int>{11, 27, 37, 47, 57, 67, 87, 97}));
    // Each number is one more than the index of the unlockable entry that announces a free coin:
    // 13 here goes with entry 12 in the Unlockables test, and 90 with entry 89.
    EXPECT_EQ(buildFreeCoins(), (std::vector<int>{13, 39, 63, 82, 90}));
}

TEST(GameTablesTest, Ingredients) {
    struct Column {
        const char* name;
        double unitCost, matchCash;
    };
    // Sized by kIngredientKinds, so a surplus row does not compile, but a missing one is silently
    // filled with a null name and zeros. A new ingredient therefore needs its row here as well as
    // a slot in the recipe amounts.
    const Column expected[kIngredientKinds] = {
        {"cheese", 0.1, 0.05},   {"tomato", 0.1, 0.05},   {"pepperoni", 0.12, 0.05},
        {"jalapeno", 0.8, 0.05}, {"mushroom", 0.06, 0.8}, {"olive", 0.04, 0.1},
        {"bacon", 0.02, 0.12},
    };
    const IngredientTable table = buildIngredients();
    for (int i = 0; i < kIngredientKinds; ++i) {
        EXPECT_EQ(table.names[i], expected[i].name);
        EXPECT_EQ(table.unitCost[i], expected[i].unitCost) << expected[i].name;
        EXPECT_EQ(table.matchCash[i], expected[i].matchCash) << expected[i].name;
    }
}

TEST(GameTablesTest, BasicRecipes) {
    const std::vector<RecipeRow> expected = {
        {"Cheese", 2, {3, 3, 0, 0, 0, 0, 0}, 5.00, 0, {}},
        {"Super Cheese", 2, {6, 3, 0, 0, 0, 0, 0}, 5.50, 0, {}},
        {"Pepperoni", 3, {3, 3, 6, 0, 0, 0, 0}, 6.00, 0, {}},
    };
    const RecipeList list = buildBasicRecipes();
    // Names and recipes are two separate lists matched by position. Both lengths are asserted
    // because the loop indexes both.
    ASSERT_EQ(list.names.size(), expected.size());
    ASSERT_EQ(list.recipes.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(list.names[k], expected[k].name);
        expectRecipe(list.recipes[k], expected[k]);
    }
}

TEST(GameTablesTest, AdditionalRecipes) {
    // Row order is part of what is checked: two swapped recipes fail at both positions and again
    // in the names() comparison.
    expectShopTable(buildAdditionalRecipes(),
                    {
                        {"Ultimate Cheese", 2, {7, 3, 0, 0, 0, 0, 0}, 8.00, 2500, {}},
                        {"The Red Baron", 3, {2, 5, 5, 0, 0, 0, 0}, 8.25, 5000, {}},
                        {"Pepperoni Lover's", 3, {3, 3, 8, 0, 0, 0, 0}, 9.25, 10000, {}},
                        {"Inferno", 3, {3, 3, 0, 3, 0, 0, 0}, 7.00, 2500, {}},
                        {"Spicy Special", 4, {3, 3, 3, 5, 0, 0, 0}, 8.50, 5000, {}},
                        {"Mushroom Delight", 4, {3, 3, 3, 0, 3, 0, 0}, 8.25, 10000, {0}},
                        {"The Fungus Among Us", 3, {6, 3, 0, 0, 8, 0, 0}, 9.50, 15000, {0}},
                        {"Olive Special", 3, {3, 8, 0, 0, 0, 8, 0}, 9.75, 20000, {1}},
                        {"Veggie Lover's", 4, {3, 7, 0, 0, 7, 7, 0}, 12.00, 50000, {0, 1}},
                        {"The Carnivore", 4, {3, 3, 6, 0, 0, 0, 6}, 10.00, 50000, {2}},
                        {"Baconzilla", 3, {3, 3, 0, 0, 0, 0, 10}, 10.50, 75000, {2}},
                        {"The Supreme", 7, {3, 3, 2, 2, 2, 2, 2}, 11.25, 100000, {0, 1, 2}},
                        {"The Ultimate", 7, {4, 4, 3, 3, 3, 3, 3}, 16.00, 250000, {0, 1, 2}},
                    });
}

TEST(GameTablesTest, CoinShopRecipes) {
    expectShopTable(buildCoinShopRecipes(),
                    {
                        {"The Big Cheese", 2, {2, 2, 0, 0, 0, 0, 0}, 8.00, 50, {}},
                        {"Pep In Your Step", 3, {2, 2, 2, 0, 0, 0, 0}, 10.00, 75, {}},
                        {"Little Kicker", 4, {2, 2, 2, 2, 0, 0, 0}, 12.00, 100, {}},
                        {"Fire House", 3, {1, 1, 0, 6, 0, 0, 0}, 18.00, 200, {}},
                        {"Somethin' Special", 5, {2, 2, 2, 1, 1, 0, 0}, 15.00, 150, {0}},
                        {"More Bacon", 4, {2, 2, 1, 0, 0, 0, 6}, 22.00, 250, {2}},
                        {"Crust Rush I", 7, {2, 2, 1, 1, 1, 2, 2}, 20.00, 225, {0, 1, 2}},
                        {"Crust Rush II", 7, {2, 2, 2, 2, 2, 2, 2}, 25.00, 350, {0, 1, 2}},
                        {"Crust Rush III", 7, {3, 3, 3, 3, 3, 3, 3}, 30.00, 500, {0, 1, 2}},
                    });
}

// The order card's layout is chosen by `kinds`, so it must match the ingredients used.
TEST(GameTablesTest, EveryRecipeCountsItsIngredientKinds) {
    std::vector<Recipe> all = buildBasicRecipes().recipes;
    // The braced list keeps both temporary tables alive until the loop ends, so the references to
    // their rows stay valid while the recipes are copied out.
    for (const ShopRecipeTable& table : {buildAdditionalRecipes(), buildCoinShopRecipes()}) {
        for (const ShopRecipe& row : table.rows) all.push_back(row.recipe);
    }
    // Counts the 3 basic, 13 additional and 9 coin shop recipes, so an empty or shortened table
    // cannot let the loop below pass by checking too little. A new recipe has to be added to this
    // sum.
    ASSERT_EQ(all.size(), 3u + 13u + 9u);
    for (const Recipe& recipe : all) {
        // A kind counts once however large its amount: Inferno, {3, 3, 0, 3, 0, 0, 0}, has three
        // nonzero slots and so kinds must be 3.
        EXPECT_EQ(recipe.kinds, std::count_if(recipe.amounts.begin(), recipe.amounts.end(),
                                              [](int amount) { return amount != 0; }));
    }
}

TEST(GameTablesTest, XpGoalAndGameTimeBands) {
    struct XpColumn {
        int bound, xp;
    };
    // A bound is the first level past its column, not the last one in it. With levelBand, level 4
    // falls in column 0 and needs 50 XP, while level 5 falls in column 1 and needs 200.
    const std::vector<XpColumn> xp = {{5, 50},     {10, 200},   {15, 500},   {20, 1000},
                                      {30, 2500},  {40, 5000},  {50, 7500},  {60, 10000},
                                      {70, 15000}, {80, 20000}, {90, 25000}, {100, 50000}};
    const XpLevels xpLevels = buildXpLevels();
    ASSERT_EQ(xpLevels.bounds.size(), xp.size());
    ASSERT_EQ(xpLevels.xpToNext.size(), xp.size());
    for (std::size_t c = 0; c < xp.size(); ++c) {
        EXPECT_EQ(xpLevels.bounds[c], xp[c].bound);
        EXPECT_EQ(xpLevels.xpToNext[c], xp[c].xp) << "bound " << xp[c].bound;
    }

    struct GoalColumn {
        int bound;
        double goal, bonus;
    };
    // These bounds differ from the XP bounds after 40, so a column index found for one table must
    // not be used with the other. Level 75 is in column 8 here, with goal 150 and bonus 50, but in
    // column 9 of the XP table.
    const std::vector<GoalColumn> goal = {{5, 50, 5},    {10, 60, 10},  {15, 75, 15},
                                          {20, 80, 20},  {30, 85, 25},  {40, 90, 30},
                                          {50, 100, 50}, {75, 125, 50}, {100, 150, 50}};
    const GoalLevels goalLevels = buildGoalLevels();
    ASSERT_EQ(goalLevels.bounds.size(), goal.size());
    ASSERT_EQ(goalLevels.goal.size(), goal.size());
    ASSERT_EQ(goalLevels.goalBonus.size(), goal.size());
    for (std::size_t c = 0; c < goal.size(); ++c) {
        EXPECT_EQ(goalLevels.bounds[c], goal[c].bound);
        EXPECT_EQ(goalLevels.goal[c], goal[c].goal) << "bound " << goal[c].bound;
        EXPECT_EQ(goalLevels.goalBonus[c], goal[c].bonus) << "bound " << goal[c].bound;
    }

    const GameTimes times = buildGameTimes();
    // The unlockable messages repeat the steps between these times. Crossing bound 10 goes from 45
    // to 50 seconds, and entry 9 says 5 more; bounds 25, 50 and 75 add 10, 15 and 15, announced by
    // entries 24, 49 and 74. Change the times and the messages together.
    EXPECT_EQ(times.bounds, (std::vector<int>{10, 25, 50, 75, 100}));
    EXPECT_EQ(times.seconds, (std::vector<int>{45, 50, 60, 75, 90}));
}

TEST(GameTablesTest, CustomerLevels) {
    struct Column {
        int bound;
        std::array<double, 2> delay;
        std::array<int, 2> rows;
    };
    // Bounds 15 and 25 carry equal values but remain separate columns; merging them would shift
    // the later indexes that the levelBand cases rely on. The highest row number, 19, is the last
    // index of the 20 customers checked below, so shortening that table affects this one.
    const std::vector<Column> expected = {
        {5, {12, 30}, {0, 2}},  {10, {12, 28}, {0, 4}},   {15, {10, 25}, {0, 6}},
        {25, {10, 25}, {0, 6}}, {35, {8, 22}, {0, 8}},    {50, {7, 21}, {2, 10}},
        {60, {7, 20}, {3, 10}}, {70, {7, 20}, {5, 12}},   {80, {6, 18}, {5, 15}},
        {90, {5, 17}, {7, 17}}, {100, {5, 16}, {10, 19}},
    };
    const CustomerLevels levels = buildCustomerLevels();
    ASSERT_EQ(levels.bounds.size(), expected.size());
    ASSERT_EQ(levels.orderDelay.size(), expected.size());
    ASSERT_EQ(levels.customerRows.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(levels.bounds[c], expected[c].bound);
        EXPECT_EQ(levels.orderDelay[c], expected[c].delay) << "bound " << expected[c].bound;
        EXPECT_EQ(levels.customerRows[c], expected[c].rows) << "bound " << expected[c].bound;
    }
}

TEST(GameTablesTest, LevelBandPicksTheFirstBoundAboveTheLevel) {
    // The bounds are kept in named vectors because the cases hold pointers to them; a pointer into
    // a builder's temporary result would dangle.
    const std::vector<int> xp = buildXpLevels().bounds;
    const std::vector<int> goal = buildGoalLevels().bounds;
    const std::vector<int> times = buildGameTimes().bounds;
    const std::vector<int> customers = buildCustomerLevels().bounds;
    struct Case {
        const std::vector<int>* bounds;
        int level;
        // Empty means that no bound lies above the level, which keeps "no column" distinct from
        // column 0.
        std::optional<std::size_t> column;
    };
    // The cases sit on both sides of the bounds. For goal, 74 is below 75, the bound at index 7,
    // so the column is 7; 75 is not below itself, so the search goes on to 100 at index 8. Level
    // 100 has no bound above it in these four tables, hence the empty result.
    const Case cases[] = {
        {&xp, 1, 0},          {&xp, 4, 0},           {&xp, 5, 1},         {&xp, 99, 11},
        {&xp, 100, {}},       {&goal, 4, 0},         {&goal, 5, 1},       {&goal, 74, 7},
        {&goal, 75, 8},       {&goal, 99, 8},        {&goal, 100, {}},    {&times, 1, 0},
        {&times, 9, 0},       {&times, 10, 1},       {&times, 99, 4},     {&times, 100, {}},
        {&customers, 4, 0},   {&customers, 5, 1},    {&customers, 24, 3}, {&customers, 25, 4},
        {&customers, 99, 10}, {&customers, 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelBand(*c.bounds, c.level), c.column) << "level " << c.level;
    }
}

TEST(GameTablesTest, Customers) {
    struct Row {
        int mood, firstStep, stepLength;
        double tipMin, tipMax;
        int markers;
    };
    // Customers have no name in this table, so their position identifies them. firstStep and
    // stepLength are equal in every row but are separate fields, and both are compared. Row 10 has
    // the same tip at both ends, 0.25, so a tip range may have no width.
    const std::vector<Row> expected = {
        {4, 20, 20, 1.00, 2.00, 4}, {4, 30, 30, 1.00, 2.25, 4}, {4, 25, 25, 0.50, 2.50, 4},
        {3, 25, 25, 1.00, 2.50, 3}, {3, 20, 20, 0.75, 2.50, 3}, {3, 10, 10, 1.00, 2.50, 2},
        {3, 15, 15, 1.00, 2.50, 2}, {3, 12, 12, 2.00, 3.00, 2}, {2, 14, 14, 0.50, 1.50, 1},
        {3, 22, 22, 0.75, 1.50, 3}, {2, 22, 22, 0.25, 0.25, 2}, {4, 12, 12, 3.00, 4.00, 3},
        {4, 19, 19, 0.50, 2.00, 4}, {2, 15, 15, 0.25, 2.00, 1}, {2, 16, 16, 1.00, 3.25, 1},
        {3, 20, 20, 1.00, 2.00, 3}, {3, 15, 15, 0.50, 3.50, 2}, {3, 17, 17, 1.00, 4.00, 2},
        {1, 21, 21, 1.00, 2.00, 1}, {1, 15, 15, 4.00, 5.00, 1},
    };
    const std::vector<CustomerType> customers = buildCustomers();
    ASSERT_EQ(customers.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const CustomerType& c = customers[r];
        const Row& e = expected[r];
        EXPECT_EQ(c.mood, e.mood) << "row " << r;
        EXPECT_EQ(c.firstStep, e.firstStep) << "row " << r;
        EXPECT_EQ(c.stepLength, e.stepLength) << "row " << r;
        EXPECT_EQ(c.tip, (std::array<double, 2>{e.tipMin, e.tipMax})) << "row " << r;
        EXPECT_EQ(c.markers, e.markers) << "row " << r;
    }
}

TEST(GameTablesTest, AngerLevelsAndExchangeRates) {
    EXPECT_EQ(buildAngerLevels(),
              (std::array<std::uint32_t, 5>{11948367, 14128491, 15593872, 12176247, 8366182}));
    const ExchangeRates rates = buildExchangeRates();
    // Read by position: 5 coins go with 100 dollars and 1000 coins with 100000. The dollars per
    // coin rise at every step, from 20 to 100, so an edit that breaks this makes a larger exchange
    // worse value than a smaller one.
    EXPECT_EQ(rates.coins, (std::array<int, 8>{5, 10, 25, 50, 100, 250, 500, 1000}));
    EXPECT_EQ(rates.dollars,
              (std::array<double, 8>{100, 225, 600, 1500, 5000, 15000, 40000, 100000}));
}

TEST(GameTablesTest, DrinkData) {
    const DrinkData data = buildDrinkData();
    const std::pair<const char*, double> upgrades[] = {{"DRINK UPGRADE I", 5000},
                                                       {"DRINK UPGRADE II", 25000},
                                                       {"DRINK UPGRADE III", 50000},
                                                       {"DRINK UPGRADE IV", 100000}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(data.upgrades[k].name, upgrades[k].first);
        EXPECT_EQ(data.upgrades[k].price, upgrades[k].second) << upgrades[k].first;
        // The four upgrades share this text, line break included; only name and price tell them
        // apart.
        EXPECT_EQ(data.upgrades[k].description,
                  "DECREASES PREPARATION TIME BY 5 SECONDS\nAND INCREASES VALUE $1");
    }
    EXPECT_EQ(data.drink.value, 4);
    // A newly built drink has its whole preparation still to go, so secondsLeft starts equal to
    // preparationTime.
    EXPECT_EQ(data.drink.secondsLeft, 40);
    EXPECT_EQ(data.drink.preparationTime, 40);
    EXPECT_EQ(data.sold, 0);
}

TEST(GameTablesTest, BoostsAndBonusBoosts) {
    struct Boost {
        const char* name;
        const char* identifier;
        double price;
        const char* description;
    };
    // Adjacent literals are joined without a separator, so the space at the end of a piece belongs
    // to the expected text.
    const Boost expected[6] = {
        {"TIP BOOST", "tipBoost", 5,
         "INCREASES CUSTOMER SATISFACTION AND EMPLOYEE EFFICIENCY. INCREASES THE FREQUENCY AND "
         "VALUE OF TIPS."},
        {"TIME BOOST", "timeBoost", 15,
         "HAPPY WORKERS ARE HARD WORKERS. VOLUNTEERS TO WORK OVERTIME INCREASE THE TOTAL DAILY "
         "TIME BY 15."},
        {"ADVERTISING BOOST", "advertisingBoost", 10,
         "INCREASES SHOP VISIBILITY, DRIVING CUSTOMERS INTO YOUR SHOP. THE TIME BETWEEN ORDERS "
         "DECREASES."},
        {"PIZZA BOOST", "pizzaBoost", 10,
         "FIND QUALITY INGREDIENTS TO USE IN YOUR SHOP. THE VALUE OF YOUR PIZZA INCREASES."},
        {"INGREDIENT BOOST", "ingredientBoost", 10,
         "FIND DISCOUNTED INGREDIENTS TO USE IN YOUR RECIPES. ALL MATCHES WORTH MORE MONEY."},
        {"CUSTOMER BOOST", "customerBoost", 5,
         "AWARDS AN INCREASED BONUS FOR HAPPY CUSTOMERS, EVEN IF SOME CUSTOMERS LOSE ALL THEIR "
         "PATIENCE."},
    };
    const std::array<BoostInfo, 6> boosts = buildBoostData();
    // The identifiers come from a separate builder and are tied to the boosts only by position.
    // Checking both in one loop catches a reorder made in just one of them.
    const std::array<std::string, 6> names = buildBoostNames();
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(boosts[k].name, expected[k].name);
        EXPECT_EQ(boosts[k].description, expected[k].description) << expected[k].name;
        EXPECT_EQ(boosts[k].price, expected[k].price) << expected[k].name;
        EXPECT_EQ(names[k], expected[k].identifier);
    }

    const BonusBoostData bonus = buildBonusBoostData();
    EXPECT_EQ(bonus.coinPrice, (std::array<int, 5>{5, 1, 1, 2, 1}));
    // Empty braces set all five flags to false: nothing is bought at the start.
    EXPECT_EQ(bonus.bought, (std::array<bool, 5>{}));
    EXPECT_EQ(bonus.offeredFromLevel, 5);
}

TEST(GameTablesTest, Unlockables) {
    const std::string recipe = "NEW RECIPE AVAILABLE!";
    const std::string ingredient = "NEW INGREDIENT AVAILABLE!";
    const std::string treat = "YOU'VE EARNED A FREE TREAT!";
    const std::string coin = "YOU'VE EARNED A FREE GAME COIN!";
    // The cent sign is written as an escape, but the strings are compared byte by byte, so the
    // table has to hold it in the same encoding.
    const std::string cents = "EARN 25\u00A2 MORE PER ORDER";
    // Keyed by entry index, with the lines in the order the entry holds them: entry 39 has the
    // ingredient line before the recipe line, and the reverse order would fail.
    const std::map<int, std::vector<std::string>> messages = {
        {2, {recipe}},
        {6, {recipe, cents}},
        {9, {"GAME TIME INCREASED 5 SECONDS!", "TREATS UNLOCKED"}},
        {10, {recipe, treat}},
        {12, {coin}},
        {13, {recipe}},
        {17, {recipe}},
        {18, {recipe}},
        {19, {ingredient}},
        {22, {cents}},
        {24, {"GAME TIME INCREASED 10 SECONDS!", "DRINKS UNLOCKED"}},
        {26, {treat}},
        {30, {recipe}},
        {34, {recipe}},
        {36, {treat}},
        {38, {coin}},
        {39, {ingredient, recipe}},
        {44, {recipe}},
        {46, {treat}},
        {49, {"GAME TIME INCREASED 15 SECONDS!", "EARN 1+ XP!"}},
        {51, {cents}},
        {56, {treat}},
        {59, {ingredient, recipe}},
        {62, {coin}},
        {66, {treat}},
        {69, {recipe}},
        {74, {"GAME TIME INCREASED 15 SECONDS!"}},
        {76, {cents}},
        {79, {recipe}},
        {81, {coin}},
        {86, {treat}},
        {89, {coin}},
        {96, {treat}},
    };
    // These indexes must not also appear among the messages. The loop looks there first, so a
    // shared index would be checked as a plain message and its power item never compared.
    const std::map<int, std::pair<std::string, std::string>> powerItems = {
        {1,
         {"pizza",
          "- POWER PIZZA ADDED -\nwhen tapped, automatically completes and serves one active "
          "order"}},
        {16,
         {"bomb",
          "- POWER BOMB ADDED -\nwhen tapped, automatically matches any ingredients within one "
          "space and applies it to any active orders"}},
        {29, {"clock", "- CLOCK ADDED -\nwhen tapped, adds a few seconds to the clock"}},
    };

    const std::vector<Unlockable> entries = buildUnlockables();
    ASSERT_EQ(entries.size(), 100u);
    // Goes through all 100 entries rather than just the listed ones, so a message that turns up at
    // an unlisted index is caught as well.
    for (int i = 0; i < 100; ++i) {
        const Unlockable& entry = entries[i];
        if (const auto message = messages.find(i); message != messages.end()) {
            EXPECT_EQ(entry.lines, message->second) << "entry " << i;
            EXPECT_EQ(entry.powerItem, "") << "entry " << i;
        } else if (const auto power = powerItems.find(i); power != powerItems.end()) {
            EXPECT_EQ(entry.powerItem, power->second.first) << "entry " << i;
            // The whole description is a single line entry with a line break inside it, not two
            // entries.
            EXPECT_EQ(entry.lines, std::vector<std::string>{power->second.second}) << "entry " << i;
        } else {
            // Entries in neither map, such as 0 and 99, must announce nothing.
            EXPECT_TRUE(entry.empty()) << "entry " << i;
        }
    }
}

}  // namespace
}  // namespace core
