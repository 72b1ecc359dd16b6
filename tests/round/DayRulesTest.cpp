/*
 * Checks the rules of a day's play one function at a time, mostly by running a table of cases
 * against expected results. Randomness comes from ScriptedDraws, which hands out the listed
 * integers and reals and records the integer ranges asked for, so a test can pin both the outcome
 * and the order of the draws. The order tests share one path: an order is placed in a slot,
 * matches reduce its needs, and removal frees the slot while its needs stay on record. Ingredient
 * counts are indexed from 0, but the kinds that the item rules return are numbered from 1.
 */
#include "round/DayRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardRules.h"
#include "tests/support/ScriptedDraws.h"

namespace day {
namespace {

using testing_support::ScriptedDraws;
using Ranges = std::vector<std::pair<int, int>>;

const int kCoin = board::powerItemKind(0);
const int kPizza = board::powerItemKind(1);
const int kClock = board::powerItemKind(2);
const int kBomb = board::powerItemKind(3);

// googletest builds a new fixture for each test, so the tables are made afresh every time and no
// test can affect another through them.
class DayRulesTest : public ::testing::Test {
  protected:
    const core::IngredientTable ingredients = core::buildIngredients();
    const core::RecipeList basic = core::buildBasicRecipes();
    const core::ShopRecipeTable cashRecipes = core::buildAdditionalRecipes();
    const core::ShopRecipeTable coinRecipes = core::buildCoinShopRecipes();
    const core::CustomerLevels customerLevels = core::buildCustomerLevels();
    const std::vector<core::CustomerType> customers = core::buildCustomers();

    CustomerData customerDataAt(int level) const { return grabCustomerData(customerLevels, level); }
};

// An order for slot `slot` that needs `needs`, placed through the rules.
void place(Orders& orders, int slot, const IngredientCounts& needs) {
    // Just the needs are set; the customer, places and card state keep their defaults, because the
    // tests using this helper check needs, arrivals and flags.
    NewOrder order;
    order.needs = needs;
    placeOrder(orders, slot, order);
}

// A bound belongs to the column after it: level 4 is still under bound 5, while level 5 moves on
// to bound 10. The cases therefore sit on both sides of a bound. The tables don't all share their
// bounds: levels 75 and 99 have the same goal column, yet the XP needed goes from 20000 to 50000.
TEST_F(DayRulesTest, LevelLookupsTakeTheFirstColumnWhoseBoundIsAbove) {
    struct Case {
        int level;
        int goalBound;
        double goal, goalBonus;
        int xp, seconds;
        std::array<double, 2> orderDelay;
        std::array<int, 2> customerRows;
    };
    const Case cases[] = {
        {1, 5, 50, 5, 50, 45, {12, 30}, {0, 2}},
        {4, 5, 50, 5, 50, 45, {12, 30}, {0, 2}},
        {5, 10, 60, 10, 200, 45, {12, 28}, {0, 4}},
        {9, 10, 60, 10, 200, 45, {12, 28}, {0, 4}},
        {10, 15, 75, 15, 500, 50, {10, 25}, {0, 6}},
        {25, 30, 85, 25, 2500, 60, {8, 22}, {0, 8}},
        {50, 75, 125, 50, 10000, 75, {7, 20}, {3, 10}},
        {75, 100, 150, 50, 20000, 90, {6, 18}, {5, 15}},
        {99, 100, 150, 50, 50000, 90, {5, 16}, {10, 19}},
        // Beyond the last bound (never played) the last column still gives numbers.
        {100, 100, 150, 50, 50000, 90, {5, 16}, {10, 19}},
        {250, 100, 150, 50, 50000, 90, {5, 16}, {10, 19}},
    };
    const core::GoalLevels goals = core::buildGoalLevels();
    const core::XpLevels xp = core::buildXpLevels();
    const core::GameTimes times = core::buildGameTimes();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const GoalData goal = grabGoalData(goals, c.level);
        EXPECT_EQ(goal.bound, c.goalBound);
        EXPECT_EQ(goal.goal, c.goal);
        EXPECT_EQ(goal.goalBonus, c.goalBonus);
        EXPECT_EQ(grabXPData(xp, c.level).xpNeeded, c.xp);
        EXPECT_EQ(grabGameTimeData(times, c.level, false), c.seconds);
        // The flag adds a flat 15 seconds at every level tested, so level 1 goes from 45 to 60.
        EXPECT_EQ(grabGameTimeData(times, c.level, true), c.seconds + 15);
        const CustomerData customer = customerDataAt(c.level);
        EXPECT_EQ(customer.orderDelay, c.orderDelay);
        EXPECT_EQ(customer.customerRows, c.customerRows);
    }
}

// The boost adds 0.75 to whatever the level costs: 1.25 becomes 2.00 at level 1, and 2.25 becomes
// 3.00 at level 77. Levels 6 and 7, 22 and 23, and 76 and 77 pin three of the steps exactly.
TEST_F(DayRulesTest, BasePizzaCostRisesAtTheFourLevelsAndWithThePizzaBoost) {
    const struct {
        int level;
        bool pizzaBoost;
        double cost;
    } cases[] = {
        {1, false, 1.25},  {6, false, 1.25},  {7, false, 1.50},  {22, false, 1.50},
        {23, false, 1.75}, {52, false, 2.00}, {76, false, 2.00}, {77, false, 2.25},
        {99, false, 2.25}, {1, true, 2.00},   {77, true, 3.00},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basePizzaCost(c.level, c.pizzaBoost), c.cost)
            << "level " << c.level << (c.pizzaBoost ? " with the boost" : "");
    }
}

