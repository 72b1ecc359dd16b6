// The four power items: their choices as plain rules, and what each does on a day of
// play when the player taps it or a bomb's blast catches it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/Placeholders.h"
#include "round/PowerItemRules.h"
#include "tests/round/PlayedDay.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using board::Cell;
using namespace testing_support;
using namespace testing_support::boards;

// ---------------------------------------------------------------- the rules

board::KindGrid checkerWith(const std::vector<std::pair<Cell, int>>& fixtures) {
    board::KindGrid kinds = checker();
    for (auto [cell, kind] : fixtures)
        kinds[cell.column][cell.row] = static_cast<std::int8_t>(kind);
    return kinds;
}

std::vector<Cell> marked(const board::MarkGrid& marks) {
    std::vector<Cell> cells;
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            if (marks[column][row] != 0) cells.push_back({column, row});
        }
    }
    return cells;
}

std::vector<Cell> sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) {
        return std::pair{a.column, a.row} < std::pair{b.column, b.row};
    });
    return cells;
}

struct BlastCase {
    std::string name;
    std::vector<std::pair<Cell, int>> fixtures;
    Cell bomb;
    std::vector<Cell> cells, setOff;
};

class BombBlast : public ::testing::TestWithParam<BlastCase> {};

TEST_P(BombBlast, TakesEachCellOnceInRingOrderAndQueuesThePowerItemsCaught) {
    const BlastCase& c = GetParam();
    board::KindGrid kinds = checkerWith(c.fixtures);
    kinds[c.bomb.column][c.bomb.row] = Bomb;
    board::MarkGrid marks{};
    const day::Blast blast = day::bombBlast(kinds, c.bomb, marks);
    EXPECT_EQ(blast.cells, c.cells);
    EXPECT_EQ(blast.setOff, c.setOff);
    // The marks the board refills are exactly the cells it is asked to remove.
    EXPECT_EQ(marked(marks), sorted(blast.cells));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BombBlast,
    ::testing::Values(
        BlastCase{"ACornerTakesFourCells", {}, {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}},
        BlastCase{
            "AnEdgeTakesSix", {}, {5, 3}, {{5, 3}, {5, 4}, {4, 4}, {4, 3}, {4, 2}, {5, 2}}, {}},
        // A bomb beside the bomb, and a coin beside that one in the same row: the
        // second bomb's ring adds only the cells not taken yet, and the coin it
        // catches joins the queue after the clock the first ring caught.
        BlastCase{"ABombNextToABombNextToACoin",
                  {{{3, 2}, Bomb}, {{4, 2}, Coin}, {{1, 1}, Clock}},
                  {2, 2},
                  {{2, 2},
                   {3, 1},
                   {3, 2},
                   {3, 3},
                   {2, 3},
                   {1, 3},
                   {1, 2},
                   {1, 1},
                   {2, 1},
                   {4, 1},
                   {4, 2},
                   {4, 3}},
                  {{3, 2}, {1, 1}, {4, 2}}},
        // Three bombs in a row up the board's edge: the queue grows while it is worked.
        BlastCase{"AChainOfBombsUpTheEdge",
                  {{{0, 1}, Bomb}, {{0, 2}, Bomb}, {{0, 3}, Pizza}},
                  {0, 0},
                  {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 2}, {0, 2}, {1, 3}, {0, 3}},
                  {{0, 1}, {0, 2}, {0, 3}}}),
    testing_support::CaseName());

TEST(PowerPizzaChoice, TheLargestRemainingTotalTheOldestAmongEqualsNoneWhenNothingIsNeeded) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, int>> arrivals;  // slot, remaining total (all cheese)
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {"no order waits", {}, std::nullopt},
        {"every waiting order is ready", {{0, 0}, {2, 0}}, std::nullopt},
        {"equal totals: the older", {{2, 5}, {0, 5}}, 2},
        {"the largest, though newer", {{1, 3}, {3, 7}, {0, 7}}, 3},
        {"a ready order and a waiting one", {{0, 0}, {1, 1}}, 1},
    };
    for (const Case& c : cases) {
        day::Orders orders;
        for (auto [slot, total] : c.arrivals) {
            orders.active[slot] = true;
            orders.arrivals.push_back(slot);
            orders.needs[slot] = {total};
        }
        EXPECT_EQ(day::powerPizzaOrder(orders), c.chosen) << c.name;
    }
}

// ---------------------------------------------------------------- on a day of play

