/*
 * Plays the start of a day through the real screens and checks what the set-up, the boosts window
 * and the countdown do. A test first writes stock, slots, coins or scripted draws into the game,
 * then opens the start window, which runs the set-up on those values. Touches in the window come
 * next, and some tests go on into play or to the following day. The order matters: what the set-up
 * reads must be in place before the window opens.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/Match_3.h"
#include "tests/round/PlayedDay.h"

namespace {

using testing_support::PlayedDay;

const std::string kPanel = "popUpWindow/boostsWindow/";

// Kinds count from 0, as in the stock array, while the names on the display count from 1: kind 0
// is button 1.
std::string boostButton(int kind) {
    return kPanel + screens::numberedName("btn", kind + 1);
}
std::string countBox(int kind) {
    return kPanel + screens::numberedName("countBox", kind + 1);
}

// Plays the day in progress until its results offer their buttons.
void playToResults(PlayedDay& d) {
    // A failed assertion leaves only this helper, not the test that called it, which goes on to
    // its next line.
    ASSERT_TRUE(d.driver.toResultsButtons());
}

TEST(StartOfDayWindow, ShowsTheDaysNumbersAndNothingRunsUntilPlayBegins) {
    PlayedDay d;
    d.toStartWindow();
    platform::DisplayItem& window = d.h.item("popUpWindow");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.stateName(), "bonusBoosts");
    const std::vector<std::pair<std::string, std::string>> texts{
        {"popUpWindow/goalBox", "DAY 1 GOAL: $50"},
        {"goalBox", "GOAL: $50"},
        {"timeBox", "0:45"},
        {"cashBox", "$0.00"},
        {"coinBox", "x5"},
        {"popUpWindow/coinBox", "x5"},
        {"popUpWindow/btn02/caption", "BONUS BOOSTS"},
        {kPanel + "slotsBox", "you have 3 slots available"},
        {"treatStand/textBox", "x0"},
        {"drinkStand/textBox", ""},
    };
    for (const auto& [path, text] : texts) EXPECT_EQ(d.h.text(path), text) << path;
    for (const char* shown : {"treatStand", "drinkStand", "popUpWindow/boostsWindow"}) {
        EXPECT_TRUE(d.h.item(shown).visible()) << shown;
    }
    // The gauge is hidden by scaling it to nothing, so 0 is the empty state of an idle stand.
    EXPECT_DOUBLE_EQ(d.h.item("drinkStand/masker").scaleY(), 0);
    // A new player: nothing in stock, nothing slotted.
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_EQ(d.h.text(countBox(kind)), "0") << kind;
        // A button at 0.2 stands for a kind that is in no slot, and one at 1 for a slotted kind.
        // The tests below read the slots off the display in this way.
        EXPECT_DOUBLE_EQ(d.h.item(boostButton(kind)).alpha(), 0.2) << kind;
    }

    // Neither the clock nor a customer moves during the window and the countdown.
    d.newSounds();
    // A minute is longer than the whole 45-second day, so a clock running behind the window would
    // show at once.
    d.h.advance(60000);
    d.h.touch("popUpWindow/btn");
    EXPECT_FALSE(window.visible());
    // The wait stops one millisecond short of the countdown's end. The single millisecond further
    // down then starts the clock, which pins the moment exactly.
    d.h.advance(sim::DayDriver::kCountdownMs - 1);
    EXPECT_EQ(d.h.text("timeBox"), "0:45");
    EXPECT_FALSE(d.game.gameTimer->running());
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(d.cardShown(slot)) << slot;
    // Only the button and the countdown may have sounded in all this time; anything else would
    // mean that the day had begun early.
    for (const std::string& sound : d.newSounds()) {
        EXPECT_TRUE(sound == "btn" || sound == "raceCount" || sound == "raceGo") << sound;
    }
    d.h.advance(1);
    EXPECT_TRUE(d.game.gameTimer->running());
    d.h.advance(1000);
    EXPECT_EQ(d.h.text("timeBox"), "0:44");
}

// The starting board is one of the day's draws: a test chooses it like any other.
TEST(StartOfPlay, TheStartingBoardIsDrawnFromTheLevelsList) {
    // The place is scripted among the start-of-day draws, and the board laid out must be the entry
    // at that place in the first level's list. Two places are tried so that a fixed board cannot
    // pass.
    for (int place : {0, 7}) {
        PlayedDay d;
        d.script({.ints = PlayedDay::startDraws({5, 29, 29, 29}, {0, 0}, place)});
        d.toStartWindow();
        d.startPlay();
        EXPECT_EQ(d.game.match->kinds(), d.game.itemSetter[0][place]) << "board " << place;
    }
}

TEST(StartOfDayWindow, TheSwitchShowsThePanelOrTheOffersItCovers) {
    PlayedDay d;
    d.toStartWindow();
    d.newSounds();
    platform::DisplayItem& panel = d.h.item("popUpWindow/boostsWindow");
    // The offers lie beneath the panel, and no point on them may take a touch while it is open.
    for (const char* offer : {"popUpWindow/boostBtn01", "popUpWindow/boostBtn02"}) {
        EXPECT_EQ(d.liveSpot(d.h.item(offer)), std::nullopt) << offer << " under the panel";
    }
    // The caption names the view that the next touch brings, not the one in sight: with the panel
    // away it reads BOOSTS, and with the panel back it reads BONUS BOOSTS.
    for (const auto& [caption, shown] :
         std::vector<std::pair<std::string, bool>>{{"BOOSTS", false}, {"BONUS BOOSTS", true}}) {
        d.h.touch("popUpWindow/btn02");
        EXPECT_EQ(d.h.text("popUpWindow/btn02/caption"), caption);
        EXPECT_EQ(panel.visible(), shown);
        EXPECT_EQ(d.newSounds(), std::vector<std::string>{"btn"});
        if (!shown) {
            // A sale is the proof that the offer takes touches again once the panel is away.
            d.h.touch("popUpWindow/boostBtn01");
            EXPECT_EQ(d.newSounds(), std::vector<std::string>{"register"});
        }
    }
}

// One touch in the boosts panel and what the window shows after it.
struct BoostTouch {
    std::string path;
    std::string sound;
    int kind;  // whose button and count are checked
    std::string count;
    double alpha;
    std::string slotsText;
};

TEST(StartOfDayWindow, BoostTouchesFillAndEmptyTheSlotsWithoutTakingFromStock) {
    // The order is that of the stock array, so each name serves both as an index into it and as a
    // button number less one.
    enum { kTip, kTime, kAdvertising, kPizza, kIngredient, kCustomer };
    PlayedDay d;
    d.game.boosts.owned = {2, 0, 1, 1, 1, 0};
    d.toStartWindow();
    d.newSounds();
    // The count shown is the stock less what was placed in this window: 2 tip boosts show 1 once
    // one is slotted, and 2 again when it is taken out. A touch on the count box works like one on
    // the button. A thump refuses a kind with no stock, or a kind with no free slot.
    const std::vector<BoostTouch> touches{
        {boostButton(kTime), "thump", kTime, "0", 0.2, "you have 3 slots available"},
        {boostButton(kTip), "powerUp", kTip, "1", 1, "you have 2 slots available"},
        {boostButton(kAdvertising), "powerUp", kAdvertising, "0", 1, "you have 1 slot available"},
        {countBox(kPizza), "powerUp", kPizza, "0", 1, "you have 0 slots available"},
        {boostButton(kIngredient), "thump", kIngredient, "1", 0.2, "you have 0 slots available"},
        {countBox(kTip), "powerDown", kTip, "2", 0.2, "you have 1 slot available"},
        // The lowest empty slot, the tip boost's slot 0.
        {boostButton(kIngredient), "powerUp", kIngredient, "0", 1, "you have 0 slots available"},
    };
    for (const BoostTouch& touch : touches) {
        d.h.touch(touch.path);
        EXPECT_EQ(d.newSounds(), std::vector<std::string>{touch.sound}) << touch.path;
        EXPECT_EQ(d.h.text(countBox(touch.kind)), touch.count) << touch.path;
        EXPECT_DOUBLE_EQ(d.h.item(boostButton(touch.kind)).alpha(), touch.alpha) << touch.path;
        EXPECT_EQ(d.h.text(kPanel + "slotsBox"), touch.slotsText) << touch.path;
    }
    // The tip boost left slot 0 and the ingredient boost took its place, so the slots are not in
    // the order of the touches.
    EXPECT_EQ(d.game.boosts.slots,
              (std::array<std::string, 3>{"ingredientBoost", "advertisingBoost", "pizzaBoost"}));
    // The stock is as it was at the start. Placing a boost changes only the slots and the
    // displayed count, so the ingredient boost shows 0 here while 1 is still owned.
    EXPECT_EQ(d.game.boosts.owned, (std::array<int, 6>{2, 0, 1, 1, 1, 0}));
}

TEST(StartOfDayWindow, TheTwoOffersSellForCoinsOnceEach) {
    PlayedDay d;
    d.game.gameCoins = 2;
    // Both draws 2: the second, drawn from the four left, is bonus boost 3.
    d.script({.ints = {2, 2}});
    // The offers are drawn while the window is being set up, so the script has to be in place
    // before this call.
    d.toStartWindow();
    d.unscript();
    const std::string offer1 = "popUpWindow/boostBtn01/", offer2 = "popUpWindow/boostBtn02/";
    // Picture states run one ahead of the boost numbers: boost 2 shows state 3 and boost 3 shows
    // state 4.
    EXPECT_EQ(d.h.item(offer1 + "picture").state(), 3);
    EXPECT_EQ(d.h.item(offer2 + "picture").state(), 4);
    EXPECT_EQ(d.h.text(offer1 + "priceBox"), "x1");
    EXPECT_EQ(d.h.text(offer2 + "priceBox"), "x2");
    for (const std::string& offer : {offer1, offer2}) {
        EXPECT_EQ(d.h.item(offer + "btn").stateName(), "offered");
        EXPECT_FALSE(d.h.item(offer + "padlock").visible());
    }
    d.h.touch("popUpWindow/btn02");  // the offers come into view
    d.newSounds();

    struct Purchase {
        std::string offer;
        std::string sound;
        int coins;
        std::string offer1State, offer2State;
    };
    // The second offer costs 2 and uses up both coins, which leaves too little for the first offer
    // at 1. A refused touch changes neither the coins nor the state of either offer.
    const std::vector<Purchase> purchases{
        {"boostBtn02", "register", 0, "offered", "bought"},
        {"boostBtn01", "thump", 0, "offered", "bought"},  // too few coins
        {"boostBtn02", "thump", 0, "offered", "bought"},  // already bought
    };
    for (const Purchase& p : purchases) {
        d.h.touch("popUpWindow/" + p.offer);
        EXPECT_EQ(d.newSounds(), std::vector<std::string>{p.sound}) << p.offer;
        EXPECT_EQ(d.game.gameCoins, p.coins);
        EXPECT_EQ(d.h.text("popUpWindow/coinBox"), "x" + std::to_string(p.coins));
        EXPECT_EQ(d.h.text("coinBox"), "x" + std::to_string(p.coins));
        EXPECT_EQ(d.h.item(offer1 + "btn").stateName(), p.offer1State);
        EXPECT_EQ(d.h.item(offer2 + "btn").stateName(), p.offer2State);
    }
    // The purchase is recorded under the boost's number, 3, and not under the offer's position in
    // the window.
    EXPECT_EQ(d.game.bonusBoostData.bought,
              (std::array<bool, 5>{false, false, false, true, false}));
}

// The set-up takes each slotted kind from stock before the window opens; a kind
// placed in the window is first taken at the next day's set-up.
TEST(StartOfDayWindow, OpensWithTheBoostsTheSetUpTookFromStock) {
    enum { kTip, kTime, kAdvertising };
    PlayedDay d;
    d.game.boosts.slots = {"tipBoost", "timeBoost", ""};
    // The tip boost is slotted with none in stock, so the set-up empties its slot. The time boost
    // has 2, so one is taken and its slot stays filled.
    d.game.boosts.owned = {0, 2, 2, 0, 0, 0};
    d.toStartWindow();
    EXPECT_EQ(d.game.boosts.slots, (std::array<std::string, 3>{"", "timeBoost", ""}));
    EXPECT_DOUBLE_EQ(d.h.item(boostButton(kTip)).alpha(), 0.2);
    // The boost carried over was already taken from stock, so the count is the 1 that is left and
    // is not lowered a second time for the slot.
    EXPECT_EQ(d.h.text(countBox(kTime)), "1");
    EXPECT_DOUBLE_EQ(d.h.item(boostButton(kTime)).alpha(), 1);
    EXPECT_EQ(d.h.text(kPanel + "slotsBox"), "you have 2 slots available");
    EXPECT_EQ(d.h.text("timeBox"), "1:00");  // the time boost carried over

    // The touch fills slot 0, emptied by the set-up. The display falls to 1 at once, but the stock
    // stays at 2 until the next set-up.
    d.h.touch(boostButton(kAdvertising));
    EXPECT_EQ(d.h.text(countBox(kAdvertising)), "1");
    EXPECT_EQ(d.game.boosts.owned[kAdvertising], 2);
    d.startPlay();
    playToResults(d);
    d.h.touch("resultsWindow/homeBtn");
    d.toStartWindow();
    EXPECT_EQ(d.game.boosts.slots,
              (std::array<std::string, 3>{"advertisingBoost", "timeBoost", ""}));
    // The second set-up took one of each slotted kind: advertising went from 2 to 1 and time from
    // 1 to 0. The time boost keeps its slot with nothing left in stock, because its last one was
    // spent on this day.
    EXPECT_EQ(d.game.boosts.owned, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(d.h.text(countBox(kAdvertising)), "1");
    EXPECT_DOUBLE_EQ(d.h.item(boostButton(kAdvertising)).alpha(), 1);
    EXPECT_EQ(d.h.text(countBox(kTime)), "0");
    EXPECT_DOUBLE_EQ(d.h.item(boostButton(kTime)).alpha(), 1);
}

// The time and pizza boosts are read at set-up: one placed in the window counts from
// the next day on.
struct ReadAtSetUp {
    std::string boost;
    int kind;
    bool carriedOver;  // slotted before the set-up, else placed in the window
    std::string clock;
    double basePizzaCost;
    std::string afterOneTick;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages;
// without it the case would print as raw bytes.
void PrintTo(const ReadAtSetUp& c, std::ostream* os) {
    *os << c.boost << (c.carriedOver ? " carried over" : " placed in the window");
}

class BoostReadAtSetUp : public ::testing::TestWithParam<ReadAtSetUp> {};

TEST_P(BoostReadAtSetUp, CountsOnlyWhenCarriedOver) {
    const ReadAtSetUp& c = GetParam();
    PlayedDay d;
    d.game.boosts.owned[c.kind] = 1;
    // A slot filled here is seen by the set-up, while the touch after the window has opened comes
    // too late for it. Both ways end with the boost in slot 0, so only the moment of placing
    // differs between the cases.
    if (c.carriedOver) d.game.boosts.slots[0] = c.boost;
    d.toStartWindow();
    if (!c.carriedOver) d.h.touch(boostButton(c.kind));
    ASSERT_EQ(d.game.boosts.slots[0], c.boost);
    EXPECT_EQ(d.h.text("timeBox"), c.clock);
    // The pizza boost raises this cost from 1.25 to 2.00 when carried over and leaves it at 1.25
    // when placed in the window.
    EXPECT_DOUBLE_EQ(d.game.basePizzaCost, c.basePizzaCost);
    d.startPlay();
    d.h.advance(1000);
    // One tick of play shows that the clock really runs from the time displayed, and that a time
    // boost placed in the window does not join in once play starts.
    EXPECT_EQ(d.h.text("timeBox"), c.afterOneTick);
}

INSTANTIATE_TEST_SUITE_P(TimeAndPizza, BoostReadAtSetUp,
                         ::testing::Values(ReadAtSetUp{"timeBoost", 1, true, "1:00", 1.25, "0:59"},
                                           ReadAtSetUp{"timeBoost", 1, false, "0:45", 1.25, "0:44"},
                                           ReadAtSetUp{"pizzaBoost", 3, true, "0:45", 2.00, "0:44"},
                                           ReadAtSetUp{"pizzaBoost", 3, false, "0:45", 1.25,
                                                       "0:44"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaced text that PrintTo writes cannot serve here.
                             return info.param.boost +
                                    (info.param.carriedOver ? "CarriedOver" : "PlacedInTheWindow");
                         });

class CountdownSound : public ::testing::TestWithParam<int> {};

TEST_P(CountdownSound, PlaysOnlyWithSoundOn) {
    PlayedDay d;
    // The parameter is the game's own sound setting, where 1 is on and 2 is off.
    d.game.music = GetParam();
    d.toStartWindow();
    d.newSounds();
    d.startPlay();
    std::vector<std::string> effects;
    for (const std::string& sound : d.newSounds()) {
        // Music entries are left out so that the list holds sound effects alone. Searching
        // backwards from position 0 matches only at the start of the string.
        if (sound.rfind("music:", 0) != 0) effects.push_back(sound);
    }
    const std::vector<std::string> withSound{"btn", "raceCount", "raceCount", "raceCount",
                                             "raceGo"};
    // With the sound off the list must be empty altogether, so the click of the button that starts
    // play is silent as well.
    EXPECT_EQ(effects, GetParam() == 1 ? withSound : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, CountdownSound, ::testing::Values(1, 2));

}  // namespace
