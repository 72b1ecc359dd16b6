#include <gtest/gtest.h>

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

// A new game on its day menu that goes into the coin shop.
struct CoinShopVisit : PlayedDay {
    // Expects the day menu to be showing. The last call drops the sounds made on the way, so that
    // the next newSounds() returns only those of the touches that follow.
    void toCoinShop(int pageTurns = 0) {
        h.touch("btn03");  // COIN SHOP on the day menu
        for (int i = 0; i < pageTurns; ++i) h.touch("nextBtn");
        newSounds();
    }
    // Positions count from 0 while the buttons' names count from 1. With a part the path goes on
    // to a child of the button, such as its nameBox.
    static std::string item(int position, const std::string& part = "") {
        return "contents/" + screens::numberedName("btn", position + 1) +
               (part.empty() ? "" : "/" + part);
    }
};

TEST(CoinShop, OpensOnTheFirstRecipesWithTheWelcomeAndThePlayersNumbers) {
    CoinShopVisit v;
    v.game.gameCoins = 12345;
    v.game.gameCash = 100.5;
    // The second index runs over the coin recipes of all pages, so 1 is the second item of the
    // first page, checked as owned below.
    v.game.recipesOwned[1][1] = true;
    v.toCoinShop();
    ASSERT_EQ(v.h.screen(), "coinShop");
    EXPECT_EQ(v.h.text("feedbackBox"), kWelcome);
    EXPECT_EQ(v.h.text("dayBox"), "DAY: 1");
    EXPECT_EQ(v.h.text("levelBox"), "LEVEL: 1");
    EXPECT_EQ(v.h.text("cashBox"), "$100.50");
    EXPECT_EQ(v.h.text("coinBox"), "x12,345");
    EXPECT_FALSE(v.h.item("prevBtn").visible());
    EXPECT_TRUE(v.h.item("nextBtn").visible());
    EXPECT_EQ(v.h.item("contents").stateName(), "recipes");
    EXPECT_EQ(v.h.text(v.item(0, "nameBox")), "THE BIG CHEESE");
    EXPECT_EQ(v.h.text(v.item(0, "priceBox")), "x50");
    EXPECT_EQ(v.h.text(v.item(0, "valueBox")), "COSTS: $8.00");
    EXPECT_EQ(v.h.text(v.item(0, "ingredientsBox")), "REQUIRES: CHEESE, TOMATO");
    EXPECT_EQ(v.h.item(v.item(0, "btn")).stateName(), "forSale");
    EXPECT_FALSE(v.h.item(v.item(0, "padlock")).visible());
    EXPECT_EQ(v.h.item(v.item(1, "btn")).stateName(), "owned");  // bought before
    EXPECT_EQ(v.h.text(v.item(3, "nameBox")), "FIRE HOUSE");
    EXPECT_EQ(v.h.text(v.item(3, "ingredientsBox")), "REQUIRES: CHEESE, TOMATO, JALAPENO");

    v.h.touch("backBtn");
    EXPECT_EQ(v.h.screen(), "gameMenu");
}

// A page of the coin shop as it shows: its art, and the name (recipes) or price
// (exchange) of each of its four items, "" for an item not shown.
struct Page {
    int number;
    std::string art;
    std::vector<std::string> items;
};

const std::vector<Page> kPages{
    {1, "recipes", {"THE BIG CHEESE", "PEP IN YOUR STEP", "LITTLE KICKER", "FIRE HOUSE"}},
    {2, "recipes", {"SOMETHIN' SPECIAL", "MORE BACON", "CRUST RUSH I", "CRUST RUSH II"}},
    {3, "recipes", {"CRUST RUSH III", "", "", ""}},
    {4, "exchange", {"x5", "x10", "x25", "x50"}},
    {5, "exchange", {"x100", "x250", "x500", "x1,000"}},
};

// An ASSERT that fails here leaves only this function, not the test that called it. The way text
// goes into the messages, to tell a page reached going forth from the same page reached going
// back.
void expectPage(CoinShopVisit& v, const Page& page, const std::string& way) {
    const std::string where = " on page " + std::to_string(page.number) + way;
    ASSERT_EQ(v.h.item("contents").stateName(), page.art) << where;
    EXPECT_EQ(v.h.item("prevBtn").visible(), page.number > 1) << where;
    EXPECT_EQ(v.h.item("nextBtn").visible(), page.number < 5) << where;
    for (int i = 0; i < 4; ++i) {
        const std::string& expected = page.items[i];
        ASSERT_EQ(v.h.item(v.item(i)).visible(), !expected.empty()) << i << where;
        // The ninth recipe stands alone on its page. The other three items must be hidden, and
        // their texts are not looked at.
        if (expected.empty()) continue;
        EXPECT_EQ(v.h.text(v.item(i, page.art == "recipes" ? "nameBox" : "priceBox")), expected)
            << i << where;
    }
}

