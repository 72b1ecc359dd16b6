/*
 * Checks the shop by touching a running game as a player would and reading back its texts, states,
 * sounds, holding and save. One table-driven test sets up a holding, makes a single touch on an
 * item and compares the outcome; the other tests walk through the sections, their pages, the
 * feedback line and the way back to the day menu. ShopVisit carries the game and its touch helper
 * for both kinds, and each test builds its own, so no state passes between tests. Touches depend
 * on the screen they land on, so their order matters: the same button name means different things
 * on the day menu, in the shop and on a page.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/progress/ShopMessages.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/CaseNames.h"
#include "tests/support/SavedGameFiles.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using namespace testing_support;
using namespace testing_support::shop_messages;

// The shop screen's section buttons.
const std::string kIngredients = "btn01", kRecipes = "btn02", kBoosts = "btn03", kTreats = "btn04",
                  kDrinks = "btn05";

// What the shop sells from and to: the player's cash and stock.
struct Holding {
    // Cases that leave a field out get these defaults, so a case names only what matters to it; a
    // purchase that wrongly changed an unnamed field still fails the comparison.
    double cash = 100;
    int treats = 0;
    // One count per boost, in page order with three to a page: item n after p page turns is index
    // 3p + n - 1. So btn01 on the second page is 3 + 1 - 1 = 3.
    std::array<int, 6> boosts{};
    // Index 0 is the first drink upgrade. Each later one is locked until the one before it is
    // true.
    std::array<bool, 4> upgrades{};
    // Compares every field, cash included, with exact double equality. The table keeps to amounts
    // whose subtraction is exact, such as 100 - 15 = 85; the refusals with cents leave the cash
    // untouched.
    bool operator==(const Holding&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Holding; without it a failed comparison would print raw bytes. Cash uses the stream's default
// six digits: 4999.99 prints in full, 1000000 as 1e+06.
void PrintTo(const Holding& h, std::ostream* os) {
    *os << "$" << h.cash << ", " << h.treats << " treats, boosts";
    for (int n : h.boosts) *os << " " << n;
    *os << ", upgrades";
    for (bool b : h.upgrades) *os << " " << b;
}

// Reads the live game into a value that can be compared. The braces fill Holding by position, so
// the order here must follow the order of its fields.
Holding holdingOf(const core::GameMain& game) {
    return {game.gameCash, game.treats, game.boosts.owned, game.drinkUpgrades};
}

// The counterpart of holdingOf: overwrites these four values and leaves the rest of the game as it
// was. A field added to Holding needs a line in both functions, or the comparison would miss it.
void give(core::GameMain& game, const Holding& h) {
    game.gameCash = h.cash;
    game.treats = h.treats;
    game.boosts.owned = h.boosts;
    game.drinkUpgrades = h.upgrades;
}

// A new game on its day menu that goes into the shop.
struct ShopVisit : PlayedDay {
    // SHOP, a section, then next as often as asked.
    void toSection(const std::string& section, int pageTurns = 0) {
        // This works only from the day menu. Inside the shop the same name is the recipes button,
        // so a second call during one visit would go to the wrong place; tests that are already in
        // the shop touch the section button directly.
        h.touch("btn02");  // SHOP on the day menu
        h.touch(section);
        // Zero turns stay on the first page; three turns reach the fourth.
        for (int i = 0; i < pageTurns; ++i) h.touch("nextBtn");
        // The result is dropped on purpose: it takes away the sounds made on the way here, so that
        // the next call can be compared with the sounds of the test's own touches.
        newSounds();
    }
    // Makes a path inside the page, so btn02 becomes contents/btn02 and can't be mixed up with the
    // section button of that name.
    std::string item(const std::string& path) { return "contents/" + path; }
};

// A touch on an item: the holding before, the message, and the holding after with the
// texts and states that show it.
struct PurchaseCase {
    // Shown as the name of the test, so it must be unique within the table and hold only
    // characters GoogleTest accepts in a test name.
    std::string name;
    std::string section;
    int pageTurns;
    std::string item;
    Holding before;
    // Also decides which sound the test expects, so a purchase has to use kThanks itself.
    std::string feedback;
    Holding after;  // the same as before for a refusal
    // Paths in this and the next two lists are relative to the page, such as btn02/ownedBox or
    // stockBox. A list left empty checks nothing.
    std::vector<std::pair<std::string, std::string>> texts{};
    // The state is separate from the padlock: a locked drink upgrade is still forSale, with its
    // padlock showing.
    std::vector<std::pair<std::string, std::string>> states{};
    std::vector<std::pair<std::string, bool>> shown{};
};

// Holds nothing of its own; the ShopVisit is made in the test body, so each case starts from a new
// game.
class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, ShowsItsMessagePlaysItsSoundChangesTheHoldingAndSaves) {
    const PurchaseCase& c = GetParam();
    ShopVisit v;
    // The holding goes in before the shop opens, so the section is entered with the case's cash
    // and stock already in place.
    give(v.game, c.before);
    v.toSection(c.section, c.pageTurns);
    v.h.touch(v.item(c.item));

    // Taken from the expected message and not from the game, so a wrong result can't also change
    // the sound that is expected.
    const bool bought = c.feedback == kThanks;
    EXPECT_EQ(v.h.text("feedbackBox"), c.feedback);
    // The whole list is compared, so an extra sound fails the case as well as a wrong one.
    EXPECT_EQ(v.newSounds(), std::vector<std::string>{bought ? "register" : "thump"});
    EXPECT_EQ(holdingOf(v.game), c.after);
    // The expected text comes from the game's own formatter, so this proves that the box shows the
    // new amount, not that the format is right. The tests below spell the format out, as in
    // $4,321.50.
    EXPECT_EQ(v.h.text("cashBox"), v.game.global->formatted(c.after.cash, true, true));
    for (const auto& [path, text] : c.texts) EXPECT_EQ(v.h.text(v.item(path)), text) << path;
    for (const auto& [path, state] : c.states) {
        EXPECT_EQ(v.h.item(v.item(path)).stateName(), state) << path;
    }
    for (const auto& [path, visible] : c.shown) {
        EXPECT_EQ(v.h.item(v.item(path)).visible(), visible) << path;
    }
    // Saved at once, whether or not anything was bought.
    EXPECT_EQ(storedFields(v.h.saveFolder()), savedFields(v.game));
}

// The cases sit on the edges of each rule. Cash equal to the price buys, and one cent less is
// refused: 375 against 374.99. The cap is 99: five treats on top of 97 would make 102 and are cut
// to 99, yet the full 200 is paid. At 99 the maxed message comes before the cash message, which
// the case with 1 in cash and 99 boosts pins down. Ingredients and recipes are owned from the
// start, so plenty of cash still changes nothing.
INSTANTIATE_TEST_SUITE_P(
    EverySection, Purchase,
    ::testing::Values(PurchaseCase{"BoostWithEnoughCash",
                                   kBoosts,
                                   0,
                                   "btn02",
                                   {.cash = 100},
                                   kThanks,
                                   {.cash = 85, .boosts = {0, 1, 0, 0, 0, 0}},
                                   {{"btn02/ownedBox", "OWNED: 1"}}},
                      PurchaseCase{"BoostWithExactlyItsPrice",
                                   kBoosts,
                                   0,
                                   "btn03",
                                   {.cash = 10},
                                   kThanks,
                                   {.cash = 0, .boosts = {0, 0, 1, 0, 0, 0}},
                                   {{"btn03/ownedBox", "OWNED: 1"}}},
                      PurchaseCase{"BoostOnPageTwoUpTo99",
                                   kBoosts,
                                   1,
                                   "btn01",
                                   {.cash = 100, .boosts = {0, 0, 0, 98, 0, 0}},
                                   kThanks,
                                   {.cash = 90, .boosts = {0, 0, 0, 99, 0, 0}},
                                   {{"btn01/ownedBox", "OWNED: 99"}}},
                      PurchaseCase{"BoostWithTooLittleCash",
                                   kBoosts,
                                   0,
                                   "btn01",
                                   {.cash = 4.99},
                                   kNoCash,
                                   {.cash = 4.99},
                                   {{"btn01/ownedBox", "OWNED: 0"}}},
                      PurchaseCase{"BoostAt99",
                                   kBoosts,
                                   1,
                                   "btn03",
                                   {.cash = 1000, .boosts = {0, 0, 0, 0, 0, 99}},
                                   kMaxed,
                                   {.cash = 1000, .boosts = {0, 0, 0, 0, 0, 99}}},
                      PurchaseCase{"BoostAt99WithTooLittleCash",
                                   kBoosts,
                                   0,
                                   "btn01",
                                   {.cash = 1, .boosts = {99, 0, 0, 0, 0, 0}},
                                   kMaxed,
                                   {.cash = 1, .boosts = {99, 0, 0, 0, 0, 0}}},
                      PurchaseCase{"TreatWithEnoughCash",
                                   kTreats,
                                   0,
                                   "btn01",
                                   {.cash = 100},
                                   kThanks,
                                   {.cash = 50, .treats = 1},
                                   {{"stockBox", "x1"}}},
                      PurchaseCase{"PackOfFiveCutTo99AtTheFullPrice",
                                   kTreats,
                                   0,
                                   "btn02",
                                   {.cash = 200, .treats = 97},
                                   kThanks,
                                   {.cash = 0, .treats = 99},
                                   {{"stockBox", "x99"}}},
                      PurchaseCase{"OneTreatUpTo99",
                                   kTreats,
                                   0,
                                   "btn01",
                                   {.cash = 100, .treats = 98},
                                   kThanks,
                                   {.cash = 50, .treats = 99},
                                   {{"stockBox", "x99"}}},
                      PurchaseCase{"TreatsAt99",
                                   kTreats,
                                   0,
                                   "btn03",
                                   {.cash = 1000, .treats = 99},
                                   kMaxed,
                                   {.cash = 1000, .treats = 99},
                                   {{"stockBox", "x99"}}},
                      PurchaseCase{"TreatsWithTooLittleCash",
                                   kTreats,
                                   0,
                                   "btn03",
                                   {.cash = 374.99, .treats = 3},
                                   kNoCash,
                                   {.cash = 374.99, .treats = 3},
                                   {{"stockBox", "x3"}}},
                      PurchaseCase{"FirstDrinkUpgradeWithExactlyItsPrice",
                                   kDrinks,
                                   0,
                                   "btn01",
                                   {.cash = 5000},
                                   kThanks,
                                   {.cash = 0, .upgrades = {true, false, false, false}},
                                   {},
                                   {{"btn01/btn", "owned"}, {"btn02/btn", "forSale"}},
                                   // The second opens at once; the third stays locked.
                                   {{"btn02/padlock", false}, {"btn03/padlock", true}}},
                      PurchaseCase{"SecondDrinkUpgradeBeforeTheFirst",
                                   kDrinks,
                                   0,
                                   "btn02",
                                   {.cash = 100000},
                                   kLocked,
                                   {.cash = 100000},
                                   {},
                                   {{"btn02/btn", "forSale"}},
                                   {{"btn02/padlock", true}}},
                      PurchaseCase{"OwnedDrinkUpgrade",
                                   kDrinks,
                                   0,
                                   "btn01",
                                   {.cash = 100000, .upgrades = {true, false, false, false}},
                                   kOwned,
                                   {.cash = 100000, .upgrades = {true, false, false, false}},
                                   {},
                                   {{"btn01/btn", "owned"}}},
                      PurchaseCase{"DrinkUpgradeWithTooLittleCash",
                                   kDrinks,
                                   0,
                                   "btn01",
                                   {.cash = 4999.99},
                                   kNoCash,
                                   {.cash = 4999.99},
                                   {},
                                   {{"btn01/btn", "forSale"}},
                                   {{"btn01/padlock", false}}},
                      PurchaseCase{"ThirdDrinkUpgradeAfterTheSecond",
                                   kDrinks,
                                   0,
                                   "btn03",
                                   {.cash = 60000, .upgrades = {true, true, false, false}},
                                   kThanks,
                                   {.cash = 10000, .upgrades = {true, true, true, false}},
                                   {},
                                   {{"btn03/btn", "owned"}},
                                   {{"btn04/padlock", false}}},
                      PurchaseCase{"Ingredient",
                                   kIngredients,
                                   0,
                                   "btn02",
                                   {.cash = 1000000},
                                   kOwned,
                                   {.cash = 1000000}},
                      PurchaseCase{"RecipeOnTheLastPage",
                                   kRecipes,
                                   3,
                                   "btn01",
                                   {.cash = 1000000},
                                   kOwned,
                                   {.cash = 1000000}}),
    testing_support::CaseName());

TEST(Shop, ShowsTheDayLevelAndCashAndLeadsToItsSectionsAndBack) {
    ShopVisit v;
    // The values are picked to show the formats: a thousands separator in the day and the cash,
    // and a second decimal added to 4321.5.
    v.game.currentDay = 1234;
    v.game.currentLevel = 12;
    v.game.gameCash = 4321.5;
    v.h.touch("btn02");  // SHOP
    // Fatal, because the lookups that follow only make sense on this screen.
    ASSERT_EQ(v.h.screen(), "shop");
    EXPECT_EQ(v.h.text("dayBox"), "DAY: 1,234");
    EXPECT_EQ(v.h.text("levelBox"), "LEVEL: 12");
    EXPECT_EQ(v.h.text("cashBox"), "$4,321.50");
    const std::vector<std::string> captions{"INGREDIENTS", "RECIPES", "BOOSTS", "TREATS", "DRINKS"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The buttons are numbered from 1 and the captions from 0: index 0 gives btn01, index 4
        // gives btn05.
        const std::string button = screens::numberedName("btn", static_cast<int>(i) + 1);
        EXPECT_EQ(v.h.text(button + "/caption"), captions[i]);
        EXPECT_TRUE(v.h.item(button).visible());
    }

    const std::vector<std::string> pages{"ingredients", "recipes", "boosts", "treats", "drinks"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Drops the sounds left from opening the shop or from the previous round's back button, so
        // that only the section button's sound is compared.
        v.newSounds();
        v.h.touch(screens::numberedName("btn", static_cast<int>(i) + 1));
        ASSERT_EQ(v.h.screen(), "shopContent") << pages[i];
        EXPECT_EQ(v.newSounds(), std::vector<std::string>{"btn"});
        // The sections share one screen, and the state of its contents tells which of them is
        // open.
        EXPECT_EQ(v.h.item("contents").stateName(), pages[i]);
        EXPECT_EQ(v.h.text("feedbackBox"), kWelcome);
        EXPECT_EQ(v.h.text("dayBox"), "DAY: 1,234");
        EXPECT_EQ(v.h.text("levelBox"), "LEVEL: 12");
        EXPECT_EQ(v.h.text("cashBox"), "$4,321.50");
        // Has to return to the shop in every round, since the next section button is touched from
        // there.
        v.h.touch("backBtn");
        EXPECT_EQ(v.h.screen(), "shop");
    }
    v.h.touch("backBtn");
    EXPECT_EQ(v.h.screen(), "gameMenu");
}

// An item of a page as it shows, and whether it is there at all.
struct ShownItem {
    // Relative to the page, such as btn01; the paths in texts are relative to this item in turn.
    std::string item;
    bool visible;
    // Left empty for a hidden item, where only the visibility is checked.
    std::vector<std::pair<std::string, std::string>> texts{};
};

// The last argument is appended straight to the item's name in a failure message, so it starts
// with a space: btn01 on page 1.
void expectItems(ShopVisit& v, const std::vector<ShownItem>& items, const std::string& where) {
    for (const ShownItem& shown : items) {
        // A failure here leaves this helper and skips the remaining items, but the calling test
        // goes on. The macro returns without a value, so the function has to stay void.
        ASSERT_EQ(v.h.item(v.item(shown.item)).visible(), shown.visible) << shown.item << where;
        for (const auto& [path, text] : shown.texts) {
            EXPECT_EQ(v.h.text(v.item(shown.item + "/" + path)), text) << shown.item << where;
        }
    }
}

TEST(Shop, RecipesShowFourAPageOverFourPagesAllOwned) {
    ShopVisit v;
    v.toSection(kRecipes);
    EXPECT_FALSE(v.h.item("prevBtn").visible());
    EXPECT_TRUE(v.h.item("nextBtn").visible());
    expectItems(v,
                {{"btn01",
                  true,
                  {{"nameBox", "ULTIMATE CHEESE"},
                   {"priceBox", "$2,500"},
                   {"valueBox", "COSTS: $8.00"},
                   {"ingredientsBox", "REQUIRES: CHEESE, TOMATO"}}},
                 {"btn04", true, {{"nameBox", "INFERNO"}, {"valueBox", "COSTS: $7.00"}}}},
                " on page 1");
    EXPECT_EQ(v.h.item(v.item("btn01/btn")).stateName(), "owned");
    // Picture states count from 1 across all pages, not from 1 on each page.
    EXPECT_EQ(v.h.item(v.item("btn01/picture")).state(), 1);

    v.h.touch("nextBtn");
    EXPECT_TRUE(v.h.item("prevBtn").visible());
    expectItems(v,
                {{"btn02",
                  true,
                  {{"nameBox", "MUSHROOM DELIGHT"},
                   {"priceBox", "$10,000"},
                   {"valueBox", "COSTS: $8.25"},
                   {"ingredientsBox", "REQUIRES: CHEESE, TOMATO, PEPPERONI, MUSHROOM"}}}},
                " on page 2");
    // The second item of the second page: four recipes on page 1 plus 2 gives 6.
    EXPECT_EQ(v.h.item(v.item("btn02/picture")).state(), 6);

    v.h.touch("nextBtn");
    v.h.touch("nextBtn");
    // The last page has no way forward, just as the first has no way back.
    EXPECT_FALSE(v.h.item("nextBtn").visible());
    expectItems(v,
                {{"btn01",
                  true,
                  {{"nameBox", "THE ULTIMATE"},
                   {"priceBox", "$250,000"},
                   {"valueBox", "COSTS: $16.00"},
                   {"ingredientsBox",
                    "REQUIRES: CHEESE, TOMATO, PEPPERONI, JALAPENO, MUSHROOM, OLIVE, BACON"}}},
                 {"btn02", false},
                 {"btn03", false},
                 {"btn04", false}},
                " on page 4");

    // Back to the first page: every item shows again.
    for (int i = 0; i < 3; ++i) v.h.touch("prevBtn");
    // Three turns back undo the three turns forward made above.
    EXPECT_FALSE(v.h.item("prevBtn").visible());
    expectItems(v, {{"btn02", true, {{"nameBox", "THE RED BARON"}}}, {"btn04", true}},
                " back on page 1");
}

TEST(Shop, BoostsShowTheirNamesDescriptionsPricesAndStockOverTwoPages) {
    ShopVisit v;
    // Different counts in slots 0 and 3 tell the pages apart: slot 0 is the first item of page 1,
    // slot 3 the first of page 2, which must show OWNED: 7.
    v.game.boosts.owned = {2, 0, 0, 7, 0, 0};
    v.toSection(kBoosts);
    expectItems(
        v,
        {{"btn01",
          true,
          {{"nameBox", "TIP BOOST"},
           {"descriptionBox",
            "INCREASES CUSTOMER SATISFACTION AND EMPLOYEE EFFICIENCY. INCREASES THE FREQUENCY "
            "AND VALUE OF TIPS."},
           {"priceBox", "$5"},
           {"ownedBox", "OWNED: 2"}}},
         {"btn02", true, {{"nameBox", "TIME BOOST"}, {"priceBox", "$15"}}}},
        " on page 1");
    EXPECT_EQ(v.h.item(v.item("btn02/picture")).state(), 2);
    EXPECT_FALSE(v.h.item(v.item("btn01/padlock")).visible());

    v.h.touch("nextBtn");
    EXPECT_FALSE(v.h.item("nextBtn").visible());
    EXPECT_TRUE(v.h.item("prevBtn").visible());
    expectItems(v,
                {{"btn01", true, {{"nameBox", "PIZZA BOOST"}, {"ownedBox", "OWNED: 7"}}},
                 {"btn03", true, {{"nameBox", "CUSTOMER BOOST"}, {"priceBox", "$5"}}}},
                " on page 2");
    // Three boosts on page 1 plus 1 gives 4, which ties the picture to the boost and not to the
    // button.
    EXPECT_EQ(v.h.item(v.item("btn01/picture")).state(), 4);
}

TEST(Shop, SectionsWithoutPagesShowTheirPricesAndStates) {
    ShopVisit v;
    v.game.treats = 12;
    // Owning the first upgrade opens the second, so one visit shows an owned, an open and two
    // locked items.
    v.game.drinkUpgrades = {true, false, false, false};
    v.toSection(kIngredients);
    EXPECT_FALSE(v.h.item("prevBtn").visible());
    EXPECT_FALSE(v.h.item("nextBtn").visible());
    const std::array<std::string, 3> ingredientPrices{"$2,000", "$5,000", "$10,000"};
    for (int i = 0; i < 3; ++i) {
        const std::string item = v.item(screens::numberedName("btn", i + 1));
        EXPECT_EQ(v.h.text(item + "/priceBox"), ingredientPrices[i]);
        EXPECT_EQ(v.h.item(item + "/btn").stateName(), "owned");
    }
    v.h.touch("backBtn");

    // Already in the shop, so this touches the section button itself; toSection would begin with
    // btn02 and open the recipes.
    v.h.touch(kTreats);
    EXPECT_FALSE(v.h.item("nextBtn").visible());
    // The stock belongs to the page as a whole and not to one pack, so its box lies directly under
    // contents.
    EXPECT_EQ(v.h.text("contents/stockBox"), "x12");
    const std::array<std::string, 3> packPrices{"$50", "$200", "$375"};
    for (int i = 0; i < 3; ++i) {
        const std::string item = v.item(screens::numberedName("btn", i + 1));
        EXPECT_EQ(v.h.text(item + "/priceBox"), packPrices[i]);
        EXPECT_FALSE(v.h.item(item + "/padlock").visible());
    }
    v.h.touch("backBtn");

    v.h.touch(kDrinks);
    EXPECT_FALSE(v.h.item("nextBtn").visible());
    const std::array<std::string, 4> names{"DRINK UPGRADE I", "DRINK UPGRADE II",
                                           "DRINK UPGRADE III", "DRINK UPGRADE IV"};
    const std::array<std::string, 4> prices{"$5,000", "$25,000", "$50,000", "$100,000"};
    // The locked third and fourth upgrades also read forSale; only the padlock sets them apart
    // from the second.
    const std::array<std::string, 4> states{"owned", "forSale", "forSale", "forSale"};
    const std::array<bool, 4> locked{false, false, true, true};
    for (int k = 0; k < 4; ++k) {
        const std::string item = v.item(screens::numberedName("btn", k + 1));
        EXPECT_EQ(v.h.text(item + "/nameBox"), names[k]);
        EXPECT_EQ(v.h.text(item + "/priceBox"), prices[k]);
        // The value rises by a dollar with each upgrade, from $5 at k = 0 to $8 at k = 3, and is
        // shown without decimals, unlike the recipes' $8.00.
        EXPECT_EQ(v.h.text(item + "/valueBox"), "COSTS: $" + std::to_string(5 + k));
        EXPECT_EQ(v.h.text(item + "/descriptionBox"),
                  "DECREASES PREPARATION TIME BY 5 SECONDS\nAND INCREASES VALUE $1");
        EXPECT_EQ(v.h.item(item + "/btn").stateName(), states[k]) << item;
        EXPECT_EQ(v.h.item(item + "/padlock").visible(), locked[k]) << item;
    }
}

TEST(Shop, APageTurnClearsTheLastMessageButKeepsTheWelcome) {
    ShopVisit v;
    v.toSection(kBoosts);
    v.h.touch("nextBtn");
    // Nothing has been touched on the page yet, so the welcome has to survive the turn.
    EXPECT_EQ(v.h.text("feedbackBox"), kWelcome);
    EXPECT_EQ(v.newSounds(), std::vector<std::string>{"btn"});

    // The purchase is paid from the new game's own cash, as this test sets none.
    v.h.touch(v.item("btn02"));  // an ingredient boost
    EXPECT_EQ(v.h.text("feedbackBox"), kThanks);
    v.h.touch("prevBtn");
    // The line goes empty; the welcome does not come back on a page turn.
    EXPECT_EQ(v.h.text("feedbackBox"), "");

    // Left and opened again: page 1 and the welcome.
    v.h.touch("nextBtn");
    // Leaves from page 2 on purpose: if the section kept its page, the checks below would find the
    // wrong first item and a visible back arrow.
    v.h.touch("backBtn");
    v.h.touch(kBoosts);
    EXPECT_EQ(v.h.text("feedbackBox"), kWelcome);
    EXPECT_EQ(v.h.text(v.item("btn01/nameBox")), "TIP BOOST");
    EXPECT_FALSE(v.h.item("prevBtn").visible());
    EXPECT_TRUE(v.h.item("nextBtn").visible());
}

// What a player buys in the shop is there on the next day.
TEST(Shop, BoostsTreatsAndDrinkUpgradesBoughtReachTheNextDay) {
    ShopVisit v;
    // Enough for all three purchases: 5 + 200 + 5000 = 5205, which leaves the 795 checked on the
    // day menu.
    v.game.gameCash = 6000;
    v.toSection(kBoosts);
    v.h.touch(v.item("btn01"));  // a tip boost
    v.h.touch("backBtn");
    v.h.touch(kTreats);
    v.h.touch(v.item("btn02"));  // five treats
    v.h.touch("backBtn");
    v.h.touch(kDrinks);
    v.h.touch(v.item("btn01"));  // drink upgrade I
    v.h.touch("backBtn");
    // The first touch leaves the section for the shop, this one leaves the shop for the day menu.
    v.h.touch("backBtn");
    ASSERT_EQ(v.h.screen(), "gameMenu");
    EXPECT_EQ(v.h.text("cashBox"), "$795.00");

    v.toStartWindow();
    // The first count box stands for boost slot 0, the tip boost bought above.
    EXPECT_EQ(v.h.text("popUpWindow/boostsWindow/countBox01"), "1");
    EXPECT_EQ(v.h.text("treatStand/textBox"), "x5");
    // Read from the game itself, unlike the boost and the treats, which are checked through what
    // the screen shows.
    EXPECT_TRUE(v.game.drinkUpgrades[0]);
}

}  // namespace