// A day at level 1 whose customers come as the test scripts them.
struct PowerDay : PlayedDay {
    // Play begins; the customers of `recipes` arrive at slots 0, 1, ... 2.5 s and 3 s
    // after play begins, the others after 14.5 s.
    explicit PowerDay(std::vector<int> recipes = {}) {
        std::array<int, 4> delays{29, 29, 29, 29};
        std::vector<int> orderDraws;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            delays[i] = 5 + static_cast<int>(i);
            orderDraws.insert(orderDraws.end(), {recipes[i], 0});
        }
        std::vector<int> draws = startDraws(delays);
        draws.insert(draws.end(), orderDraws.begin(), orderDraws.end());
        script({.ints = draws});
        toStartWindow();
        startPlay();
        if (!recipes.empty()) h.advance(2500 + 500 * static_cast<int>(recipes.size() - 1));
        for (std::size_t slot = 0; slot < recipes.size(); ++slot) EXPECT_TRUE(cardShown(slot));
        unscript();
        newSounds();
    }

    // The board shows these kinds, its touches attached for them.
    void layOut(const board::KindGrid& kinds) {
        board::Match_3& board = *game.match;
        board.removeItemListeners();
        for (int column = 0; column < board::kColumns; ++column) {
            for (int row = 0; row < board::kRows; ++row) {
                board.itemAt({column, row}).setState(kinds[column][row]);
            }
        }
        ASSERT_FALSE(board.checkMatches()) << "a test board holds no run";
    }

    // Scripts the draws of a tap: those of what it sets off, then the `refilled`
    // new items, plain ingredients cycling through the four kinds of level 1 so that
    // no three alike land in a line.
    void scriptTap(std::vector<int> ints, std::vector<double> uniforms, int refilled) {
        for (int i = 0; i < refilled; ++i) ints.insert(ints.end(), {5000, 50, 1 + i % 4});
        script({.ints = std::move(ints), .uniforms = std::move(uniforms)});
    }

    // Taps a cell of the board, counting what the board hands the day.
    void tap(Cell cell) {
        auto& counter = game.match->functions.itemCounter;
        counter = [this, inner = counter](const board::KindCounts& c) {
            counted.push_back(c);
            inner(c);
        };
        h.touch(board::placeholderName(cell));
    }

    std::vector<platform::DisplayItem*> bursts() {
        std::vector<platform::DisplayItem*> found;
        for (platform::DisplayItem* child : game.root().activeChildren()) {
            if (child->name() == "Explosion") found.push_back(child);
        }
        return found;
    }

    double cashOf(int kind, int count) const {
        return count * game.ingredients.matchCash[kind - 1];
    }

    std::vector<board::KindCounts> counted;
};

bool isBlip(const std::string& sound) {
    return sound.rfind("blip", 0) == 0;
}
bool isCoins(const std::string& sound) {
    return sound == "coins01" || sound == "coins02";
}

TEST(Coin, GivesAGameCoinShowsTheCountAndTheBoardRefills) {
    PowerDay d;
    board::KindGrid kinds = firstBoard();
    kinds[2][5] = Coin;
    d.layOut(kinds);
    const platform::ItemPtr coin = d.game.match->itemAt({2, 5}).shared();
    d.scriptTap({}, {}, 1);
    d.tap({2, 5});
    d.unscript();

    EXPECT_EQ(d.game.gameCoins, 6);
    EXPECT_EQ(d.h.text("coinBox"), "x6");
    const std::vector<std::string> sounds = d.newSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(isCoins(sounds[0])) << sounds[0];
    EXPECT_TRUE(isBlip(sounds[1])) << sounds[1];  // the removal is counted: nothing in it
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(d.counted, std::vector<board::KindCounts>{board::KindCounts{}});
    EXPECT_TRUE(d.driver.settle());
}

// A clock adds five seconds while the day's clock runs. No screen lets one be tapped
// while it stands still, but if a touch gets through, the clock just goes and the
// board takes touches again.
TEST(Clock, AddsFiveSecondsWhileTheDayRunsAndOtherwiseJustGoes) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "stopped");
        PowerDay d;
        d.h.advance(3000);
        ASSERT_EQ(d.h.text("timeBox"), "0:42");
        board::KindGrid kinds = firstBoard();
        kinds[4][2] = Clock;
        d.layOut(kinds);
        const platform::ItemPtr clock = d.game.match->itemAt({4, 2}).shared();
        if (!running) d.game.gameTimer->stop();
        d.scriptTap({}, {}, 1);
        d.tap({4, 2});
        d.unscript();

        EXPECT_EQ(d.game.gameTime, running ? 47 : 42);
        EXPECT_EQ(d.h.text("timeBox"), running ? "0:47" : "0:42");
        const std::vector<std::string> sounds = d.newSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "clock"), running ? 1 : 0);
        EXPECT_EQ(clock->parent(), nullptr);
        EXPECT_TRUE(d.driver.settle());
    }
}