TEST(CoinShop, PagesTurnForthAndBackAcrossTheRecipesAndTheExchange) {
    CoinShopVisit v;
    v.toCoinShop();
    expectPage(v, kPages[0], "");
    for (std::size_t p = 1; p < kPages.size(); ++p) {
        v.h.touch("nextBtn");
        EXPECT_EQ(v.newSounds(), std::vector<std::string>{"btn"});
        expectPage(v, kPages[p], " going forth");
    }
    EXPECT_EQ(v.h.text(v.item(0, "exchangeBox")), "EXCHANGE FOR $5,000");
    EXPECT_EQ(v.h.text(v.item(3, "exchangeBox")), "EXCHANGE FOR $100,000");
    EXPECT_EQ(v.h.item(v.item(3, "picture")).state(), 8);
    // The index is unsigned, so it is tested before it is lowered: the body sees 3, 2, 1 and 0,
    // and the loop ends without using a wrapped value. Page 5 is left out because the shop already
    // shows it.
    for (std::size_t p = kPages.size() - 1; p-- > 0;) {
        v.h.touch("prevBtn");
        expectPage(v, kPages[p], " going back");
    }
}

// After the turns, the items that take touches are those of the page shown: on the
// third page a touch buys the ninth recipe, not an exchange, and the reverse.
TEST(CoinShop, TouchesActOnThePageShownAfterTheTurns) {
    CoinShopVisit v;
    v.game.gameCoins = 500;
    v.toCoinShop(3);  // page 4: the first exchange offers
    v.h.touch("prevBtn");
    v.h.touch(v.item(0));  // CRUST RUSH III, 500 coins
    EXPECT_EQ(v.h.text("feedbackBox"), kThanks);
    // Index 8 is the first item of the third page: two pages of four come before it.
    EXPECT_TRUE(v.game.recipesOwned[1][8]);
    EXPECT_EQ(v.game.gameCoins, 0);
    EXPECT_DOUBLE_EQ(v.game.gameCash, 100);
    EXPECT_EQ(v.h.item(v.item(0, "btn")).stateName(), "owned");

    v.game.gameCoins = 10;
    v.h.touch("nextBtn");
    v.h.touch("nextBtn");
    // From page 3, two turns forward and one back end on page 4, reached from the other side than
    // by going straight there.
    v.h.touch("prevBtn");  // page 4 again
    v.h.touch(v.item(1));  // 10 coins for $225
    EXPECT_EQ(v.h.text("feedbackBox"), kThanks);
    EXPECT_EQ(v.game.gameCoins, 0);
    EXPECT_DOUBLE_EQ(v.game.gameCash, 325);
    // Only the ninth recipe is owned: the touch at position 1 was an exchange and did not also buy
    // a recipe of that position.
    EXPECT_EQ(v.game.recipesOwned[1],
              (std::array<bool, 21>{false, false, false, false, false, false, false, false, true}));
}

// A touch on an item: the coins before, the message, and what it leaves.
struct CoinCase {
    std::string name;
    // Turns 0 to 2 lead to recipe pages, 3 and 4 to the exchanges.
    int pageTurns;
    int item;
    int coinsBefore;
    bool ownedBefore;  // the item's recipe, for a recipe page
    std::string feedback;
    int coinsAfter;
    double cashAfter;
    // Stands last with the value the other cases start from, so that only a case about the cash
    // limit has to give it.
    double cashBefore = 100;
};

class CoinPurchase : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinPurchase, ShowsItsMessagePlaysItsSoundUpdatesBothTextsAndSaves) {
    const CoinCase& c = GetParam();
    CoinShopVisit v;
    v.game.gameCoins = c.coinsBefore;
    v.game.gameCash = c.cashBefore;
    const bool recipePage = c.pageTurns < 3;
    // The recipe's index over all pages: one turn and item 1 give 1 + 4 = 5, the second recipe of
    // the second page. It is used only for recipe pages.
    const int row = c.item + 4 * c.pageTurns;
    if (recipePage) v.game.recipesOwned[1][row] = c.ownedBefore;
    v.toCoinShop(c.pageTurns);
    v.h.touch(v.item(c.item));

    // The expected message decides the rest: thanks goes with the register sound and a recipe now
    // owned, any other message with the thump and a recipe left as it was.
    const bool bought = c.feedback == kThanks;
    EXPECT_EQ(v.h.text("feedbackBox"), c.feedback);
    EXPECT_EQ(v.newSounds(), std::vector<std::string>{bought ? "register" : "thump"});
    EXPECT_EQ(v.game.gameCoins, c.coinsAfter);
    EXPECT_DOUBLE_EQ(v.game.gameCash, c.cashAfter);
    EXPECT_EQ(v.h.text("coinBox"), "x" + v.game.global->formatted(c.coinsAfter, false, false));
    EXPECT_EQ(v.h.text("cashBox"), v.game.global->formatted(c.cashAfter, true, true));
    if (recipePage) {
        EXPECT_EQ(v.game.recipesOwned[1][row], c.ownedBefore || bought);
        EXPECT_EQ(v.h.item(v.item(c.item, "btn")).stateName(),
                  c.ownedBefore || bought ? "owned" : "forSale");
    }
    // Holds for refusals too: after the touch, the saved fields agree with the game as it stands.
    EXPECT_EQ(storedFields(v.h.saveFolder()), savedFields(v.game));
}

