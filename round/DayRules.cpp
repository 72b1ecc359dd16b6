/*
 * Works out a day's numbers and updates its order records. Level tables are read through one
 * column lookup, and the levels that widen the board also decide which bought recipes are open. An
 * order goes from drawOrder to placeOrder, is worn down by fillOrders, shows up in newlyReady and
 * ends in removeOrder. The arrivals list carries the oldest-first rule through these steps, while
 * totalNeeds steers chooseNewItem toward what is still wanted. Random results come from the Draws
 * passed in, so the number and order of draws are part of the behaviour.
 */
#include "round/DayRules.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRules.h"

namespace day {

namespace {

// The column of a band table at `level`; at or above the last bound, the last one.
std::size_t bandColumn(const std::vector<int>& bounds, int level) {
    // The table needs at least one bound: with none, size() - 1 would wrap round to a huge index.
    return core::levelBand(bounds, level).value_or(bounds.size() - 1);
}

// These are indexes into a recipe's amounts and start at 0, while board kinds start at 1: olive is
// amounts[5] but kind 6 on the board.
constexpr int kMushroom = 4;
constexpr int kOlive = 5;
constexpr int kBacon = 6;

// The levels at which the board starts to carry mushroom, olive and bacon.
constexpr int kMushroomLevel = 20;
constexpr int kOliveLevel = 40;
constexpr int kBaconLevel = 60;

void appendOpenOwned(core::RecipeList& list, const core::ShopRecipeTable& table,
                     const std::array<bool, 21>& owned, int level) {
    // Stops at the shorter of the two, so neither a table row without a flag nor a flag without a
    // row is read.
    const std::size_t rows = std::min(table.rows.size(), owned.size());
    for (std::size_t k = 0; k < rows; ++k) {
        const core::ShopRecipe& row = table.rows[k];
        if (!owned[k] || !recipeOpen(row.recipe, level)) continue;
        // Names and recipes grow together, because serveOrder finds a name's index and uses it for
        // the recipe.
        list.names.push_back(row.name);
        list.recipes.push_back(row.recipe);
    }
}

// When each power item starts to fall, and its chance in 5000 without and with the
// power-item bonus boost; indexed like board::kPowerItemNames.
struct PowerItemChance {
    int fromLevel;
    int chance;
    int withBonus;
};
constexpr std::array<PowerItemChance, 4> kPowerItemChances{{
    {1, 1, 1},    // coin
    {2, 2, 4},    // pizza
    {30, 5, 10},  // clock
    {17, 10, 20}  // bomb
}};
constexpr int kPowerItemDraws = 5000;

}  // namespace

GoalData grabGoalData(const core::GoalLevels& table, int level) {
    const std::size_t c = bandColumn(table.bounds, level);
    return {table.bounds[c], table.goal[c], table.goalBonus[c]};
}

XpData grabXPData(const core::XpLevels& table, int level) {
    return {table.xpToNext[bandColumn(table.bounds, level)]};
}

CustomerData grabCustomerData(const core::CustomerLevels& table, int level) {
    const std::size_t c = bandColumn(table.bounds, level);
    return {table.orderDelay[c], table.customerRows[c]};
}

int grabGameTimeData(const core::GameTimes& table, int level, bool timeBoost) {
    return table.seconds[bandColumn(table.bounds, level)] + (timeBoost ? 15 : 0);
}

// At level 52 three raises apply: 1.25 + 0.75 = 2.00, or 2.75 with the pizza boost.
double basePizzaCost(int level, bool pizzaBoost) {
    constexpr std::array<int, 4> kRaiseLevels{7, 23, 52, 77};
    double cost = 1.25;
    for (int raiseLevel : kRaiseLevels) {
        if (level >= raiseLevel) cost += 0.25;
    }
    return pizzaBoost ? cost + 0.75 : cost;
}

// Tests the ingredient with the highest level first, so the first one found decides: a recipe with
// both bacon and mushroom waits for level 60.
bool recipeOpen(const core::Recipe& recipe, int level) {
    if (recipe.amounts[kBacon] > 0) return level >= kBaconLevel;
    if (recipe.amounts[kOlive] > 0) return level >= kOliveLevel;
    if (recipe.amounts[kMushroom] > 0) return level >= kMushroomLevel;
    return true;
}

core::RecipeList configureRecipes(const core::RecipeList& basic,
                                  const core::ShopRecipeTable& cashRecipes,
                                  const core::ShopRecipeTable& coinRecipes,
                                  const std::array<std::array<bool, 21>, 2>& recipesOwned,
                                  int level) {
    // The basic recipes go in without a level check, so the list is never shorter than they are.
    core::RecipeList list = basic;
    appendOpenOwned(list, cashRecipes, recipesOwned[0], level);
    appendOpenOwned(list, coinRecipes, recipesOwned[1], level);
    return list;
}

double orderDelay(Draws& draws, const CustomerData& data, bool advertisingBoost) {
    const double delay = draws.real(data.orderDelay[0], data.orderDelay[1]);
    // A draw of 4 with the boost would give -2, which becomes no wait at all.
    return std::max(0.0, advertisingBoost ? delay - 6 : delay);
}

platform::Millis delayMillis(double halfSeconds) {
    return std::llround(halfSeconds * 500);
}

std::array<int, kOrderSlots> firstDelays(Draws& draws) {
    std::array<int, kOrderSlots> delays{};
    for (int& delay : delays) delay = draws.between(5, 29);
    std::sort(delays.begin(), delays.end());
    return delays;
}

NewOrder drawOrder(Draws& draws, const core::RecipeList& recipes, const CustomerData& data,
                   const std::vector<core::CustomerType>& customers, bool smallerOrders) {
    NewOrder order;
    // Both ends of the draw can come up, hence the - 1. The recipe list must not be empty.
    order.recipe = draws.between(0, static_cast<int>(recipes.recipes.size()) - 1);
    const core::Recipe& recipe = recipes.recipes[order.recipe];
    order.needs = recipe.amounts;

    int droppedKinds = 0;
    if (smallerOrders) {
        for (int& count : order.needs) {
            // Counts only the kinds that fall from 1 to 0: amounts of 2, 1 and 0 become 1, 0 and
            // 0, which drops one kind from the card.
            if (count > 0 && --count == 0) ++droppedKinds;
        }
    }
    order.cardState = recipe.kinds - droppedKinds;

    int place = 0;
    for (int k = 0; k < core::kIngredientKinds; ++k) {
        // Numbers the kinds still needed from 1 without gaps, with 0 for those not shown: needs of
        // 2, 0 and 1 get places 1, 0 and 2.
        order.places[k] = order.needs[k] > 0 ? ++place : 0;
    }

    const core::CustomerType& type =
        customers[draws.between(data.customerRows[0], data.customerRows[1] - 1)];
    order.customer = {type.mood, type.firstStep, type.stepLength, type.tip, type.markers};
    return order;
}

// The slot must already be out of the arrival order. Listed twice, it would also come back twice
// from newlyReady.
void placeOrder(Orders& orders, int slot, const NewOrder& order) {
    orders.active[slot] = true;
    orders.arrivals.push_back(slot);
    orders.needs[slot] = order.needs;
    orders.places[slot] = order.places;
    orders.customers[slot] = order.customer;
    orders.hadOrder[slot] = true;
    orders.ready[slot] = false;
}

void removeOrder(Orders& orders, int slot) {
    orders.active[slot] = false;
    std::erase(orders.arrivals, slot);
    orders.ready[slot] = false;
}

// A mood lasts one call longer than the step length: with 5, five calls count down to 0 and the
// sixth drops the mood and refills the countdown.
Patience patienceStep(CustomerRecord& customer) {
    if (customer.countdown > 0) {
        --customer.countdown;
        return Patience::Waited;
    }
    customer.countdown = customer.stepLength;
    if (customer.mood == 0) return Patience::Left;
    --customer.mood;
    return Patience::MoodDropped;
}

double matchCash(const IngredientCounts& counts, const core::IngredientTable& ingredients,
                 bool ingredientBoost) {
    double cash = 0;
    for (int k = 0; k < core::kIngredientKinds; ++k) cash += counts[k] * ingredients.matchCash[k];
    return ingredientBoost ? 2 * cash : cash;
}

// The counts are a copy to use up, so the caller's stay whole. With 5 items of a kind, an oldest
// order needing 3 and a next one needing 4, the first is filled and the second gets 2 and still
// needs 2.
std::array<bool, kOrderSlots> fillOrders(Orders& orders, IngredientCounts counts) {
    std::array<bool, kOrderSlots> took{};
    for (int k = 0; k < core::kIngredientKinds; ++k) {
        for (int slot : orders.arrivals) {
            // Ends only this kind's round of the orders; the next kind still gets its turn.
            if (counts[k] == 0) break;
            int& need = orders.needs[slot][k];
            const int taken = std::min(need, counts[k]);
            if (taken == 0) continue;
            need -= taken;
            counts[k] -= taken;
            took[slot] = true;
        }
    }
    return took;
}

// Changes nothing itself: the caller must set the ready flag, or the same slots are returned again
// next time.
std::vector<int> newlyReady(const Orders& orders) {
    std::vector<int> slots;
    for (int slot : orders.arrivals) {
        const IngredientCounts& needs = orders.needs[slot];
        const bool complete = std::all_of(needs.begin(), needs.end(), [](int n) { return n == 0; });
        if (complete && !orders.ready[slot]) slots.push_back(slot);
    }
    return slots;
}

double recipeCost(const core::Recipe& recipe, const core::IngredientTable& ingredients) {
    double cost = 0;
    for (int k = 0; k < core::kIngredientKinds; ++k) {
        cost += recipe.amounts[k] * ingredients.unitCost[k];
    }
    return cost;
}

double drawTip(Draws& draws, const std::array<double, 2>& tipRange, bool tipBoost, bool bigTip) {
    // Drawn even when the big tip ignores it, so the boost does not shift later draws. The tip
    // boost leaves the paying values at 4 to 9 and only adds 0.75 for 7 to 9.
    const int r = draws.between(0, 9);
    double tip = 0;
    if (bigTip) {
        tip = tipRange[1] + 1.50;
    } else if (tipBoost && r >= 7) {
        tip = draws.real(tipRange[0], tipRange[1]) + 0.75;
    } else if (r >= 4) {
        tip = draws.real(tipRange[0], tipRange[1]);
    }
    return truncateToCents(tip);
}

double truncateToCents(double dollars) {
    // 1.15 * 100 is 114.999...; the tolerance keeps such a product at 115 cents.
    return std::floor(dollars * 100 + 1e-6) / 100;
}

IngredientCounts totalNeeds(const Orders& orders) {
    IngredientCounts total{};
    for (int slot = 0; slot < kOrderSlots; ++slot) {
        if (!orders.hadOrder[slot]) continue;
        for (int k = 0; k < core::kIngredientKinds; ++k) total[k] += orders.needs[slot][k];
    }
    return total;
}

int mostNeededKind(const IngredientCounts& needs) {
    // max_element keeps the first of equal largest, so ties go to the lowest kind.
    return static_cast<int>(std::max_element(needs.begin(), needs.end()) - needs.begin()) + 1;
}

// Goes from the highest level down, since level 60 also passes the lower tests.
int boardKinds(int level) {
    if (level >= kBaconLevel) return 7;
    if (level >= kOliveLevel) return 6;
    if (level >= kMushroomLevel) return 5;
    return 4;
}

// One draw covers all the power items, each taking the next stretch of numbers. At level 20
// without the bonus, 1 is the coin, 2 and 3 the pizza and 4 to 13 the bomb; from 14 on an
// ingredient falls instead.
int chooseNewItem(Draws& draws, int level, const IngredientCounts& needs, bool powerItemBonus,
                  bool neededIngredientBonus) {
    const int r = draws.between(1, kPowerItemDraws);
    int upTo = 0;
    for (std::size_t index = 0; index < kPowerItemChances.size(); ++index) {
        const PowerItemChance& item = kPowerItemChances[index];
        // Skips rather than stops, because the rows are not sorted by level: the bomb starts at 17
        // but stands after the clock at 30.
        if (level < item.fromLevel) continue;
        upTo += powerItemBonus ? item.withBonus : item.chance;
        if (r <= upTo) return board::powerItemKind(static_cast<int>(index));
    }
    if (draws.between(1, neededIngredientBonus ? 35 : 50) == 1) return mostNeededKind(needs);
    // Can pick the most-needed kind as well, so its real chance is higher than the draw above
    // alone gives.
    return draws.between(1, boardKinds(level));
}

}  // namespace day
