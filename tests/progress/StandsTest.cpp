// The treat stand and the drink stand: their rules, and how they answer a player's
// touches through a day.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Match_3.h"
#include "progress/StandRules.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using testing_support::Harness;
using testing_support::PlayedDay;

// ---------------------------------------------------------------- the rules

TEST(TreatStandRules, TheFillStateFollowsTheStock) {
    // The stock sits on both sides of every step: 0 alone gives state 1, 1 and 2 give 2, 3 to 5
    // give 3, 6 to 50 give 4, and 51 upwards gives 5. Moving a limit by one fails a row here.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2},  {2, 2},  {3, 3}, {5, 3},
                                         {6, 4}, {50, 4}, {51, 5}, {99, 5}};
    for (auto [treats, state] : cases) {
        EXPECT_EQ(progress::treatStandState(treats), state) << treats << " treats";
    }
}

// giveTreat picks the slot, takes one treat from the stock it is handed and returns the slot, or
// nothing when no treat was given. The loop checks the whole effect, including the slots that must
// stay as they were.
TEST(TreatStandRules, ATreatGoesToTheLeastPatientWaitingCustomerTheHighestSlotAmongEquals) {
    struct Case {
        std::string name;
        std::array<int, 4> moods;  // -1: nobody waits at the slot
        int treats;
        std::optional<int> treated;
    };
    // In the first row slots 1 and 3 tie at mood 0 and slot 3 wins. In the second the lowest mood
    // is at slot 0, so the preference for a high slot must not outweigh the mood.
    const Case cases[] = {
        {"moods 2, 0, none, 0", {2, 0, -1, 0}, 3, 3},
        {"the lowest mood, though a lower slot", {1, 3, 4, 2}, 1, 0},
        {"a waiting customer of mood 0 beside an empty slot", {-1, 0, -1, -1}, 5, 1},
        {"nobody waits", {-1, -1, -1, -1}, 3, std::nullopt},
        {"no treat left", {0, 0, 0, 0}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day::Orders orders;
        for (int slot = 0; slot < 4; ++slot) {
            // An empty slot still holds a record, and its mood is raised from -1 to 0, the least
            // patient there is. Only the active flag tells it from a waiting customer, so a choice
            // made on mood alone would fail the third row.
            orders.active[slot] = c.moods[slot] >= 0;
            orders.customers[slot] = {std::max(c.moods[slot], 0), 3, 20, {1, 2}, 4};
        }
        // giveTreat changes the stock through its argument, so it works on a copy and the case
        // keeps the number to compare with.
        int treats = c.treats;
        EXPECT_EQ(progress::giveTreat(treats, orders), c.treated);
        EXPECT_EQ(treats, c.treats - (c.treated ? 1 : 0));
        for (int slot = 0; slot < 4; ++slot) {
            // An empty optional equals no slot number. In the rows where no treat is given, every
            // slot is therefore checked for an unchanged mood and a countdown still at 3.
            const bool treated = c.treated == slot;
            EXPECT_EQ(orders.customers[slot].mood, treated ? 4 : std::max(c.moods[slot], 0));
            // A treat also restarts the countdown at the customer's full step, 20 here, instead of
            // leaving the 3 seconds that remained.
            EXPECT_EQ(orders.customers[slot].countdown, treated ? 20 : 3);
        }
    }
}

TEST(DrinkStandRules, EachUpgradeOwnedMakesTheDrinkFiveSecondsFasterAndADollarDearer) {
    // The index into this table is the number of upgrades owned, so row 0 has four false flags and
    // row 4 has four true ones.
    const std::array<bool, 4> owned[] = {
        {}, {true}, {true, true}, {true, true, true}, {true, true, true, true}};
    for (int upgrades = 0; upgrades <= 4; ++upgrades) {
        SCOPED_TRACE(::testing::Message() << upgrades << " upgrades");
        core::DrinkInPreparation drink = progress::startDrink(owned[upgrades]);
        // With no upgrade a drink takes 40 seconds and sells for $4. With all four it takes 40 -
        // 20 = 20 seconds and sells for $8.
        const int seconds = 40 - 5 * upgrades;
        EXPECT_EQ(drink.value, 4 + upgrades);
        EXPECT_EQ(drink.preparationTime, seconds);
        EXPECT_EQ(drink.secondsLeft, seconds);
        // The gauge fills in equal steps and is full on the last second.
        for (int tick = 1; tick <= seconds; ++tick) {
            // advanceDrink is called once for each second and returns the filled share of the
            // gauge: 1/40 = 0.025 after the first second of a slow drink, exactly 1 after the
            // last.
            EXPECT_DOUBLE_EQ(progress::advanceDrink(drink), static_cast<double>(tick) / seconds);
        }
    }
}

// ---------------------------------------------------------------- on a day of play

int countOf(const std::vector<std::string>& sounds, const std::string& sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

// The sounds played since the last call but the clock's ticks of the day's last ten
// seconds.
std::vector<std::string> soundsButTicks(PlayedDay& d) {
    std::vector<std::string> sounds = d.newSounds();
    // A 40-second drink started at the opening of a 45-second day is still being made when the
    // clock begins to tick, so the ticks would otherwise mix with the stand's own sounds.
    sounds.erase(std::remove(sounds.begin(), sounds.end(), "tick"), sounds.end());
    return sounds;
}

// Four customers 2.5 s to 4 s into the day, whose moods the test then wears down to
// 2, 0, 0 and 0; the one at slot 2 runs out of patience and leaves.
TEST(TreatStand, CalmsTheLeastPatientCustomerAndSavesAtEveryTouch) {
    PlayedDay d;
    // Each unit of these draws is half a second of delay: 5 brings a customer at 2.5 s and 8
    // brings one at 4 s.
    std::vector<int> draws = PlayedDay::startDraws({5, 6, 7, 8});
    // Every arriving customer takes two more draws for the order. They are appended because
    // scripted draws are used up in sequence, after those of the start of the day.
    for (int slot = 0; slot < 4; ++slot) draws.insert(draws.end(), {testing_support::kCheese, 0});
    d.script({.ints = draws});
    // The stock is set before the start window opens, so that the stand is already showing it
    // there: 3 treats, state 3.
    d.game.treats = 3;
    d.toStartWindow();
    EXPECT_EQ(d.h.item("treatStand").state(), 3);
    EXPECT_EQ(d.h.text("treatStand/textBox"), "x3");
    d.startPlay();
    d.h.advance(4000);
    d.unscript();
    for (int slot = 0; slot < 4; ++slot) {
        d.game.orders.customers[slot].mood = slot == 0 ? 2 : 0;
        // Countdown 0 with mood 0 makes the next clock tick the one that loses slot 2's customer.
        // The others have 5 seconds in hand, so the same tick leaves their moods alone.
        d.game.orders.customers[slot].countdown = slot == 2 ? 0 : 5;
    }
    d.h.advance(1000);
    ASSERT_TRUE(d.cardShown(0) && d.cardShown(1) && !d.cardShown(2) && d.cardShown(3));
    // This drops the sounds of the arrivals and of the departure, so that the next list holds only
    // the answer to the touch.
    d.newSounds();

    d.h.touch("treatStand");
    const std::vector<std::string> sounds = d.newSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0] == "mmm" || sounds[0] == "burp") << sounds[0];
    // Slots 1 and 3 are both at mood 0, and the higher one gets the treat. Card names count from
    // 1, so slot 3 is drawn on o04.
    const day::CustomerRecord& treated = d.game.orders.customers[3];
    EXPECT_EQ(treated.mood, 4);
    EXPECT_EQ(treated.countdown, treated.stepLength);
    EXPECT_EQ(d.h.item("o04/bg").tint(), d.game.angerLevels[4]);
    EXPECT_EQ(d.h.item("o04/mood").state(), 5);  // the happy face
    EXPECT_EQ(d.game.orders.customers[1].mood, 0);
    EXPECT_EQ(d.game.treats, 2);
    EXPECT_EQ(d.h.item("treatStand").state(), 2);
    EXPECT_EQ(d.h.text("treatStand/textBox"), "x2");
    {
        // A second harness on the same save folder reads what the touch wrote to disk, not what
        // the running game holds in memory.
        Harness relaunched(7, d.h.saveFolder());
        EXPECT_EQ(relaunched.startToMenu().treats, 2);
    }

    // With nobody waiting the stock stays, and the touch still saves.
    for (int slot : {0, 1, 3}) d.game.orders.active[slot] = false;
    // Who is waiting is recorded twice, in the active flags and in the order of arrival, so both
    // are emptied to keep them in agreement.
    d.game.orders.arrivals.clear();
    // The new number is written to memory only, and the last save holds 2. Reading 7 after the
    // relaunch therefore proves that this touch saved, although it gave no treat.
    d.game.treats = 7;
    d.h.touch("treatStand");
    EXPECT_TRUE(d.newSounds().empty());
    EXPECT_EQ(d.game.treats, 7);
    Harness relaunched(7, d.h.saveFolder());
    EXPECT_EQ(relaunched.startToMenu().treats, 7);
}