TEST_F(DayRulesTest, ConfigureRecipesAddsTheOwnedRecipesTheBoardCanMake) {
    // Row 0 holds the ownership flags for the cash recipes and row 1 those for the coin recipes,
    // each indexed by the recipe's position in its table.
    std::array<std::array<bool, 21>, 2> owned{};
    for (std::size_t k = 0; k < cashRecipes.rows.size(); ++k) owned[0][k] = true;
    // It needs nothing beyond the fourth kind, which is on the board from level 1, so ownership
    // alone keeps it out of the expected lists.
    owned[0][3] = false;  // "Inferno" not owned
    owned[1][0] = true;   // "The Big Cheese": no extra ingredient
    owned[1][5] = true;   // "More Bacon": needs bacon

    using Names = std::vector<std::string>;
    const Names start = {"Cheese",        "Super Cheese",      "Pepperoni",    "Ultimate Cheese",
                         "The Red Baron", "Pepperoni Lover's", "Spicy Special"};
    const Names mushroom = {"Mushroom Delight", "The Fungus Among Us"};
    const Names olive = {"Olive Special", "Veggie Lover's"};
    const Names bacon = {"The Carnivore", "Baconzilla", "The Supreme", "The Ultimate"};
    const auto join = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The order matters as well as the content: owned coin recipes come after the cash ones, so
    // "The Big Cheese" stays behind each newly opened group. The groups open at 20, 40 and 60, the
    // levels where the board gains a kind. "More Bacon" is owned throughout but appears at 60,
    // with bacon.
    const struct {
        int level;
        Names names;
    } cases[] = {
        {1, join({start, {"The Big Cheese"}})},
        {19, join({start, {"The Big Cheese"}})},
        {20, join({start, mushroom, {"The Big Cheese"}})},
        {39, join({start, mushroom, {"The Big Cheese"}})},
        {40, join({start, mushroom, olive, {"The Big Cheese"}})},
        {59, join({start, mushroom, olive, {"The Big Cheese"}})},
        {60, join({start, mushroom, olive, bacon, {"The Big Cheese", "More Bacon"}})},
    };

    // Every recipe by name, to check that each name keeps its own data.
    std::map<std::string, core::Recipe> byName;
    for (std::size_t j = 0; j < basic.names.size(); ++j) byName[basic.names[j]] = basic.recipes[j];
    for (const auto* table : {&cashRecipes, &coinRecipes}) {
        for (const core::ShopRecipe& row : table->rows) byName[row.name] = row.recipe;
    }

    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const core::RecipeList list =
            configureRecipes(basic, cashRecipes, coinRecipes, owned, c.level);
        EXPECT_EQ(list.names, c.names);
        // Names and recipes are parallel lists, and the loop below indexes both by the length of
        // the names. A shorter recipe list has to stop the test here, before it is read past its
        // end.
        ASSERT_EQ(list.recipes.size(), list.names.size());
        for (std::size_t j = 0; j < list.names.size(); ++j) {
            const core::Recipe& expected = byName.at(list.names[j]);
            EXPECT_EQ(list.recipes[j].amounts, expected.amounts) << list.names[j];
            EXPECT_EQ(list.recipes[j].price, expected.price) << list.names[j];
        }
    }
}

