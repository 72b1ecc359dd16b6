/*
 * Works out what a finished day is worth in money, experience, levels and rewards. settleDay
 * combines the takings with customerBonus and dayExperience; the experience it finds goes into
 * levelUps, whose result grantLevelReward then pays out. Nothing is kept between calls: the
 * running totals, the scores and the stocks belong to the caller and are changed through
 * references.
 */
#include "progress/ResultsRules.h"

#include <algorithm>

#include "core/Counters.h"
#include "round/DayRules.h"

namespace progress {

// For 10 orders served, the boost gives 20 with nobody lost and 17.5 otherwise; without it the
// bonus is 12.5 or 0.
double customerBonus(int served, int lost, bool customerBoost) {
    if (customerBoost) return served * (lost == 0 ? 2.0 : 1.75);
    return lost == 0 ? served * 1.25 : 0.0;
}

// With 12 served, 4 lost and 3 drinks, level 49 gives 8 + 6 = 14 and level 50 gives 28. Losses
// beyond the served orders count as 0, so they never eat into the points for drinks.
int dayExperience(int served, int lost, int drinksSold, int level) {
    const int factor = level >= 50 ? 2 : 1;
    const int fromCustomers = served > lost ? served - lost : 0;
    return factor * fromCustomers + factor * 2 * drinksSold;
}

DaySettlement settleDay(const day::RoundData& roundData, double roundCash,
                        const day::GoalData& goal, int drinksSold, int level, bool customerBoost) {
    DaySettlement day;
    day.roundData = roundData;
    // The takings include the tips: 200 taken with 30 in tips leaves 170 of sales.
    day.roundData[day::kSales] = roundCash - roundData[day::kTips];
    day.roundData[day::kProfit] = roundCash - roundData[day::kCosts];
    const int served = static_cast<int>(roundData[day::kOrdersServed]);
    const int lost = static_cast<int>(roundData[day::kCustomersLost]);
    day.customerBonus = customerBonus(served, lost, customerBoost);
    day.goalMet = roundCash >= goal.goal;
    if (day.goalMet) {
        day.goalBonus = goal.goalBonus;
        // The goal bonus goes into the profit while the customer bonus stays out, because total()
        // adds only the latter. Takings of 200, costs of 60 and a goal bonus of 25 make a profit
        // of 165.
        day.roundData[day::kProfit] += goal.goalBonus;
    }
    day.experience = dayExperience(served, lost, drinksSold, level);
    return day;
}

void addDayToStats(Stats& stats, const DaySettlement& day, int drinksSold) {
    stats[kStatOrdersServed] += day.roundData[day::kOrdersServed];
    stats[kStatDrinksSold] += drinksSold;
    stats[kStatSales] += day.roundData[day::kSales];
    stats[kStatTips] += day.roundData[day::kTips];
    stats[kStatProfit] += day.roundData[day::kProfit];
    stats[kStatCustomersLost] += day.roundData[day::kCustomersLost];
}

int insertHighScore(HighScores& scores, double cash) {
    for (std::size_t place = 0; place < scores.size(); ++place) {
        if (cash >= scores[place]) {
            // Copies from the back because the two ranges overlap. Entering 300 in 500, 300, 100
            // gives 500, 300, 300 and returns 2; the 100 drops out. For the last place the range
            // is empty.
            std::copy_backward(scores.begin() + place, scores.end() - 1, scores.end());
            scores[place] = cash;
            return static_cast<int>(place) + 1;
        }
    }
    return 0;
}

int xpNeed(const core::XpLevels& table, int level) {
    return day::grabXPData(table, level).xpNeeded;
}

PopUpLayout popUpLayout(const std::vector<core::Unlockable>& unlockables, int level) {
    // Tested before the table, so these levels stay plain even if they have an entry.
    constexpr int kPlainLevels[] = {5, 9, 15, 21, 28, 33, 55};
    if (std::find(std::begin(kPlainLevels), std::end(kPlainLevels), level) !=
        std::end(kPlainLevels)) {
        return PopUpLayout::Plain;
    }
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (level < 1 || index >= unlockables.size() || unlockables[index].empty()) {
        return PopUpLayout::Plain;
    }
    const core::Unlockable& entry = unlockables[index];
    // A power item decides the layout whatever the number of lines.
    if (!entry.powerItem.empty()) return PopUpLayout::PowerItem;
    return entry.lines.size() == 1 ? PopUpLayout::OneLine : PopUpLayout::TwoLines;
}

// Say levels 3, 4 and 5 need 100, 150 and 200. From level 3 with 80 points, a gain of 200 makes
// 280; 100 and 150 come off, leaving 30 on level 5. The fills run from 0.8 to 1, from 0 to 1 and
// from 0 to 0.15.
LevelUps levelUps(int xp, int gained, int level, const LevelTables& tables) {
    LevelUps chain;
    const double startFill = barFill(tables.xpLevels, level, xp);
    chain.level = level;
    chain.xp = core::addCount(xp, gained);
    while (chain.level < tables.maxLevel) {
        const int need = xpNeed(tables.xpLevels, chain.level);
        if (chain.xp < need) break;
        chain.xp -= need;
        ++chain.level;
        chain.levels.push_back(chain.level);
    }
    // The second test keeps a player who is already at the top level from ending the career again:
    // the loop does not run, so no level is reached.
    chain.careerEnds = chain.level >= tables.maxLevel && !chain.levels.empty();
    for (std::size_t link = 0; link < chain.levels.size(); ++link) {
        chain.fills.push_back({link == 0 ? startFill : 0.0, 1.0});
    }
    if (!chain.careerEnds) {
        const double from = chain.levels.empty() ? startFill : 0.0;
        chain.fills.push_back({from, barFill(tables.xpLevels, chain.level, chain.xp)});
    }
    if (chain.popsUp()) {
        const auto listed = [&chain](const std::vector<int>& levels) {
            return std::find(levels.begin(), levels.end(), chain.level) != levels.end();
        };
        chain.freeTreat = listed(tables.freeTreats);
        chain.freeCoin = listed(tables.freeCoins);
    }
    return chain;
}

double barFill(const core::XpLevels& table, int level, int xp) {
    const int need = xpNeed(table, level);
    // A level that needs nothing shows a full bar, which also keeps the division below from
    // meeting a zero.
    if (need <= 0) return 1;
    return std::clamp(static_cast<double>(xp) / need, 0.0, 1.0);
}

// At a full stock the free treat is dropped. Both flags are false at a career's end, so nothing is
// paid then.
void grantLevelReward(const LevelUps& levelUps, int& treats, int& coins) {
    if (levelUps.freeTreat && treats < core::kMaxTreats) ++treats;
    if (levelUps.freeCoin) coins = core::addCount(coins, 1);
}

}  // namespace progress
