#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/GameTables.h"
#include "platform/Clock.h"
#include "round/DayState.h"
#include "round/Draws.h"

// The rules of a day of play as plain functions over plain data: the level lookups,
// the day's recipes, the customers and their patience, filling and serving orders,
// tips and the choice of each new board item. GameMain applies them and updates the
// drawn items, the sounds and the timers; tests call them with scripted draws.

namespace day {

// ---- the level's rows ----
// Each takes the first column whose bound is greater than the level. A level at or
// above the last bound (never played: reaching the last level ends the career) takes
// the last column, so a damaged saved level can never leave a day without numbers.
GoalData grabGoalData(const core::GoalLevels& table, int level);
XpData grabXPData(const core::XpLevels& table, int level);
CustomerData grabCustomerData(const core::CustomerLevels& table, int level);
// The day's length in seconds, 15 more with the time boost.
int grabGameTimeData(const core::GameTimes& table, int level, bool timeBoost);

// 1.25 dollars, 0.25 more for each of the levels 7, 23, 52 and 77 reached, and
// 0.75 more with the pizza boost.
double basePizzaCost(int level, bool pizzaBoost);

// ---- the day's recipes ----
// Whether the board carries every ingredient the recipe uses at this level.
bool recipeOpen(const core::Recipe& recipe, int level);
// The three starting recipes, then the owned and open cash recipes, then the owned
// and open coin recipes, each in table order.
core::RecipeList configureRecipes(const core::RecipeList& basic,
                                  const core::ShopRecipeTable& cashRecipes,
                                  const core::ShopRecipeTable& coinRecipes,
                                  const std::array<std::array<bool, 21>, 2>& recipesOwned,
                                  int level);

// ---- customers ----
// The wait before a freed place's next customer, in half-seconds: a real in the
// level's range, 6 less with the advertising boost, never below 0.
double orderDelay(Draws& draws, const CustomerData& data, bool advertisingBoost);
// Half-seconds as a timer interval: times 500 ms, rounded to the nearest ms.
platform::Millis delayMillis(double halfSeconds);
// The first waits of the four places at play start: four whole numbers from 5 to
// 29 half-seconds, sorted, so place 0 gets the first customer.
std::array<int, kOrderSlots> firstDelays(Draws& draws);

// A customer's order as it arrives.
struct NewOrder {
    int recipe = 0;            // its place in the day's recipe list
    IngredientCounts needs{};  // after the smaller-orders bonus boost
    IngredientCounts places{};
    int cardState = 0;  // the card's layout: how many kinds it shows
    CustomerRecord customer;
};
// Draws the recipe, then the customer row (the end row excluded). With the
// smaller-orders bonus boost every count above 0 drops by one.
NewOrder drawOrder(Draws& draws, const core::RecipeList& recipes, const CustomerData& data,
                   const std::vector<core::CustomerType>& customers, bool smallerOrders);
// The slot takes the order: it waits, newest in the arrival order.
void placeOrder(Orders& orders, int slot, const NewOrder& order);
// The slot's order goes (served, or its customer left): it no longer waits and is
// no longer ready; what it still needed stays counted until its next order.
void removeOrder(Orders& orders, int slot);

enum class Patience { Waited, MoodDropped, Left };
// One second of a waiting customer's patience: the countdown drops, or at 0 it
// starts again and the mood drops, or at mood 0 the customer leaves.
Patience patienceStep(CustomerRecord& customer);

// ---- counting and serving ----
// The cash the matched items pay: count times the kind's match cash, twice with the
// ingredient boost.
double matchCash(const IngredientCounts& counts, const core::IngredientTable& ingredients,
                 bool ingredientBoost);
// Hands the matched items to the waiting orders, kind by kind, oldest order first.
// Returns, by slot, whether the order took anything.
std::array<bool, kOrderSlots> fillOrders(Orders& orders, IngredientCounts counts);
// The waiting orders that need nothing more and are not yet ready, oldest first.
std::vector<int> newlyReady(const Orders& orders);
// What the recipe's ingredients cost, from its own counts.
double recipeCost(const core::Recipe& recipe, const core::IngredientTable& ingredients);
// A whole number 0 to 9 is drawn for every serve. The big-tip bonus boost pays the
// highest tip plus 1.50; else with the tip boost a draw of 7 or more pays a tip in
// the range plus 0.75; else a draw of 4 or more pays a tip in the range; else none.
// Tips are cut to whole cents.
double drawTip(Draws& draws, const std::array<double, 2>& tipRange, bool tipBoost, bool bigTip);
// Cuts to whole cents (never rounds up), forgiving the binary fraction just below.
double truncateToCents(double dollars);

// ---- new board items ----
// What the places' latest orders still need, summed over the slots that have had
// an order.
IngredientCounts totalNeeds(const Orders& orders);
// The kind (1 to 7) with the largest need, the lowest kind on a tie, cheese when
// nothing is needed.
int mostNeededKind(const IngredientCounts& needs);
// How many ingredient kinds the board carries: 4, 5 from level 20, 6 from 40, 7 from 60.
int boardKinds(int level);
// The state of a new board item: a power item (board::powerItemKind) now and then,
// by level and chance, else the most-needed ingredient 1 in 50 (1 in 35 with the
// needed-ingredient bonus boost), else a kind the level allows.
int chooseNewItem(Draws& draws, int level, const IngredientCounts& needs, bool powerItemBonus,
                  bool neededIngredientBonus);

}  // namespace day