// The draw is scaled into the level's range, and the boost then takes off 6 half seconds. At level
// 1 the range is 12 to 30, so 0.5 gives 12 + 0.5 * 18 = 21, or 15 with advertising. At level 90 it
// gives 5 + 0.5 * 11 - 6 = 4.5.
TEST_F(DayRulesTest, OrderDelayIsARealInTheLevelsRangeLessTheAdvertisingBoost) {
    const struct {
        int level;
        double uniform;
        bool advertising;
        double halfSeconds;
    } cases[] = {
        {1, 0.0, false, 12},  {1, 0.5, false, 21}, {1, 0.5, true, 15},
        {90, 0.5, true, 4.5}, {90, 0.0, true, 0},  // 5 - 6 stops at 0
    };
    for (const auto& c : cases) {
        ScriptedDraws draws{{.uniforms = {c.uniform}}};
        EXPECT_DOUBLE_EQ(orderDelay(draws, customerDataAt(c.level), c.advertising), c.halfSeconds)
            << "level " << c.level << " draw " << c.uniform;
    }
}

// One half second is 500 ms. 12.0011 comes to 6000.55 and rounds up to 6001, while 0.0009 comes to
// 0.45 and rounds down to 0. Cutting instead of rounding would give 6000 for the first.
TEST_F(DayRulesTest, DelayMillisRoundsHalfSecondsToTheNearestMillisecond) {
    const struct {
        double halfSeconds;
        platform::Millis millis;
    } cases[] = {{0, 0}, {21, 10500}, {4.5, 2250}, {12.0011, 6001}, {0.0009, 0}};
    for (const auto& c : cases) EXPECT_EQ(delayMillis(c.halfSeconds), c.millis) << c.halfSeconds;
}

TEST_F(DayRulesTest, FirstDelaysAreFourDrawsFrom5To29Sorted) {
    ScriptedDraws draws{{.ints = {29, 5, 17, 6}}};
    EXPECT_EQ(firstDelays(draws), (std::array<int, kOrderSlots>{5, 6, 17, 29}));
    // Both ends are included, and each draw uses the same range whatever came before it.
    EXPECT_EQ(draws.ranges(), Ranges(4, {5, 29}));
}

TEST_F(DayRulesTest, DrawOrderDrawsTheRecipeThenACustomerBeforeTheEndRow) {
    // Level 1 draws rows 0 and 1 only; row 1 is (4, 30, 30, [1, 2.25], 4).
    ScriptedDraws draws{{.ints = {2, 1}}};
    const NewOrder order = drawOrder(draws, basic, customerDataAt(1), customers, false);
    // The recipe must be drawn first, since the script hands out its numbers in sequence: 2 picks
    // the recipe and 1 the customer row. Level 1 has the rows {0, 2} with the end excluded, hence
    // the range 0 to 1.
    EXPECT_EQ(draws.ranges(), (Ranges{{0, 2}, {0, 1}}));
    EXPECT_EQ(order.recipe, 2);
    EXPECT_EQ(order.needs, (IngredientCounts{3, 3, 6, 0, 0, 0, 0}));
    EXPECT_EQ(order.customer.mood, 4);
    EXPECT_EQ(order.customer.countdown, 30);
    EXPECT_EQ(order.customer.stepLength, 30);
    EXPECT_EQ(order.customer.tip, (std::array<double, 2>{1.00, 2.25}));
    EXPECT_EQ(order.customer.markers, 4);
}

