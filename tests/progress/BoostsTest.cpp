/*
 * Checks the rules for boosts: a player owns a stock of each kind and puts kinds into three slots.
 * Toggling fills or empties a slot without changing the stock; consuming takes one from the stock
 * of each slotted kind and reports what it took, and returning gives back just that. The slots
 * hold identifiers while the stock is indexed by kind, and the names table links the two. The last
 * tests cover the text for free slots and the bonus offers, which are drawn as a pair and bought
 * with coins.
 */
#include "progress/Boosts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/support/ScriptedDraws.h"

namespace progress {
namespace {

using testing_support::ScriptedDraws;

// These are indexes into the stock and into the flags for what was taken, so their order must
// match that of the names table.
enum Kind { kTip, kTime, kAdvertising, kPizza, kIngredient, kCustomer };

class BoostsTest : public ::testing::Test {
  protected:
    const BoostNames names = core::buildBoostNames();
};

// The tip boost has no stock and loses its slot, and the gap is not closed up. Pizza goes from 2
// to 1. Time goes from 1 to 0 but keeps its slot, since its last one was just taken for this day.
TEST_F(BoostsTest, ConsumeTakesEachSlottedKindFromItsOwnStock) {
    Boosts boosts;
    boosts.slots = {"pizzaBoost", "tipBoost", "timeBoost"};
    boosts.owned[kTip] = 0;
    boosts.owned[kPizza] = 2;
    boosts.owned[kTime] = 1;
    consumeBoosts(boosts, names);
    EXPECT_EQ(boosts.slots, (std::array<std::string, kBoostSlots>{"pizzaBoost", "", "timeBoost"}));
    EXPECT_EQ(boosts.owned, (std::array<int, kBoostKinds>{0, 0, 0, 1, 0, 0}));

    // The next day the time boost's stock is empty: it loses its slot.
    consumeBoosts(boosts, names);
    EXPECT_EQ(boosts.slots, (std::array<std::string, kBoostSlots>{"pizzaBoost", "", ""}));
    EXPECT_EQ(boosts.owned, (std::array<int, kBoostKinds>{}));
}

// An identifier missing from the names table has no stock to take from, so its slot is cleared.
// The slot after it is still handled: tip goes from 3 to 2.
TEST_F(BoostsTest, ConsumeEmptiesASlotHoldingAnUnknownIdentifier) {
    Boosts boosts;
    boosts.slots = {"", "oldBoost", "tipBoost"};
    boosts.owned[kTip] = 3;
    consumeBoosts(boosts, names);
    EXPECT_EQ(boosts.slots, (std::array<std::string, kBoostSlots>{"", "", "tipBoost"}));
    EXPECT_EQ(boosts.owned[kTip], 2);
}

// The customer stock goes from 100 to 99 and back to 100. The ingredient stock drops to 0 in
// between but its kind keeps its slot, so returning it restores the stock and the slots as they
// were.
TEST_F(BoostsTest, ReturnGivesOneBackPerSlottedKindTakenWithoutACap) {
    Boosts boosts;
    boosts.slots = {"customerBoost", "", "ingredientBoost"};
    boosts.owned[kCustomer] = 100;
    boosts.owned[kIngredient] = 1;
    const BoostsTaken taken = consumeBoosts(boosts, names);
    EXPECT_EQ(taken, (BoostsTaken{false, false, false, false, true, true}));
    returnBoosts(boosts, names, taken);
    EXPECT_EQ(boosts.owned, (std::array<int, kBoostKinds>{0, 0, 0, 0, 1, 100}));
    EXPECT_EQ(boosts.slots,
              (std::array<std::string, kBoostSlots>{"customerBoost", "", "ingredientBoost"}));
}

// A kind placed in the window after the set-up was never taken from stock: leaving
// the day gives it nothing, so leaving again and again makes no boosts.
TEST_F(BoostsTest, ReturnGivesNothingForAKindPlacedAfterTheSetUp) {
    Boosts boosts;
    boosts.owned[kTip] = 1;
    // The slots are still empty, so nothing is taken and no flag is set. The return goes by these
    // flags: going by the slots would raise the tip stock to 2.
    const BoostsTaken taken = consumeBoosts(boosts, names);
    ASSERT_EQ(toggleBoost(boosts, names, kTip), Toggle::Placed);
    returnBoosts(boosts, names, taken);
    EXPECT_EQ(boosts.owned[kTip], 1);
    EXPECT_EQ(boosts.slots[0], "tipBoost");
}

TEST_F(BoostsTest, ToggleRefusesWithoutStock) {
    Boosts boosts;  // a new player
    for (int k = 0; k < kBoostKinds; ++k) EXPECT_EQ(toggleBoost(boosts, names, k), Toggle::NoStock);
    EXPECT_EQ(freeSlots(boosts), 3);
}

TEST_F(BoostsTest, TogglePlacesInTheLowestEmptySlotAndNeverChangesTheStock) {
    Boosts boosts;
    boosts.owned = {2, 1, 1, 1, 0, 0};
    EXPECT_EQ(toggleBoost(boosts, names, kTip), Toggle::Placed);
    EXPECT_EQ(toggleBoost(boosts, names, kTime), Toggle::Placed);
    EXPECT_EQ(toggleBoost(boosts, names, kAdvertising), Toggle::Placed);
    EXPECT_EQ(boosts.slots,
              (std::array<std::string, kBoostSlots>{"tipBoost", "timeBoost", "advertisingBoost"}));
    // Pizza is in stock, so the refusal is for want of a slot, which is told apart from having no
    // stock.
    EXPECT_EQ(toggleBoost(boosts, names, kPizza), Toggle::NoSlot);

    EXPECT_EQ(toggleBoost(boosts, names, kTime), Toggle::Removed);
    EXPECT_EQ(toggleBoost(boosts, names, kTip), Toggle::Removed);
    EXPECT_EQ(boosts.slots, (std::array<std::string, kBoostSlots>{"", "", "advertisingBoost"}));
    EXPECT_TRUE(inSlot(boosts, "advertisingBoost"));
    EXPECT_FALSE(inSlot(boosts, "tipBoost"));

    // Placed again, the time boost takes slot 0, not the slot it had.
    EXPECT_EQ(toggleBoost(boosts, names, kTime), Toggle::Placed);
    EXPECT_EQ(boosts.slots,
              (std::array<std::string, kBoostSlots>{"timeBoost", "", "advertisingBoost"}));
    // Still the stock the test began with: a placed boost is paid for only when boosts are
    // consumed.
    EXPECT_EQ(boosts.owned, (std::array<int, kBoostKinds>{2, 1, 1, 1, 0, 0}));
}

// Only a count of 1 takes the singular; 0 is worded like 2 and 3.
TEST_F(BoostsTest, SlotsTextCountsTheFreeSlots) {
    const std::pair<std::array<std::string, kBoostSlots>, const char*> cases[] = {
        {{"", "", ""}, "you have 3 slots available"},
        {{"tipBoost", "", ""}, "you have 2 slots available"},
        {{"tipBoost", "", "timeBoost"}, "you have 1 slot available"},
        {{"tipBoost", "pizzaBoost", "timeBoost"}, "you have 0 slots available"},
    };
    for (const auto& [slots, text] : cases) {
        Boosts boosts;
        boosts.slots = slots;
        EXPECT_EQ(slotsText(boosts), text);
    }
}

TEST_F(BoostsTest, BonusOffersAreTwoDifferentBoostsCoveringEveryPair) {
    std::set<std::pair<int, int>> offered;
    for (int first = 0; first < kBonusBoosts; ++first) {
        for (int second = 0; second < kBonusBoosts - 1; ++second) {
            ScriptedDraws draws{{.ints = {first, second}}};
            const auto offers = drawBonusOffers(draws);
            EXPECT_EQ(offers[0], first);
            EXPECT_NE(offers[1], offers[0]);
            // The second draw has one value fewer and skips over the first offer, so the two
            // differ without drawing again. With first = 2, a second draw of 1 stays 1, while 2
            // becomes 3.
            EXPECT_EQ(offers[1], second < first ? second : second + 1);
            EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}}));
            offered.emplace(offers[0], offers[1]);
        }
    }
    // 5 first offers times 4 second ones, counting order: each pair came up exactly once.
    EXPECT_EQ(offered.size(), 20u);
}

// A refusal leaves both the coins and the bought flags alone. From 6 coins, offer 0 at 5 leaves 1,
// which is too little for offer 3 at 2 and just enough for offer 4 at 1.
TEST_F(BoostsTest, BuyBonusBoostNeedsTheCoinsAndBuysOnce) {
    core::BonusBoostData data = core::buildBonusBoostData();  // prices 5, 1, 1, 2, 1
    int coins = 0;
    EXPECT_FALSE(buyBonusBoost(coins, data, 1));
    EXPECT_EQ(coins, 0);
    EXPECT_FALSE(data.bought[1]);

    coins = 6;
    EXPECT_TRUE(buyBonusBoost(coins, data, 0));
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(buyBonusBoost(coins, data, 0));  // already bought
    EXPECT_FALSE(buyBonusBoost(coins, data, 3));  // too few coins
    EXPECT_TRUE(buyBonusBoost(coins, data, 4));   // exactly enough
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(data.bought, (std::array<bool, kBonusBoosts>{true, false, false, false, true}));
}

}  // namespace
}  // namespace progress