struct DrinkCase {
    const char* name;
    int upgrades;
    int seconds;
    std::string value;
};

class DrinkStand : public ::testing::TestWithParam<DrinkCase> {};

// The drink is followed through a full round of the stand: idle, working, ready, sold and idle
// again. Even the slow case fits in the day, at 40 s of making and 1.3 s of label against a
// 45-second clock.
TEST_P(DrinkStand, MakesADrinkOnTheClockAndSellsItAtTheTouchPoint) {
    const DrinkCase& c = GetParam();
    PlayedDay d;
    // Upgrades are set before the day is set up and are owned from the first one on, in the order
    // the rules table uses.
    for (int i = 0; i < c.upgrades; ++i) d.game.drinkUpgrades[i] = true;
    d.toStartWindow();
    d.startPlay();
    EXPECT_EQ(d.h.text("drinkStand/textBox"), "");
    platform::DisplayItem& gauge = d.h.item("drinkStand/masker");
    EXPECT_EQ(gauge.scaleY(), 0);
    soundsButTicks(d);

    d.h.touch("drinkStand");
    EXPECT_EQ(soundsButTicks(d), std::vector<std::string>{"soda"});
    EXPECT_EQ(d.h.text("drinkStand/textBox"), "working...");
    // The drink starts on a whole second of the clock, so each step of 1000 ms holds exactly one
    // tick and moves the gauge by one part.
    for (int tick = 1; tick <= c.seconds; ++tick) {
        d.h.advance(1000);
        EXPECT_DOUBLE_EQ(gauge.scaleY(), static_cast<double>(tick) / c.seconds) << tick;
        const bool ready = tick == c.seconds;
        EXPECT_EQ(d.h.text("drinkStand/textBox"), ready ? "READY!" : "working...") << tick;
        EXPECT_EQ(countOf(soundsButTicks(d), "liquid"), ready ? 1 : 0) << tick;
        if (tick == 1) {
            d.h.touch("drinkStand");  // a drink being made does not answer
            EXPECT_TRUE(soundsButTicks(d).empty());
        }
    }

    // Both sums are taken after the drink is ready and before it is sold, so the differences below
    // belong to the sale alone.
    const double cash = d.game.roundCash, costs = d.game.roundData[day::kCosts];
    d.h.touch("drinkStand");
    EXPECT_EQ(soundsButTicks(d), std::vector<std::string>{"register"});
    EXPECT_EQ(d.game.drinkData.sold, 1);
    EXPECT_EQ(d.h.text("drinkStand/textBox"), "");
    EXPECT_EQ(gauge.scaleY(), 0);
    EXPECT_DOUBLE_EQ(d.game.roundCash, cash + 4 + c.upgrades);
    // The cost of a drink is the same 1.25 with no upgrade and with four; only its price rises.
    EXPECT_DOUBLE_EQ(d.game.roundData[day::kCosts], costs + 1.25);
    char shown[16];
    std::snprintf(shown, sizeof shown, "$%.2f", d.game.roundCash);
    EXPECT_EQ(d.h.text("cashBox"), shown);

    // The label is looked up by name under the root and may be absent, so the test stops here
    // rather than go on with a null pointer.
    platform::DisplayItem* label = d.game.root().find("OrderValue");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get("pizzaValueBox").text(), c.value);
    EXPECT_EQ(label->get("tipBox").text(), "");
    // The harness touches the middle of the stand, so the label's centre must fall on the stand's
    // centre whatever the sizes of the two.
    const platform::Rect stand = d.h.item("drinkStand").stageBounds(), at = label->stageBounds();
    EXPECT_DOUBLE_EQ(at.x + at.w / 2, stand.x + stand.w / 2);  // where the finger was
    EXPECT_DOUBLE_EQ(at.y + at.h / 2, stand.y + stand.h / 2);
    const double y = label->y();
    d.h.advance(800);
    EXPECT_NEAR(label->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(label->y(), y - 25, 1e-9);
    // After 1300 ms in all the label has left the display. It is searched for again by name, since
    // the earlier pointer may no longer lead to an item.
    d.h.advance(500);
    EXPECT_EQ(d.game.root().find("OrderValue"), nullptr);

    d.h.touch("drinkStand");  // idle again: a new drink starts
    EXPECT_EQ(soundsButTicks(d), std::vector<std::string>{"soda"});
}

