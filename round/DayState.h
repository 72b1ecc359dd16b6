#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/GameTables.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/Handler.h"

// The working state of a day of play, none of it saved: the level's rows picked from
// the tables, the four order places and their timers, and the day's counters.

namespace day {

inline constexpr int kOrderSlots = 4;

// One count per ingredient kind, indexed by kind minus 1.
using IngredientCounts = std::array<int, core::kIngredientKinds>;

// `goalData`: the column of the goal table that applies at the player's level.
struct GoalData {
    int bound = 0;
    double goal = 0;       // the day's cash goal, dollars
    double goalBonus = 0;  // paid at the day's end when the goal is met
};

// `xpData`: the experience needed to finish the current level.
struct XpData {
    int xpNeeded = 0;
};

// `customerData`: how long a freed order place waits for its next customer, and
// which rows of the customer table the day's customers come from.
struct CustomerData {
    std::array<double, 2> orderDelay{};  // [lowest, highest) in half-seconds
    std::array<int, 2> customerRows{};   // [first, end): the end row is never drawn
};

// A waiting customer: a copy of a customer-table row whose mood and countdown wear
// down while the customer waits.
struct CustomerRecord {
    int mood = 0;       // 0 to 4, 4 the calmest; indexes the mood colours
    int countdown = 0;  // seconds before the mood drops one step
    int stepLength = 0;
    std::array<double, 2> tip{};  // [lowest, highest] in dollars
    int markers = 0;              // marker icons shown on the card, 1 to 4
};

// `orders`: the four order places of the day.
struct Orders {
    std::array<bool, kOrderSlots> active{};                   // a customer waits at the slot
    std::array<platform::DisplayItem*, kOrderSlots> cards{};  // o01 to o04
    // What the slot's latest order still needs. Kept after the order is served or
    // its customer has left, until the slot's next order replaces it.
    std::array<IngredientCounts, kOrderSlots> needs{};
    // For each kind, its place (1, 2, ...) among the kinds shown on the card, or 0.
    std::array<IngredientCounts, kOrderSlots> places{};
    std::vector<int> arrivals;  // the waiting slots, oldest order first
    std::array<CustomerRecord, kOrderSlots> customers{};
    std::array<bool, kOrderSlots> hadOrder{};  // whether the slot has had an order today
    std::array<bool, kOrderSlots> ready{};     // whether the slot's card shows "ready"
};

// `newOrderTimers`: each order place's timer (replaced every time it starts), the
// handler its tick calls, and the first delays drawn when play begins.
struct OrderTimers {
    std::array<std::unique_ptr<platform::Timer>, kOrderSlots> timers;
    std::vector<platform::Handler<>> handlers;
    std::array<int, kOrderSlots> firstDelays{};  // half-seconds
};

// The six counters of `roundData`, by slot.
enum RoundCounter : std::size_t {
    kOrdersServed = 0,
    kCustomersLost = 1,
    kSales = 2,  // set at the day's end
    kTips = 3,
    kCosts = 4,
    kProfit = 5,  // set at the day's end
};
using RoundData = std::array<double, 6>;

}  // namespace day
