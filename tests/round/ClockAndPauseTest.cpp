#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Placeholders.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using testing_support::PlayedDay;
using namespace testing_support::boards;

// The clock's text for a number of seconds under a minute.
std::string underAMinute(int seconds) {
    return std::string(seconds < 10 ? "0:0" : "0:") + std::to_string(seconds);
}

int countOf(const std::vector<std::string>& sounds, const std::string& sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

TEST(DayClock, AFortyFiveSecondDayEndsOnItsFortySixthTickAndTheLastTenTicksSound) {
    PlayedDay d;
    d.toStartWindow();
    d.startPlay();
    d.newSounds();
    ASSERT_EQ(d.h.text("timeBox"), "0:45");
    for (int tick = 1; tick <= 46; ++tick) {
        d.h.advance(999);
        ASSERT_EQ(d.h.text("timeBox"), underAMinute(46 - tick)) << "before tick " << tick;
        if (tick == 46) {
            // A customer at the very end of their patience: the ending tick must not
            // wear it down.
            ASSERT_TRUE(d.game.orders.active[0]);
            d.game.orders.customers[0].mood = 0;
            d.game.orders.customers[0].countdown = 0;
        }
        d.h.advance(1);
        const std::vector<std::string> sounds = d.newSounds();
        EXPECT_EQ(d.h.item("resultsWindow").visible(), tick == 46) << "tick " << tick;
        if (tick < 46) {
            EXPECT_EQ(d.h.text("timeBox"), underAMinute(45 - tick));
        }
        EXPECT_EQ(countOf(sounds, "tick"), tick >= 36 && tick <= 45 ? 1 : 0) << "tick " << tick;
        if (tick == 46) {
            EXPECT_EQ(countOf(sounds, "grunt"), 0);
        }
    }
    EXPECT_FALSE(d.game.gameTimer->running());
    EXPECT_EQ(d.game.roundData[day::kCustomersLost], 0);
    EXPECT_EQ(d.h.text("resultsWindow/incompleteBox"), "0");
}

TEST(Pause, TheWindowHoldsTheDayStillUntilResume) {
    PlayedDay d;
    d.toStartWindow();
    d.startPlay();
    d.h.advance(3000);
    d.newSounds();
    d.h.touch("pauseBtn");
    platform::DisplayItem& window = d.h.item("popUpWindow");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.stateName(), "paused");
    EXPECT_EQ(d.h.text("popUpWindow/btn01/caption"), "MAIN MENU");
    EXPECT_EQ(d.h.text("popUpWindow/btn02/caption"), "RESUME");
    EXPECT_EQ(d.h.text("popUpWindow/btn03/caption"), "DAY MENU");
    EXPECT_EQ(d.newSounds(), std::vector<std::string>{"btn"});
    EXPECT_FALSE(d.game.gameTimer->running());

    d.h.advance(60000);
    EXPECT_EQ(d.h.text("timeBox"), "0:42");
    EXPECT_TRUE(d.newSounds().empty());  // no customer came, no tick sounded

    d.h.touch("popUpWindow/btn02");
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(d.newSounds().at(0), "btn");
    d.h.advance(1000);
    EXPECT_EQ(d.h.text("timeBox"), "0:41");
    d.h.touch("pauseBtn");  // the pause button works again
    EXPECT_TRUE(window.visible());
}

// A stopped timer started again waits its whole interval: the part of a second (or of
// a customer's delay) that had passed before the pause is lost.
TEST(Pause, ResumingRestartsTheClockAndTheOrderTimersFromAFullInterval) {
    PlayedDay d;
    d.script({.ints = PlayedDay::startDraws({20, 21, 22, 23})});  // the first customer at 10 s
    d.toStartWindow();
    d.startPlay();
    d.unscript();
    d.h.advance(3900);
    ASSERT_EQ(d.h.text("timeBox"), "0:42");
    d.h.touch("pauseBtn");
    d.h.advance(30000);
    d.h.touch("popUpWindow/btn02");

    d.h.advance(999);
    EXPECT_EQ(d.h.text("timeBox"), "0:42");
    d.h.advance(1);
    EXPECT_EQ(d.h.text("timeBox"), "0:41");
    d.h.advance(10000 - 1000 - 1);
    EXPECT_FALSE(d.cardShown(0));
    d.h.advance(1);
    EXPECT_TRUE(d.cardShown(0));
}