INSTANTIATE_TEST_SUITE_P(Upgrades, DrinkStand,
                         ::testing::Values(DrinkCase{"0Upgrades", 0, 40, "$4"},
                                           DrinkCase{"4Upgrades", 4, 20, "$8"}),
                         testing_support::CaseName());

// A drink still being made or ready when the day ends is lost: the ending tick does not
// advance it, and the stand no longer answers.
TEST(DrinkStand, ADrinkUnsoldAtTheDaysEndIsLost) {
    PlayedDay d;
    d.game.drinkUpgrades = {true, true, true, true};  // 20 seconds
    d.toStartWindow();
    d.startPlay();
    // The 45-second clock is run down to 19, one second less than the drink needs, so the 20th
    // tick of the drink is the tick that ends the day.
    d.h.advance(26000);
    ASSERT_EQ(d.game.gameTime, 19);
    d.h.touch("drinkStand");
    d.h.advance(19000);
    ASSERT_EQ(d.game.gameTime, 0);
    EXPECT_DOUBLE_EQ(d.h.item("drinkStand/masker").scaleY(), 19.0 / 20);
    d.newSounds();
    d.h.advance(1000);  // the tick that ends the day
    ASSERT_TRUE(d.h.item("resultsWindow").visible());
    EXPECT_DOUBLE_EQ(d.h.item("drinkStand/masker").scaleY(), 19.0 / 20);
    EXPECT_EQ(d.h.text("drinkStand/textBox"), "working...");
    EXPECT_EQ(countOf(d.newSounds(), "liquid"), 0);
    ASSERT_TRUE(d.driver.toResultsButtons());
    d.newSounds();
    // With the stage forced to ready, a stand that still answered would sell the drink at a touch.
    // The silence and the zero sold thus show that the stand itself is dead.
    d.game.drinkStage = progress::DrinkStage::Ready;  // as if it had been ready
    d.h.touch("drinkStand");
    d.h.touch("treatStand");
    EXPECT_TRUE(d.newSounds().empty());
    EXPECT_EQ(d.game.drinkData.sold, 0);

    // The next day starts with the stand idle and its gauge empty.
    d.h.touch("resultsWindow/homeBtn");
    d.h.advance(1000);
    d.toStartWindow();
    EXPECT_EQ(d.h.text("drinkStand/textBox"), "");
    EXPECT_EQ(d.h.item("drinkStand/masker").scaleY(), 0);
    EXPECT_EQ(d.game.drinkStage, progress::DrinkStage::Idle);
}

