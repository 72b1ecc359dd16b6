#pragma once

#include <array>
#include <vector>

#include "core/GameTables.h"
#include "round/DayState.h"

// The rules of a day's end as plain functions over plain data: settling the day's
// figures, the career statistics, the high-score table, experience and the level-up
// pop-up. GameMain applies them and animates the results window.

namespace progress {

// The career totals kept in `stats`, by slot; slots 6 to 19 are never used.
enum StatSlot : std::size_t {
    kStatOrdersServed = 0,
    kStatDrinksSold = 1,
    kStatSales = 2,
    kStatTips = 3,
    kStatProfit = 4,
    kStatCustomersLost = 5,
};
using Stats = std::array<double, 20>;
using HighScores = std::array<double, 3>;

// The bonus for the day's customers: with the customer boost twice the orders
// served when nobody was lost and 1.75 times otherwise; without it 1.25 times when
// nobody was lost and nothing otherwise.
double customerBonus(int served, int lost, bool customerBoost);

// The day's experience: the served orders beyond the lost customers, and two for
// each drink sold; both doubled from level 50.
int dayExperience(int served, int lost, int drinksSold, int level);

// A finished day's figures as they are credited.
struct DaySettlement {
    day::RoundData roundData{};  // sales and profit filled in, the goal bonus in the profit
    double customerBonus = 0;
    bool goalMet = false;  // takings at or above the goal
    double goalBonus = 0;  // paid, or 0
    int experience = 0;
    // What the day adds to the player's cash: the profit and the customer bonus.
    double total() const { return roundData[day::kProfit] + customerBonus; }
};

DaySettlement settleDay(const day::RoundData& roundData, double roundCash,
                        const day::GoalData& goal, int drinksSold, int level, bool customerBoost);

// Adds the day to the career totals (the profit with the goal bonus, without the
// customer bonus).
void addDayToStats(Stats& stats, const DaySettlement& day, int drinksSold);

// A career's end as its day's credit records it, for the game-over window: the game
// itself starts over in the same save.
struct CareerEnd {
    double finalCash = 0;
    int days = 0;
    int place = 0;  // in the high-score table, 1 to 3, or 0
};

// Enters a career's final cash in the table, highest first, a tie going above the
// entry it equals. Returns the place taken, 1 to 3, or 0 when the table is unchanged.
int insertHighScore(HighScores& scores, double cash);

// The experience needed to finish the level.
int xpNeed(const core::XpLevels& table, int level);

// How the level-up pop-up shows a level's news.
enum class PopUpLayout { Plain, OneLine, TwoLines, PowerItem };
inline constexpr const char* kPopUpLayoutStates[] = {"plain", "oneLine", "twoLines", "powerItem"};

// The layout for the level reached: plain for the levels whose news needs no
// message and for those without one; otherwise by the entry's kind.
PopUpLayout popUpLayout(const std::vector<core::Unlockable>& unlockables, int level);

// The tables a chain of level-ups reads.
struct LevelTables {
    const core::XpLevels& xpLevels;
    int maxLevel = core::kMaxLevel;
    const std::vector<int>& freeTreats;
    const std::vector<int>& freeCoins;
};

// One fill of the results' experience bar, as shares of its frame (0 empty, 1 full).
struct BarFill {
    double from = 0, to = 0;
    bool operator==(const BarFill&) const = default;
};

// What a day's experience does to the level, worked out whole when the day is
// credited, so that the level reached is kept with the day's cash; the results'
// bar and pop-ups then only show it.
struct LevelUps {
    std::vector<int> levels;  // every level reached, in order
    int level = 1;            // the level the player is on afterwards
    int xp = 0;               // the experience left on it
    bool careerEnds = false;  // the last level reached is the career's end
    // The free reward of the level reached; the levels a chain passes through give none,
    // and the career's end gives none.
    bool freeTreat = false, freeCoin = false;
    // The bar, fill by fill: one for each level reached, from its present fill for the
    // first and from empty after, up to full; then, unless the career ends, one that
    // fills the level it stops on to the experience left.
    std::vector<BarFill> fills;
    // The pop-up shows for the level reached when a chain ends short of the career's end.
    bool popsUp() const { return !levels.empty() && !careerEnds; }
    bool operator==(const LevelUps&) const = default;
};

// The chain of level-ups from `level` with `xp` points before the day and `gained`
// points earned by it. Every level whose need the experience reaches is passed, the
// need taken off each time; a store holding experience at or beyond its level's need
// (kept by an older version) passes its level here too, even on a day that earns
// nothing.
LevelUps levelUps(int xp, int gained, int level, const LevelTables& tables);

// The share of the bar that `xp` points fill at the level, never beyond its frame.
double barFill(const core::XpLevels& table, int level, int xp);

// Adds the free reward of the level reached: a treat (the stock never above 99) or a
// coin.
void grantLevelReward(const LevelUps& levelUps, int& treats, int& coins);

}  // namespace progress