// The pause window is modal: no touch reaches the board or a ready card, anywhere
// on them.
TEST(Pause, NoTouchReachesTheBoardOrAReadyCardWhilePaused) {
    PlayedDay d;
    d.script({.ints = PlayedDay::startDraws({5, 29, 29, 29})});
    d.toStartWindow();
    d.startPlay();
    d.script({.ints = {testing_support::kCheese, 0}});
    d.h.advance(2500);
    d.match({{C, 3}, {T, 3}});
    platform::DisplayItem& card = d.h.item(PlayedDay::card(0));
    ASSERT_EQ(card.stateName(), "ready");
    ASSERT_TRUE(d.liveSpot(card));

    d.h.touch("pauseBtn");
    EXPECT_EQ(d.liveSpot(card), std::nullopt) << "the ready card";
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            platform::DisplayItem& item = d.game.match->itemAt({column, row});
            EXPECT_EQ(d.liveSpot(item), std::nullopt)
                << "the board item at (" << column << ", " << row << ")";
        }
    }
}

// Leaving a paused day, for the main menu or for the day menu.
struct Leaving {
    const char* name;  // the screen it leads to
    std::string button;
    std::vector<std::string> toNextDay;  // from that screen to the next start-of-day window
};

class LeavingADay : public ::testing::TestWithParam<Leaving> {};

TEST_P(LeavingADay, GivesTheBoostsBackDropsTheDayAndTheNextDayStartsFresh) {
    PlayedDay d;
    d.game.boosts.owned = {2, 0, 0, 1, 0, 0};
    d.game.boosts.slots = {"pizzaBoost", "", "tipBoost"};
    d.toStartWindow();
    ASSERT_EQ(d.game.boosts.owned, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    d.startPlay();
    d.h.advance(15000);  // every slot has a customer
    d.match({{C, 3}});
    ASSERT_GT(d.game.roundCash, 0);
    // The oldest customer's pizza is made: its card waits, ready, for a touch.
    const int readySlot = d.game.orders.arrivals.front();
    std::vector<std::pair<int, int>> needed;
    for (int kind = 0; kind < static_cast<int>(d.game.orders.needs[readySlot].size()); ++kind) {
        if (const int count = d.game.orders.needs[readySlot][kind]; count > 0) {
            needed.emplace_back(kind + 1, count);
        }
    }
    d.match(needed);
    ASSERT_TRUE(d.game.orders.ready[readySlot]);
    std::vector<platform::ItemPtr> boardItems;
    for (const auto& column : d.game.match->swappableItems) {
        boardItems.insert(boardItems.end(), column.begin(), column.end());
    }
    ASSERT_EQ(boardItems.size(), 36u);
    const int day = d.game.currentDay;

    d.h.touch("pauseBtn");
    d.h.touch("popUpWindow/" + GetParam().button);
    EXPECT_EQ(d.h.screen(), GetParam().name);
    EXPECT_EQ(d.game.boosts.owned, (std::array<int, 6>{2, 0, 0, 1, 0, 0}));
    EXPECT_EQ(d.game.boosts.slots, (std::array<std::string, 3>{"pizzaBoost", "", "tipBoost"}));
    for (const auto& item : boardItems) EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(d.game.roundCash, 0);
    EXPECT_EQ(d.game.currentDay, day);
    EXPECT_FALSE(d.game.gameTimer->running());
    // Play's handlers went with the day: the clock's tick and the lost-focus pause too.
    EXPECT_EQ(d.game.gameTimer->ticked.size(), 0u);
    EXPECT_EQ(d.h.app.lostFocus.size(), 0u);
    d.newSounds();
    d.h.advance(60000);  // nothing of the old day goes on
    EXPECT_TRUE(d.newSounds().empty());

    for (const auto& path : GetParam().toNextDay) d.h.touch(path);
    ASSERT_EQ(d.h.item("popUpWindow").stateName(), "bonusBoosts");
    EXPECT_EQ(d.h.text("cashBox"), "$0.00");
    EXPECT_EQ(d.h.text("timeBox"), "0:45");
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(d.cardShown(slot)) << slot;
    EXPECT_TRUE(d.game.orders.arrivals.empty());
    d.startPlay();
    d.h.advance(1000);
    EXPECT_EQ(d.h.text("timeBox"), "0:44");
    EXPECT_EQ(d.game.roundCash, 0);
    // The card that was ready took its order's touch with it: the new order on it
    // is not served by a touch.
    d.h.advance(15000);
    ASSERT_TRUE(d.cardShown(readySlot));
    ASSERT_FALSE(d.game.orders.ready[readySlot]);
    d.h.touch(PlayedDay::card(readySlot));
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 0);
}

INSTANTIATE_TEST_SUITE_P(FromThePauseWindow, LeavingADay,
                         ::testing::Values(Leaving{"menu", "btn01", {"btn01", "btn01"}},
                                           Leaving{"gameMenu", "btn03", {"btn01"}}),
                         testing_support::CaseName());

