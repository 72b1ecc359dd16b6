/*
 * Plays scripted days through PlayedDay and compares what the player sees and hears with the day's
 * own figures. One test feeds removals to two waiting orders and follows their counts, sounds and
 * cash; the other serves a ready order under several tip and boost settings. Both script the
 * random draws before the day starts, open the start window, begin play and run the clock until
 * the cards are up. Sounds are read with newSounds, so each test drains the earlier ones before
 * the step it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "round/DayRules.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using namespace testing_support;
using boards::C;
using boards::O;
using boards::T;

int countOf(const std::vector<std::string>& sounds, const std::string& sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

// Matches on the start of the name, so a blip counts whatever follows those four letters, while
// countOf needs the whole name.
int blipsIn(const std::vector<std::string>& sounds) {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) {
        return s.rfind("blip", 0) == 0;
    }));
}

// One removal the board reports, and the two cards after it. A card's counts are
// empty once it is ready (the "ready" card shows no holders).
struct Removal {
    std::vector<std::pair<int, int>> matched;  // kind, count
    std::vector<std::string> olderCounts, newerCounts;
    // Expected for this removal alone, unlike cash, which is the running total since play began.
    int dings;
    std::string cash;
};

// The older order is "Cheese" (3 cheese, 3 tomatoes), the newer "Super Cheese" (6
// cheese, 3 tomatoes); every matched item pays 5 cents, an olive 10.
TEST(Counting, FillsTheOldestOrderFirstAndTurnsEachReadyWithOneDing) {
    PlayedDay d;
    std::vector<int> draws = PlayedDay::startDraws({5, 6, 29, 29});
    draws.insert(draws.end(), {kCheese, 0, kSuperCheese, 0});
    d.script({.ints = draws});
    d.toStartWindow();
    d.startPlay();
    d.h.advance(3000);
    ASSERT_TRUE(d.cardShown(0) && d.cardShown(1));
    d.newSounds();

    // The first row's 5 cheese give the older order its 3, and the 2 left over take the newer from
    // 6 to 4. The 3 tomatoes then all go to the older order, which becomes ready. The last row
    // finishes two ingredients at once and still expects one ding: 4 items at 5 cents take $0.85
    // to $1.05.
    const std::vector<Removal> removals{
        {{{C, 5}}, {"0", "3"}, {"4", "3"}, 0, "$0.25"}, {{{T, 3}}, {}, {"4", "3"}, 1, "$0.40"},
        {{{C, 3}}, {}, {"1", "3"}, 0, "$0.55"},  // the ready order takes no more
        {{{O, 3}}, {}, {"1", "3"}, 0, "$0.85"},  // nobody needs olives
        {{{C, 1}, {T, 3}}, {}, {}, 1, "$1.05"},
    };
    for (std::size_t step = 0; step < removals.size(); ++step) {
        const Removal& r = removals[step];
        d.match(r.matched);
        const std::vector<std::string> sounds = d.newSounds();
        EXPECT_EQ(blipsIn(sounds), 1) << "step " << step;
        EXPECT_EQ(countOf(sounds, "ding"), r.dings) << "step " << step;
        EXPECT_EQ(d.h.text("cashBox"), r.cash) << "step " << step;
        const std::vector<std::string>* counts[] = {&r.olderCounts, &r.newerCounts};
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& state = d.h.item(PlayedDay::card(slot)).stateName();
            EXPECT_EQ(state == "ready", counts[slot]->empty())
                << "step " << step << " slot " << slot;
            // Places on a card count from 1, the expected list from 0. A ready card has an empty
            // list, so the loop does not run for it.
            for (std::size_t place = 1; place <= counts[slot]->size(); ++place) {
                EXPECT_EQ(d.h.text(PlayedDay::holderCount(slot, place)), (*counts[slot])[place - 1])
                    << "step " << step << " slot " << slot << " place " << place;
            }
        }
    }
}

// Serving "Cheese" ($5.00; ingredients cost 0.60) to a customer who tips $1 to $2.
struct Serve {
    std::string name;
    bool tipBoost, pizzaBoost, bigTip;
    ScriptedDraws::Script serveDraws;  // the tip, then the wait for the next customer
    std::string tipText;
    double tip;
    // The 0.60 of ingredients plus 1.25 makes 1.85; the pizza boost case expects 0.75 more, with
    // the price still $5.00.
    double costs;
};

class Serving : public ::testing::TestWithParam<Serve> {};

TEST_P(Serving, PaysThePriceAndTipShowsThemRisingAndFreesTheSlot) {
    const Serve& c = GetParam();
    PlayedDay d;
    if (c.tipBoost || c.pizzaBoost) {
        // The owned list is the same for either boost; only the slots tell the cases apart.
        d.game.boosts.owned = {1, 0, 0, 1, 0, 0};
        d.game.boosts.slots = {c.tipBoost ? "tipBoost" : "", c.pizzaBoost ? "pizzaBoost" : "", ""};
    }
    std::vector<int> draws = PlayedDay::startDraws({5, 29, 29, 29}, {3, 0});  // big tip first
    draws.insert(draws.end(), {kCheese, 0});
    d.script({.ints = draws});
    d.toStartWindow();
    // The bonus boost is bought in the start window, so this must come before startPlay.
    if (c.bigTip) {
        d.h.touch("popUpWindow/btn02");
        d.h.touch("popUpWindow/boostBtn01");
        ASSERT_TRUE(d.game.bonusBoostData.bought[3]);
    }
    d.startPlay();
    d.h.advance(2500);
    d.match({{C, 3}, {T, 3}});
    ASSERT_EQ(d.h.item("o01").stateName(), "ready");
    d.newSounds();

    // Scripted just before the touch, because serving draws the tip and the next wait at once.
    d.script(c.serveDraws);
    d.h.touch("o01");
    EXPECT_EQ(d.newSounds(), std::vector<std::string>{"register"});
    // The 0.30 is the match above: 6 items at 5 cents. With the $1.50 tip the box shows $6.80.
    const double cash = 0.30 + 5 + c.tip;
    EXPECT_DOUBLE_EQ(d.game.roundCash, cash);
    char shown[16];
    std::snprintf(shown, sizeof shown, "$%.2f", cash);
    EXPECT_EQ(d.h.text("cashBox"), shown);
    EXPECT_DOUBLE_EQ(d.game.roundData[day::kTips], c.tip);
    EXPECT_DOUBLE_EQ(d.game.roundData[day::kCosts], c.costs);
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 1);

    // The slot waits for its next customer: 12 + 0.5 * 18 half-seconds at level 1.
    EXPECT_FALSE(d.cardShown(0));
    // With no touch-down handler left, a second tap on the slot cannot serve again.
    EXPECT_TRUE(d.h.item("o01").touches(platform::TouchKind::Down).empty());
    ASSERT_TRUE(d.game.newOrderTimers.timers[0]->running());
    EXPECT_EQ(d.game.newOrderTimers.timers[0]->interval(), 10500);

    // The label shows over the card, waits 0.3 s, then rises 50 and fades out in 1 s.
    platform::DisplayItem* label = d.game.root().find("OrderValue");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(d.game.root().activeChildren().back(), label);  // above everything else
    EXPECT_EQ(label->get("pizzaValueBox").text(), "$5.00");
    EXPECT_EQ(label->get("tipBox").text(), c.tipText);
    const platform::Rect card = d.h.item("o01/bg").stageBounds(), shownAt = label->stageBounds();
    // Centres are compared, so the label and the card may differ in size.
    EXPECT_DOUBLE_EQ(shownAt.x + shownAt.w / 2, card.x + card.w / 2);
    EXPECT_DOUBLE_EQ(shownAt.y + shownAt.h / 2, card.y + card.h / 2);
    const double y = label->y();
    d.h.advance(300);
    EXPECT_DOUBLE_EQ(label->alpha(), 1);
    EXPECT_DOUBLE_EQ(label->y(), y);
    // Halfway through the one-second rise: 25 of the 50 up, where y gets smaller, and half faded.
    d.h.advance(500);
    EXPECT_NEAR(label->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(label->y(), y - 25, 1e-9);
    d.h.advance(500);
    // The label has to leave the stage, not just turn transparent.
    EXPECT_EQ(d.game.root().find("OrderValue"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, Serving,
    ::testing::Values(
        Serve{"NoTip", false, false, false, {.ints = {3}, .uniforms = {0.5}}, "", 0, 1.85},
        Serve{"PlainTip",
              false,
              false,
              false,
              {.ints = {4}, .uniforms = {0.5, 0.5}},
              "+ $1.50",
              1.5,
              1.85},
        Serve{"TipBoost",
              true,
              false,
              false,
              {.ints = {7}, .uniforms = {0.5, 0.5}},
              "+ $2.25",
              2.25,
              1.85},
        Serve{"BigTip", false, false, true, {.ints = {0}, .uniforms = {0.5}}, "+ $3.50", 3.5, 1.85},
        Serve{"PizzaBoost", false, true, false, {.ints = {3}, .uniforms = {0.5}}, "", 0, 2.60}),
    testing_support::CaseName());

}  // namespace