// The stands go dead at a pause and live again on resume, and stay live over the
// no-moves window.
TEST(Stands, DeadWhilePausedLiveAgainOnResumeAndOverTheNoMovesWindow) {
    PlayedDay d;
    d.toStartWindow();
    d.startPlay();
    d.h.touch("pauseBtn");
    d.newSounds();
    // The stock is changed only after the pause, so 4 can reach the save folder only by a touch
    // that the stand should have ignored.
    d.game.treats = 4;
    d.h.touch("drinkStand");
    d.h.touch("treatStand");
    EXPECT_TRUE(d.newSounds().empty());
    EXPECT_EQ(d.game.drinkStage, progress::DrinkStage::Idle);
    {
        Harness relaunched(7, d.h.saveFolder());
        EXPECT_NE(relaunched.startToMenu().treats, 4) << "a dead stand saved";
    }

    d.h.touch("popUpWindow/btn02");
    d.newSounds();
    d.h.touch("drinkStand");
    EXPECT_EQ(d.newSounds(), std::vector<std::string>{"soda"});

    const board::KindGrid stuck = testing_support::boards::boardWithoutMoves();
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            // The kinds are written straight into the items, with no swap played. The board does
            // not react until checkMatches looks for moves and opens the window.
            d.game.match->itemAt({column, row}).setState(stuck[column][row]);
        }
    }
    d.game.match->checkMatches();
    ASSERT_EQ(d.h.item("popUpWindow").stateName(), "noMoves");
    ASSERT_TRUE(d.h.item("popUpWindow").visible());
    // The clock stands still over the no-moves window, so the drink begun above cannot finish by
    // waiting and is set to ready by hand.
    d.game.drinkStage = progress::DrinkStage::Ready;
    d.newSounds();
    d.h.touch("drinkStand");
    EXPECT_EQ(d.newSounds(), std::vector<std::string>{"register"});
    EXPECT_EQ(d.game.drinkData.sold, 1);
    d.h.touch("treatStand");  // nobody waits yet: the stock stays, but the touch saves
    Harness relaunched(7, d.h.saveFolder());
    // The 4 set during the pause was in memory all along and reaches the disk only now, with a
    // touch on a live stand.
    EXPECT_EQ(relaunched.startToMenu().treats, 4);
}

}  // namespace
