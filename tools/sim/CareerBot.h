#pragma once

#include <string>

#include "tools/sim/DayBot.h"
#include "tools/sim/DayDriver.h"
#include "tools/sim/HeadlessGame.h"

namespace sim {

// One finished day as the results window counts it, and the player's purse after it.
struct DayRecord {
    int day = 0;    // the day's number in the game
    int level = 0;  // the level the day was played at
    int served = 0, lost = 0, drinks = 0;
    double sales = 0, tips = 0, costs = 0, customerBonus = 0, goalBonus = 0, total = 0;
    bool goalMet = false;
    int experience = 0;  // earned today
    // After the day, its level-ups included.
    int levelAfter = 0, xpAfter = 0, coinsAfter = 0;
    double cashAfter = 0;
    bool careerEnded = false;  // the day reached the last level
};

// A good player's whole days, from the day menu back to it: before each day it buys
// in the coin shop and the shop what it can spare for, then starts the day, slots
// every boost it holds, buys the bonus boosts its coins allow, and plays the day
// with the day bot, on through the results and any level-up.
class CareerBot {
  public:
    // Of the cash above the reserve, the share one visit to the shop may spend.
    static constexpr double kCashReserve = 200;
    static constexpr double kSpendShare = 0.25;
    static constexpr int kTreatsWanted = 3;
    static constexpr int kBoostsWanted = 3;

    CareerBot(HeadlessGame& game, DayDriver& driver, DayBot& bot);

    // From the day menu, one day played through to the day menu again (at a career's
    // end, by way of the game-over window and the main menu). Throws
    // std::runtime_error when the day does not end.
    DayRecord playDay(const DayBot::StepCheck& check = {});

  private:
    void shopBetweenDays();
    void buyCoinRecipes();
    void buyInShop();
    // Buys the item at `index` (counting over the pages) in the shop's section: the
    // bot goes into the shop and the section unless it is there already, so that
    // purchases in a row in one section take one visit.
    void buyInSection(const std::string& caption, int perPage, int index);
    // Back from the section, if the bot is in one, and from the shop to the day menu.
    void leaveShop();
    void prepareBoosts();
    void waitForScreen();

    HeadlessGame& game_;
    DayDriver& driver_;
    DayBot& bot_;
    // Where the bot is in the shop: the section's caption (empty while it is not in
    // one) and the page shown.
    std::string section_;
    int page_ = 1;
};

}  // namespace sim