INSTANTIATE_TEST_SUITE_P(
    RecipesAndExchanges, CoinPurchase,
    ::testing::Values(CoinCase{"RecipeWithExactlyItsPrice", 0, 0, 50, false, kThanks, 0, 100},
                      CoinCase{"RecipeWithMoreThanItsPrice", 1, 1, 1000, false, kThanks, 750, 100},
                      CoinCase{"RecipeWithTooFewCoins", 0, 2, 99, false, kNoCoins, 99, 100},
                      CoinCase{"OwnedRecipe", 0, 0, 1000, true, kOwned, 1000, 100},
                      CoinCase{"OwnedRecipeWithTooFewCoins", 2, 0, 0, true, kOwned, 0, 100},
                      CoinCase{"ExchangeWithExactlyItsCoins", 3, 0, 5, false, kThanks, 0, 200},
                      CoinCase{"ExchangeWithOneCoinTooFew", 3, 0, 4, false, kNoCoins, 4, 100},
                      CoinCase{"BiggestExchange", 4, 3, 1234, false, kThanks, 234, 100100},
                      CoinCase{"ExchangeBeyondTheMostCash", 3, 0, 5, false, kMaxed, 5, 1e9 - 50,
                               1e9 - 50}),
    testing_support::CaseName());

// Unlike a recipe, an exchange is not used up by being bought. 23 coins pay for four at 5 each,
// and the 3 left over are refused without changing either text.
TEST(CoinShop, AnExchangeCanBeTakenAgainWhileTheCoinsLast) {
    CoinShopVisit v;
    v.game.gameCoins = 23;
    v.toCoinShop(3);
    const std::vector<std::pair<std::string, std::string>> texts{
        {"x18", "$200.00"}, {"x13", "$300.00"}, {"x8", "$400.00"}, {"x3", "$500.00"}};
    for (const auto& [coins, cash] : texts) {
        v.h.touch(v.item(0));  // 5 coins for $100
        EXPECT_EQ(v.h.text("coinBox"), coins);
        EXPECT_EQ(v.h.text("cashBox"), cash);
        EXPECT_EQ(v.h.text("feedbackBox"), kThanks);
    }
    v.h.touch(v.item(0));
    EXPECT_EQ(v.h.text("feedbackBox"), kNoCoins);
    EXPECT_EQ(v.h.text("coinBox"), "x3");
    EXPECT_EQ(v.h.text("cashBox"), "$500.00");
    v.h.touch("nextBtn");  // a page turn clears the message
    EXPECT_EQ(v.h.text("feedbackBox"), "");
}

// A coin recipe bought is in the next day's recipes, and a customer orders it.
TEST(CoinShop, ABoughtRecipeIsOrderedByCustomersFromTheNextDay) {
    CoinShopVisit v;
    v.game.gameCoins = 50;
    v.toCoinShop();
    v.h.touch(v.item(0));  // THE BIG CHEESE
    ASSERT_TRUE(v.game.recipesOwned[1][0]);
    v.h.touch("backBtn");

    // At level 1: the three basic recipes and the five cash recipes without extra
    // ingredients, then the coin recipe.
    constexpr int kBigCheese = 8;
    // The scripted draws are used up in order, so the customer's two must follow those that
    // starting the day takes, and the script must be in place before the day starts.
    std::vector<int> draws = PlayedDay::startDraws({5, 10, 15, 20});
    draws.insert(draws.end(), {kBigCheese, 0});  // the first customer's recipe and row
    v.script({.ints = draws});
    v.toStartWindow();
    // Three basic, five cash and one coin recipe make 9. Stopping here if the count is wrong keeps
    // the next line from reading past the end.
    ASSERT_EQ(v.game.recipes.names.size(), 9u);
    EXPECT_EQ(v.game.recipes.names[kBigCheese], "The Big Cheese");
    v.startPlay();
    v.h.advance(2500);  // the first customer: 5 half-seconds
    ASSERT_TRUE(v.cardShown(0));
    EXPECT_EQ(v.h.text(PlayedDay::card(0) + "/orderBox"), "The Big Cheese");
    EXPECT_EQ(v.h.text(PlayedDay::holderCount(0, 1)), "2");
    EXPECT_EQ(v.h.text(PlayedDay::holderCount(0, 2)), "2");
}

}  // namespace