class PauseOnLostFocus : public ::testing::TestWithParam<std::string> {};

TEST_P(PauseOnLostFocus, PausesOnceAndTheFirstButtonBringsTheSoundBackBeforeItsClick) {
    PlayedDay d;
    d.toStartWindow();
    d.startPlay();
    d.newSounds();
    d.h.app.lostFocus.emit();
    d.h.app.lostFocus.emit();
    EXPECT_EQ(d.h.item("popUpWindow").stateName(), "paused");
    EXPECT_EQ(d.newSounds(), std::vector<std::string>{"btn"});  // the one pause
    EXPECT_EQ(d.game.music, 2);
    d.h.advance(5000);
    EXPECT_EQ(d.h.text("timeBox"), "0:45");

    d.h.touch("popUpWindow/" + GetParam());
    EXPECT_EQ(d.game.music, 1);
    const std::vector<std::string> sounds = d.newSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], "btn");
}

INSTANTIATE_TEST_SUITE_P(EveryPauseButton, PauseOnLostFocus,
                         ::testing::Values("btn01", "btn02", "btn03"));

// The draws that make a full refill at level 1 lay out this board: for each new item,
// column by column and rows upwards, no power item, not the most-needed ingredient,
// then its kind.
std::vector<int> refillDraws(const board::KindGrid& grid) {
    std::vector<int> draws;
    for (const auto& column : grid) {
        for (int kind : column) draws.insert(draws.end(), {5000, 50, kind});
    }
    return draws;
}

// A pause taken over the no-moves window comes back to that window, and the renewal
// restarts the order timers that ran before the board stopped, not those of the pause.
TEST(NoMoves, APauseOverTheWindowComesBackToItAndTheRenewalRestartsTheTimersThatRan) {
    PlayedDay d;
    d.script({.ints = PlayedDay::startDraws({5, 29, 29, 29})});
    d.toStartWindow();
    d.startPlay();
    d.script({.ints = {testing_support::kCheese, 0}});
    d.h.advance(3000);  // slot 0's customer came at 2.5 s
    d.match({{C, 2}});  // the order still needs 1 cheese and 3 tomatoes
    const double cash = d.game.roundCash;
    std::vector<platform::ItemPtr> oldItems;
    const board::KindGrid stuck = boardWithoutMoves();
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            d.game.match->itemAt({column, row}).setState(stuck[column][row]);
            oldItems.push_back(d.game.match->itemAt({column, row}).shared());
        }
    }
    d.game.match->checkMatches();  // the board finds no move left

    platform::DisplayItem& window = d.h.item("popUpWindow");
    ASSERT_TRUE(window.visible());
    ASSERT_EQ(window.stateName(), "noMoves");
    d.h.advance(5000);
    EXPECT_EQ(d.h.text("timeBox"), "0:42");
    d.h.touch("pauseBtn");
    EXPECT_EQ(window.stateName(), "paused");
    d.h.advance(5000);
    d.h.touch("popUpWindow/btn02");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.stateName(), "noMoves");
    d.h.advance(20000);  // longer than slot 1's whole delay
    EXPECT_EQ(d.h.text("timeBox"), "0:42");
    EXPECT_FALSE(d.cardShown(1));

    d.script({.ints = refillDraws(firstBoard())});
    d.h.touch("popUpWindow/btn");
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(d.game.newOrderTimers.timers[0]->running());  // its customer waits
    for (int slot = 1; slot < 4; ++slot) {
        EXPECT_TRUE(d.game.newOrderTimers.timers[slot]->running()) << slot;
    }
    d.h.advance(1000);
    EXPECT_EQ(d.h.text("timeBox"), "0:41");
    EXPECT_EQ(d.game.match->kinds(), firstBoard());
    int onDisplay = 0;
    for (const auto& column : d.game.match->swappableItems) {
        for (const auto& item : column) onDisplay += item->parent() != nullptr;
    }
    EXPECT_EQ(onDisplay, 36);
    for (const auto& item : oldItems) EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(d.game.roundCash, cash);
    EXPECT_EQ(d.h.text(PlayedDay::holderCount(0, 1)), "1");
    EXPECT_EQ(d.h.text(PlayedDay::holderCount(0, 2)), "3");

    // Slot 1 waits its whole delay of 14.5 s from the renewal.
    d.unscript();
    d.h.advance(14500 - 1000 - 1);
    EXPECT_FALSE(d.cardShown(1));
    d.h.advance(1);
    EXPECT_TRUE(d.cardShown(1));
}

}  // namespace