TEST(PowerPizza, WithNoOrderWaitingPaysTenDollarsAndCountsAServeWithNoCostOrLabel) {
    PowerDay d;
    board::KindGrid kinds = firstBoard();
    kinds[0][0] = Pizza;
    d.layOut(kinds);
    d.scriptTap({}, {}, 1);
    d.tap({0, 0});
    d.unscript();

    EXPECT_DOUBLE_EQ(d.game.roundCash, 10);
    EXPECT_EQ(d.h.text("cashBox"), "$10.00");
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 1);
    EXPECT_EQ(d.game.roundData[day::kCosts], 0);
    EXPECT_EQ(d.game.roundData[day::kTips], 0);
    EXPECT_EQ(d.game.root().find("OrderValue"), nullptr);
    EXPECT_EQ(d.newSounds().at(0), "register");
}

TEST(PowerPizza, ServesTheOlderOfTwoOrdersThatNeedAsMuchAsIfItsCardWereTapped) {
    PowerDay d({kCheese, kCheese});  // each needs 3 cheese and 3 tomatoes
    board::KindGrid kinds = firstBoard();
    kinds[0][0] = Pizza;
    d.layOut(kinds);
    // A tip of $1.50 (the draw 4, then halfway from $1 to $2), the next customer's wait.
    d.scriptTap({4}, {0.5, 0.5}, 1);
    d.tap({0, 0});
    d.unscript();

    EXPECT_DOUBLE_EQ(d.game.roundCash, 5 + 1.5);
    EXPECT_DOUBLE_EQ(d.game.roundData[day::kTips], 1.5);
    EXPECT_DOUBLE_EQ(d.game.roundData[day::kCosts], 0.60 + 1.25);
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 1);
    EXPECT_FALSE(d.cardShown(0));
    EXPECT_TRUE(d.cardShown(1));
    EXPECT_TRUE(d.game.newOrderTimers.timers[0]->running());
    platform::DisplayItem* label = d.game.root().find("OrderValue");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get("pizzaValueBox").text(), "$5.00");
    EXPECT_EQ(label->get("tipBox").text(), "+ $1.50");
    const platform::Rect card = d.h.item("o01/bg").stageBounds(), at = label->stageBounds();
    EXPECT_DOUBLE_EQ(at.x + at.w / 2, card.x + card.w / 2);
    const std::vector<std::string> sounds = d.newSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "register"), 1);
}

TEST(PowerPizza, WhenEveryWaitingOrderIsReadyPaysTenDollarsAndTheReadyOrderStays) {
    PowerDay d({kCheese});
    d.match({{C, 3}, {T, 3}});
    ASSERT_EQ(d.h.item("o01").stateName(), "ready");
    const double cash = d.game.roundCash;
    board::KindGrid kinds = firstBoard();
    kinds[5][5] = Pizza;
    d.layOut(kinds);
    d.scriptTap({}, {}, 1);
    d.tap({5, 5});
    d.unscript();

    EXPECT_DOUBLE_EQ(d.game.roundCash, cash + 10);
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 1);
    EXPECT_TRUE(d.cardShown(0));
    EXPECT_EQ(d.h.item("o01").stateName(), "ready");
    d.script({.ints = {3}, .uniforms = {0.5}});  // no tip, the next customer's wait
    d.h.touch("o01");
    d.unscript();
    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 2);
    EXPECT_DOUBLE_EQ(d.game.roundCash, cash + 10 + 5);
}

