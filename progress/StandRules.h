#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/GameTables.h"
#include "round/DayState.h"

// The treat and drink stands' rules as plain functions.

namespace progress {

// ---- the treat stand ----

// The treat stand's fill state for the stock: 1 empty, 2 for 1-2 treats, 3 for 3-5,
// 4 for 6-50, 5 for 51-99.
constexpr int treatStandState(int treats) {
    if (treats <= 0) return 1;
    if (treats <= 2) return 2;
    if (treats <= 5) return 3;
    if (treats <= 50) return 4;
    return 5;
}

// The mood a treat brings a customer back to: the calmest.
inline constexpr int kTreatedMood = 4;

// Gives a treat from the stock to the least patient waiting customer (the highest
// slot among equals): its mood goes back to the calmest and its countdown starts
// again. Returns the slot, or none, and the stock kept, when the stock is empty or
// nobody waits.
std::optional<int> giveTreat(int& treats, day::Orders& orders);

// ---- the drink stand ----

// Idle until a tap starts a drink, preparing on the day's clock, then ready until a
// tap sells it.
enum class DrinkStage { Idle, Preparing, Ready };
// The stand's caption at each stage.
inline constexpr std::array<std::string_view, 3> kDrinkCaptions{"", "working...", "READY!"};

// What a drink sells for and how many seconds it takes, by the number of drink
// upgrades owned.
struct DrinkRecipe {
    double value;
    int seconds;
};
inline constexpr std::array<DrinkRecipe, 5> kDrinksByUpgrades{
    {{4, 40}, {5, 35}, {6, 30}, {7, 25}, {8, 20}}};
// What every drink sold adds to the day's costs.
inline constexpr double kDrinkCost = 1.25;

// A drink just started, with these upgrades owned (bought in order, so what counts is
// how many).
core::DrinkInPreparation startDrink(const std::array<bool, 4>& upgrades);
// One second of preparation. Returns the gauge's fill: the share of the preparation
// done, 1 when the drink is ready.
double advanceDrink(core::DrinkInPreparation& drink);

}  // namespace progress
