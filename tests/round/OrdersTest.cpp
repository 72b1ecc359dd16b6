/*
 * Plays whole days on a simulated clock to check how customers arrive, lose patience and leave.
 * Each test scripts the day's random draws before the start window opens, because setting up the
 * day already uses them, then starts play and advances the clock to the moments it checks. What
 * the player would see and hear, such as cards, tints and sounds, is compared with the game's own
 * state. Reading the new sounds also clears them, so where a test reads them decides which stretch
 * of play a count covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/round/PlayedDay.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using namespace testing_support;
using boards::C;
using boards::T;

// Mood colours, calmest last.
constexpr std::uint32_t kRed = 0xB6514F, kOrange = 0xD7956B, kYellow = 0xEDF190,
                        kYellowGreen = 0xB9CB77, kGreen = 0x7FA866;

int countOf(const std::vector<std::string>& sounds, const std::string& sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

// A customer arriving: when and where, and how the card shows the order.
struct Arrival {
    int slot;
    platform::Millis at;  // after play begins
    int recipe;
    std::string name;
    // The state follows the ingredient, not the holder's place: Inferno's third holder has state
    // 4, for jalapeno, as it needs no pepperoni.
    std::vector<std::pair<int, std::string>> holders;  // each holder's state and count
    int customerRow;
    // How many of h1 to h4 are opaque, counted from h1; the rest have alpha 0.
    int markers;
    std::uint32_t tint;
};

// At level 10 the customers come from the first six rows of the table.
TEST(Customers, TheFirstFourArriveAtTheirSlotsInOrderAndShowTheirOrders) {
    const std::vector<Arrival> arrivals{
        {0, 2500, kCheese, "Cheese", {{1, "3"}, {2, "3"}}, 0, 4, kGreen},
        {1, 5500, kPepperoni, "Pepperoni", {{1, "3"}, {2, "3"}, {3, "6"}}, 3, 3, kYellowGreen},
        {2,
         8500,
         kSpicySpecial,
         "Spicy Special",
         {{1, "3"}, {2, "3"}, {3, "3"}, {4, "5"}},
         5,
         2,
         kYellowGreen},
        {3, 14500, kInferno, "Inferno", {{1, "3"}, {2, "3"}, {4, "3"}}, 4, 3, kYellowGreen},
    };
    PlayedDay d;
    d.game.currentLevel = 10;
    std::vector<int> draws = PlayedDay::startDraws({29, 5, 17, 11});  // sorted: 5, 11, 17, 29
    // Each arrival uses two draws, the recipe and then the customer's row, so the pairs must stand
    // in order of arrival after the seven draws of the start.
    for (const Arrival& a : arrivals) draws.insert(draws.end(), {a.recipe, a.customerRow});
    d.script({.ints = draws});
    d.toStartWindow();
    d.startPlay();
    d.newSounds();

    platform::Millis now = 0;
    for (const Arrival& a : arrivals) {
        const std::string card = PlayedDay::card(a.slot);
        // Stops 1 ms short of the arrival to show that the card is not early. For the second
        // customer that is 5500 - 1 - 2500 = 2999 ms, and the last millisecond then brings the
        // card.
        d.h.advance(a.at - 1 - now);
        now = a.at;
        for (int slot = a.slot; slot < 4; ++slot) EXPECT_FALSE(d.cardShown(slot)) << slot;
        d.h.advance(1);
        ASSERT_TRUE(d.cardShown(a.slot)) << card;
        EXPECT_EQ(countOf(d.newSounds(), "bell"), 1) << card;
        // The card's state is its number of holders, 2 for Cheese and 4 for Spicy Special.
        EXPECT_EQ(d.h.item(card).state(), static_cast<int>(a.holders.size())) << card;
        EXPECT_EQ(d.h.text(card + "/orderBox"), a.name);
        for (std::size_t place = 1; place <= a.holders.size(); ++place) {
            const std::string holder = card + "/" + screens::numberedName("i", place);
            EXPECT_EQ(d.h.item(holder).state(), a.holders[place - 1].first) << holder;
            EXPECT_EQ(d.h.text(PlayedDay::holderCount(a.slot, place)), a.holders[place - 1].second)
                << holder;
        }
        for (int marker = 1; marker <= 4; ++marker) {
            EXPECT_DOUBLE_EQ(d.h.item(card + "/h" + std::to_string(marker)).alpha(),
                             marker <= a.markers ? 1 : 0)
                << card << " marker " << marker;
        }
        EXPECT_EQ(d.h.item(card + "/bg").tint(), a.tint) << card;
    }
    // Slots are listed oldest customer first.
    EXPECT_EQ(d.game.orders.arrivals, (std::vector<int>{0, 1, 2, 3}));
}

// A customer of mood 3 with a step of 10 s waits 11 s at each mood and leaves on the
// 44th tick after arriving, unless the patience bonus boost is bought.
struct PatienceCase {
    std::string name;
    bool patienceBonus;
    // Times count from the start of play, not from the arrival, and must rise, since the test
    // advances by the difference between neighbours.
    std::vector<std::pair<platform::Millis, std::optional<std::uint32_t>>>
        moments;  // no colour: gone
    int lost;
};

class Patience : public ::testing::TestWithParam<PatienceCase> {};

TEST_P(Patience, WearsDownTheMoodColourUntilTheCustomerLeaves) {
    const PatienceCase& c = GetParam();
    PlayedDay d;
    d.game.currentLevel = 10;                                                 // a day of 50 s
    std::vector<int> draws = PlayedDay::startDraws({5, 29, 29, 29}, {4, 0});  // offers 4 and 0
    draws.insert(draws.end(), {kCheese, 5});  // slot 0 at 2.5 s, customer row 5
    // These three arrive at 14.5 s and must outlast the day: one leaving would add to the lost
    // customers and the grunts counted below.
    for (int slot = 1; slot < 4; ++slot) draws.insert(draws.end(), {kCheese, 1});  // calm ones
    // Whoever leaves waits for a next customer who would come after the day.
    d.script(
        {.ints = draws, .uniforms = c.patienceBonus ? std::vector<double>{} : std::vector{0.99}});
    d.toStartWindow();
    if (c.patienceBonus) {
        // The boost has to be bought in the start window, before play begins. The first offer was
        // drawn as 4, so the first boost button buys entry 4.
        d.h.touch("popUpWindow/btn02");
        d.h.touch("popUpWindow/boostBtn01");
        ASSERT_TRUE(d.game.bonusBoostData.bought[4]);
    }
    d.startPlay();
    d.h.advance(2500);
    ASSERT_EQ(d.h.item("o01/bg").tint(), kYellowGreen);
    d.newSounds();

    platform::Millis now = 2500;
    for (const auto& [at, tint] : c.moments) {
        d.h.advance(at - now);
        now = at;
        EXPECT_EQ(d.cardShown(0), tint.has_value()) << "at " << at;
        if (tint) {
            EXPECT_EQ(d.h.item("o01/bg").tint(), *tint) << "at " << at;
        }
    }
    // The sounds were last cleared just after the first arrival, so this counts the grunts of the
    // whole run and shows that a departure grunts only once.
    EXPECT_EQ(countOf(d.newSounds(), "grunt"), c.lost);
    EXPECT_EQ(d.game.roundData[day::kCustomersLost], c.lost);
}

// Ticks fall on whole seconds of play, so a customer who came at 2.5 s gets the first one at 3 s.
// The 11th comes at 13 s, the 22nd at 24 s, the 33rd at 35 s and the 44th at 46 s, which are the
// changes listed here.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheBonus, Patience,
                         ::testing::Values(PatienceCase{"WearsDown",
                                                        false,
                                                        {{12999, kYellowGreen},
                                                         {13000, kYellow},
                                                         {23999, kYellow},
                                                         {24000, kOrange},
                                                         {35000, kRed},
                                                         {45999, kRed},
                                                         {46000, std::nullopt},
                                                         {50000, std::nullopt}},
                                                        1},
                                           PatienceCase{"PatienceBonus",
                                                        true,
                                                        {{13000, kYellowGreen},
                                                         {46000, kYellowGreen},
                                                         {50000, kYellowGreen}},
                                                        0}),
                         testing_support::CaseName());

TEST(Customers, AReadyOrderWhoseCustomerLeftCanNoLongerBeServed) {
    PlayedDay d;
    std::vector<int> draws = PlayedDay::startDraws({5, 29, 29, 29});
    draws.insert(draws.end(), {kCheese, 0});
    d.script({.ints = draws, .uniforms = {0.5}});  // the wait for the next customer
    d.toStartWindow();
    d.startPlay();
    d.h.advance(2500);
    // Exactly what a Cheese order needs, so the card turns ready while the customer is still
    // there.
    d.match({{C, 3}, {T, 3}});
    ASSERT_EQ(d.h.item("o01").stateName(), "ready");
    // The customer has no patience left: the next tick sends them away.
    d.game.orders.customers[0].mood = 0;
    d.game.orders.customers[0].countdown = 0;
    // The customer came at 2.5 s, so half a second reaches the tick at 3 s.
    d.h.advance(500);
    EXPECT_FALSE(d.cardShown(0));
    // Taken after the departure, because the matched ingredients may already have earned cash;
    // only a change caused by the touch matters.
    const double cash = d.game.roundCash;
    d.newSounds();

    d.h.touch("o01");
    EXPECT_TRUE(d.h.item("o01").touches(platform::TouchKind::Down).empty());
    EXPECT_EQ(countOf(d.newSounds(), "register"), 0);
    EXPECT_EQ(d.game.roundCash, cash);
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 0);
    EXPECT_EQ(d.game.roundData[day::kCustomersLost], 1);
    // The slot is already waiting for its next customer, and the touch has not disturbed that.
    EXPECT_TRUE(d.game.newOrderTimers.timers[0]->running());
}

}  // namespace