// A bomb beside a bomb beside a coin, and a clock in the first ring: every cell goes
// once, every power item acts once, the second bomb with a burst of its own, and the
// blast's ingredients are counted in one go with one blip.
TEST(Bomb, SetsOffTheBombAndThePowerItemsItCatchesAndRemovesEachCellOnce) {
    PowerDay d;
    d.h.advance(2000);
    d.layOut(checkerWith({{{2, 2}, Bomb}, {{3, 2}, Bomb}, {{4, 2}, Coin}, {{1, 1}, Clock}}));
    std::vector<platform::ItemPtr> before;
    for (const auto& column : d.game.match->swappableItems) {
        before.insert(before.end(), column.begin(), column.end());
    }
    const platform::Rect first = d.game.match->itemAt({2, 2}).stageBounds();
    const platform::Rect second = d.game.match->itemAt({3, 2}).stageBounds();
    d.scriptTap({}, {}, 12);
    d.tap({2, 2});
    d.unscript();

    const std::vector<std::string> sounds = d.newSounds();
    ASSERT_EQ(sounds.size(), 5u);
    EXPECT_EQ(sounds[0], "explode");
    EXPECT_EQ(sounds[1], "explode");
    EXPECT_EQ(sounds[2], "clock");
    EXPECT_TRUE(isCoins(sounds[3])) << sounds[3];
    EXPECT_TRUE(isBlip(sounds[4])) << sounds[4];
    EXPECT_EQ(d.game.gameCoins, 6);
    EXPECT_EQ(d.h.text("coinBox"), "x6");
    EXPECT_EQ(d.game.gameTime, 43 + 5);

    // Twelve cells went, four of them power items: eight ingredients in one count.
    ASSERT_EQ(d.counted.size(), 1u);
    int ingredients = 0;
    for (int count : d.counted[0]) ingredients += count;
    EXPECT_EQ(ingredients, 8);
    for (const auto& column : d.game.match->swappableItems) {
        EXPECT_EQ(column.size(), static_cast<std::size_t>(board::kRows));
    }
    EXPECT_EQ(
        std::count_if(before.begin(), before.end(), [](auto& item) { return !item->parent(); }),
        12);

    // White bursts centred on the two bombs, on top of everything.
    const std::vector<platform::DisplayItem*> bursts = d.bursts();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(d.game.root().activeChildren().back(), bursts[1]);
    const platform::Rect* bombs[] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(bursts[i]->x(), bombs[i]->x + bombs[i]->w / 2) << i;
        EXPECT_DOUBLE_EQ(bursts[i]->y(), bombs[i]->y + bombs[i]->h / 2) << i;
        EXPECT_GE(bursts[i]->scaleX(), 2);
        EXPECT_LE(bursts[i]->scaleX(), 4);
    }
    d.h.advance(3000);
    EXPECT_TRUE(d.bursts().empty());
}

TEST(Bomb, CountsTheIngredientsItClearsForTheOrdersAndTheirCash) {
    PowerDay d({kCheese});
    d.layOut(checkerWith({{{2, 2}, Bomb}, {{3, 1}, C}, {{3, 3}, C}, {{1, 2}, C}}));
    d.scriptTap({}, {}, 9);
    d.tap({2, 2});
    d.unscript();

    // Besides the three cheeses the ring holds the olives at (3, 2), (2, 3) and (2, 1)
    // and the mushrooms at (1, 3) and (1, 1).
    EXPECT_DOUBLE_EQ(d.game.roundCash, d.cashOf(C, 3) + d.cashOf(M, 2) + d.cashOf(O, 3));
    EXPECT_EQ(d.h.text(PlayedDay::holderCount(0, 1)), "0");
    EXPECT_EQ(d.h.text(PlayedDay::holderCount(0, 2)), "3");
    const std::vector<std::string> sounds = d.newSounds();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), isBlip), 1);
}

// A power pizza in the blast serves the order before the blast's ingredients, which
// would have made it ready, are counted: the order is paid, not the $10.
TEST(Bomb, APowerPizzaInTheBlastChoosesBeforeTheIngredientsAreCounted) {
    PowerDay d({kCheese});
    d.layOut(checkerWith({{{2, 2}, Bomb},
                          {{3, 1}, Pizza},
                          {{3, 2}, C},
                          {{3, 3}, T},
                          {{2, 3}, C},
                          {{1, 3}, T},
                          {{1, 2}, C},
                          {{1, 1}, T}}));
    d.scriptTap({3}, {0.5}, 9);  // no tip, the next customer's wait
    d.tap({2, 2});
    d.unscript();

    EXPECT_EQ(d.game.roundData[day::kOrdersServed], 1);
    EXPECT_FALSE(d.cardShown(0));
    EXPECT_DOUBLE_EQ(d.game.roundCash, 5 + d.cashOf(C, 3) + d.cashOf(T, 3) + d.cashOf(O, 1));
    const std::vector<std::string> sounds = d.newSounds();
    EXPECT_EQ(sounds.at(0), "explode");
    EXPECT_EQ(sounds.at(1), "register");
}

}  // namespace