// Each kind still needed gets a place numbered from 1 in kind order, kinds not needed get 0, and
// the card state equals the number of kinds needed. "Inferno" needs the first, second and fourth
// kinds, which take places 1, 2 and 3, so its state is 3. Smaller orders take one off each needed
// count before places are given out, so a count of 1 vanishes and the kinds behind it move up.
TEST_F(DayRulesTest, DrawOrderPlacesAndSmallerOrders) {
    core::RecipeList recipes;
    const auto add = [&](const core::ShopRecipe& row) {
        recipes.names.push_back(row.name);
        recipes.recipes.push_back(row.recipe);
    };
    add(cashRecipes.rows[3]);   // 0: "Inferno" 3, 3, 0, 3
    add(coinRecipes.rows[3]);   // 1: "Fire House" 1, 1, 0, 6
    add(cashRecipes.rows[11]);  // 2: "The Supreme" 3, 3, 2, 2, 2, 2, 2
    const struct {
        int recipe;
        bool smallerOrders;
        IngredientCounts needs, places;
        int cardState;
    } cases[] = {
        {0, false, {3, 3, 0, 3, 0, 0, 0}, {1, 2, 0, 3, 0, 0, 0}, 3},
        {0, true, {2, 2, 0, 2, 0, 0, 0}, {1, 2, 0, 3, 0, 0, 0}, 3},
        {1, false, {1, 1, 0, 6, 0, 0, 0}, {1, 2, 0, 3, 0, 0, 0}, 3},
        // The two single items drop out: a one-kind card of 5 jalapenos.
        {1, true, {0, 0, 0, 5, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, 1},
        {2, true, {2, 2, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(recipes.names[c.recipe] + (c.smallerOrders ? " smaller" : ""));
        // The first number selects the recipe by its position in the list built above; the second
        // takes customer row 0.
        ScriptedDraws draws{{.ints = {c.recipe, 0}}};
        const NewOrder order =
            drawOrder(draws, recipes, customerDataAt(1), customers, c.smallerOrders);
        EXPECT_EQ(order.recipe, c.recipe);
        EXPECT_EQ(order.needs, c.needs);
        EXPECT_EQ(order.places, c.places);
        EXPECT_EQ(order.cardState, c.cardState);
    }
}

TEST_F(DayRulesTest, PlaceAndRemoveOrderKeepTheArrivalOrderAndTheNeeds) {
    Orders orders;
    place(orders, 2, {1});
    place(orders, 0, {0, 2});
    orders.ready[2] = true;
    EXPECT_EQ(orders.arrivals, (std::vector<int>{2, 0}));
    EXPECT_EQ(orders.active, (std::array<bool, kOrderSlots>{true, false, true, false}));
    EXPECT_EQ(orders.hadOrder, (std::array<bool, kOrderSlots>{true, false, true, false}));

    // Removal clears the active and ready flags and the arrival entry, but leaves hadOrder and the
    // needs alone. totalNeeds relies on both when it counts orders that have gone.
    removeOrder(orders, 2);
    EXPECT_EQ(orders.arrivals, (std::vector<int>{0}));
    EXPECT_FALSE(orders.active[2]);
    EXPECT_FALSE(orders.ready[2]);
    EXPECT_TRUE(orders.hadOrder[2]);
    EXPECT_EQ(orders.needs[2], (IngredientCounts{1}));

    // Using a slot again puts it at the back of the queue, so slot 2 now follows slot 0. The new
    // needs replace the old ones rather than adding to them.
    place(orders, 2, {0, 0, 3});
    EXPECT_EQ(orders.arrivals, (std::vector<int>{0, 2}));
    EXPECT_EQ(orders.needs[2], (IngredientCounts{0, 0, 3}));
}

TEST_F(DayRulesTest, ACalmCustomerLeavesAfter105Seconds) {
    // Mood 4, countdown 20 and step length 20. Twenty steps wear the countdown down and the 21st
    // lowers the mood and restarts it, so the drops fall on multiples of 21. After the fourth drop
    // the mood is 0, and the next 21 steps end with the customer leaving at 5 * 21 = 105.
    CustomerRecord customer{4, 20, 20, {1, 2}, 4};  // row 0
    std::vector<int> moodDrops;
    int tick = 0;
    Patience step = Patience::Waited;
    // The limit of 1000 ends the loop even if the customer never leaves, so a broken rule fails
    // the checks below instead of hanging the run.
    while (step != Patience::Left && tick < 1000) {
        step = patienceStep(customer);
        ++tick;
        if (step == Patience::MoodDropped) moodDrops.push_back(tick);
    }
    EXPECT_EQ(tick, 105);
    EXPECT_EQ(moodDrops, (std::vector<int>{21, 42, 63, 84}));
    EXPECT_EQ(customer.mood, 0);
}

// Payment depends on the items matched, not on any order: the function gets no orders at all. The
// first four kinds pay 0.05 each and the others 0.80, 0.10 and 0.12. The tolerance absorbs the
// rounding of binary sums.
TEST_F(DayRulesTest, MatchCashPaysEveryKindAndDoublesWithTheIngredientBoost) {
    const struct {
        IngredientCounts counts;
        bool boost;
        double cash;
    } cases[] = {
        {{3}, false, 0.15},
        {{3}, true, 2 * 3 * 0.05},
        {{0, 0, 0, 0, 4, 3, 0}, false, 4 * 0.8 + 3 * 0.1},
        {{1, 1, 1, 1, 1, 1, 1}, true, 2 * (4 * 0.05 + 0.8 + 0.1 + 0.12)},
        {{}, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(matchCash(c.counts, ingredients, c.boost), c.cash, 1e-9);
    }
}

// Age is the order of placing, not the slot number, which is why the older order sits in the
// higher slot 3. Of the 5 cheese it takes the 3 it needs, and the 2 left over lower slot 1 from 4
// to 2. The result flags, by slot, the orders that took something.
TEST_F(DayRulesTest, FillOrdersServesTheOldestWaitingOrderFirst) {
    Orders orders;
    place(orders, 0, {9});        // gone before the match: takes nothing
    place(orders, 3, {3, 2});     // older
    place(orders, 1, {4, 0, 1});  // newer
    removeOrder(orders, 0);

    // Olives nobody needs change nothing.
    const auto took = fillOrders(orders, {5, 0, 0, 0, 0, 3, 0});
    EXPECT_EQ(took, (std::array<bool, kOrderSlots>{false, true, false, true}));
    EXPECT_EQ(orders.needs[3], (IngredientCounts{0, 2}));
    EXPECT_EQ(orders.needs[1], (IngredientCounts{2, 0, 1}));
    EXPECT_EQ(orders.needs[0], (IngredientCounts{9}));

    // The older order needs no more cheese; the newer one takes its 2, the rest is lost.
    EXPECT_EQ(fillOrders(orders, {4, 0, 1}),
              (std::array<bool, kOrderSlots>{false, true, false, false}));
    EXPECT_EQ(orders.needs[1], (IngredientCounts{}));
    EXPECT_EQ(orders.needs[3], (IngredientCounts{0, 2}));
}

// An order counts as complete when all its needs are zero, but a removed order is skipped even
// then, as slot 3 shows. The function reports without marking anything: slot 2 is listed until its
// ready flag is set, and slot 0 is listed both times.
TEST_F(DayRulesTest, NewlyReadyListsCompleteOrdersNotYetReadyInArrivalOrder) {
    Orders orders;
    place(orders, 2, {});
    place(orders, 1, {0, 1});
    place(orders, 0, {});
    place(orders, 3, {});
    removeOrder(orders, 3);
    EXPECT_EQ(newlyReady(orders), (std::vector<int>{2, 0}));
    orders.ready[2] = true;
    EXPECT_EQ(newlyReady(orders), (std::vector<int>{0}));
}

TEST_F(DayRulesTest, RecipeCostSumsTheRecipesOwnCounts) {
    EXPECT_NEAR(recipeCost(basic.recipes[0], ingredients), 0.60, 1e-9);  // Cheese
    EXPECT_NEAR(recipeCost(basic.recipes[2], ingredients), 1.32, 1e-9);  // Pepperoni
    EXPECT_NEAR(recipeCost(cashRecipes.rows[12].recipe, ingredients), 3.92,
                1e-9);  // The Ultimate
}

TEST_F(DayRulesTest, DrawTipByTheDrawAndTheBoosts) {
    const struct {
        const char* name;
        ScriptedDraws::Script draws;
        bool tipBoost, bigTip;
        double tip;
    } cases[] = {
        {"big tip, whatever the draw", {.ints = {0}}, false, true, 3.50},
        {"big tip over the tip boost", {.ints = {9}}, true, true, 3.50},
        {"tip boost raises a draw of 7", {.ints = {7}, .uniforms = {0.5}}, true, false, 2.25},
        {"tip boost, a draw of 6 tips plainly",
         {.ints = {6}, .uniforms = {0.5}},
         true,
         false,
         1.50},
        {"a draw of 9 tips plainly", {.ints = {9}, .uniforms = {0.25}}, false, false, 1.25},
        {"a draw of 4 tips", {.ints = {4}, .uniforms = {0}}, false, false, 1.00},
        {"a draw of 3 tips nothing", {.ints = {3}}, false, false, 0},
        {"a draw of 3 tips nothing, boosted", {.ints = {3}}, true, false, 0},
        {"1.999 is cut to 1.99", {.ints = {5}, .uniforms = {0.999}}, false, false, 1.99},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws{c.draws};
        EXPECT_DOUBLE_EQ(drawTip(draws, {1, 2}, c.tipBoost, c.bigTip), c.tip) << c.name;
        // The integer is drawn even when the big tip already settles the result, so that boost
        // doesn't shift the integers that later callers get.
        EXPECT_EQ(draws.ranges(), (Ranges{{0, 9}})) << c.name;
    }
}

TEST_F(DayRulesTest, TruncateToCentsCutsAndForgivesBinaryFractions) {
    const struct {
        double dollars, cents;
    } cases[] = {{1.999, 1.99}, {1.15, 1.15}, {0.29, 0.29}, {2.005, 2.00}, {3.5, 3.5}, {0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(truncateToCents(c.dollars), c.cents) << c.dollars;
}

TEST_F(DayRulesTest, TotalNeedsCountsEverySlotThatHasHadAnOrder) {
    Orders orders;
    EXPECT_EQ(totalNeeds(orders), (IngredientCounts{}));
    place(orders, 0, {1, 2});
    place(orders, 2, {0, 3, 0, 4});
    removeOrder(orders, 0);       // its unmet needs still count
    // Needs are written directly, without place, so hadOrder stays false for this slot and its 9s
    // must not reach the total. The second kind then adds up to 2 + 3 = 5.
    orders.needs[3] = {9, 9, 9};  // never had an order
    EXPECT_EQ(totalNeeds(orders), (IngredientCounts{1, 5, 0, 4}));
}

// The result is the index plus 1: the 3 at index 6 gives kind 7. A later kind must be strictly
// greater to win, so the two 6s give kind 6, and with all needs at zero the answer stays at kind
// 1.
TEST_F(DayRulesTest, MostNeededKindTakesTheLowestOnATieAndCheeseWhenNothingIsNeeded) {
    const struct {
        IngredientCounts needs;
        int kind;
    } cases[] = {
        {{}, 1},
        {{0, 2, 2}, 2},
        {{1, 0, 0, 0, 0, 0, 3}, 7},
        {{0, 0, 0, 5, 5, 6, 6}, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(mostNeededKind(c.needs), c.kind);
}

// These are the levels at which configureRecipes lets in recipes with a further ingredient. The
// two must move together, or customers could order something the board never offers.
TEST_F(DayRulesTest, BoardKindsGrowAt20_40And60) {
    const std::pair<int, int> cases[] = {{1, 4},  {19, 4}, {20, 5}, {39, 5},
                                         {40, 6}, {59, 6}, {60, 7}, {99, 7}};
    for (const auto& [level, kinds] : cases) EXPECT_EQ(boardKinds(level), kinds) << level;
}

// The first draw is split into bands that start at 1 and follow one another: coin 1, pizza 2,
// clock 5 and bomb 10 draws wide. A kind not yet open leaves no gap, so the bomb has 4 to 13 at
// level 17 but 9 to 18 at level 30, behind the clock. The power bonus doubles each band except the
// coin's, making pizza 2 to 5, clock 6 to 15 and bomb 16 to 35.
TEST_F(DayRulesTest, ChooseNewItemByTheDrawsLevelAndBonusBoosts) {
    const IngredientCounts needs{0, 0, 4};  // pepperoni most needed
    const struct {
        int level;
        bool powerBonus, neededBonus;
        std::vector<int> ints;
        int kind;
    } cases[] = {
        {1, false, false, {1}, kCoin},
        {1, true, false, {1}, kCoin},
        {1, false, false, {2, 2, 4}, 4},  // no pizza before level 2
        {2, false, false, {2}, kPizza},
        {2, false, false, {3}, kPizza},
        {2, false, false, {4, 2, 1}, 1},
        {2, true, false, {5}, kPizza},
        {2, true, false, {6, 2, 2}, 2},
        {16, false, false, {4, 2, 1}, 1},  // no bomb before level 17
        {17, false, false, {4}, kBomb},
        {17, false, false, {13}, kBomb},
        {17, false, false, {14, 2, 3}, 3},
        {29, false, false, {13}, kBomb},  // no clock before level 30
        {30, false, false, {4}, kClock},
        {30, false, false, {8}, kClock},
        {30, false, false, {9}, kBomb},
        {30, false, false, {18}, kBomb},
        {30, false, false, {19, 2, 4}, 4},
        {30, true, false, {15}, kClock},
        {30, true, false, {16}, kBomb},
        {30, true, false, {35}, kBomb},
        {30, true, false, {36, 2, 5}, 5},
        {1, false, false, {5000, 1}, 3},  // the most-needed kind
        {1, false, true, {5000, 1}, 3},
        {60, false, false, {5000, 2, 7}, 7},
    };
    for (const auto& c : cases) {
        // Above the bands a second draw of 1 gives the most-needed kind, here 3, and ends the
        // drawing. Any other value tested leads to a third draw, which is the kind itself.
        ScriptedDraws draws{{.ints = c.ints}};
        EXPECT_EQ(chooseNewItem(draws, c.level, needs, c.powerBonus, c.neededBonus), c.kind)
            << "level " << c.level << " first draw " << c.ints.front()
            << (c.powerBonus ? " power bonus" : "") << (c.neededBonus ? " needed bonus" : "");
    }
}

// The needed bonus shortens the second range from 50 to 35, so its winning 1 comes up more often.
// Neither script draws that 1, which makes the third draw happen and shows its upper end following
// boardKinds: 4 at level 19, 5 at level 20.
TEST_F(DayRulesTest, ChooseNewItemDrawsTheNeededChanceAndTheLevelsKinds) {
    ScriptedDraws plain{{.ints = {5000, 50, 4}}};
    chooseNewItem(plain, 19, {}, false, false);
    EXPECT_EQ(plain.ranges(), (Ranges{{1, 5000}, {1, 50}, {1, 4}}));

    ScriptedDraws needed{{.ints = {5000, 35, 5}}};
    chooseNewItem(needed, 20, {}, false, true);
    EXPECT_EQ(needed.ranges(), (Ranges{{1, 5000}, {1, 35}, {1, 5}}));
}

}  // namespace
}  // namespace day
