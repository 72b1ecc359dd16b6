#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Easing.h"
#include "tests/support/BoardController.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using board::Cell;
using testing_support::BoardController;
using testing_support::Harness;
using namespace testing_support::boards;

struct Placed {
    Cell cell;
    int kind;
};

board::KindGrid onChecker(const std::vector<Placed>& cells) {
    board::KindGrid grid = checker();
    for (const Placed& p : cells)
        grid[p.cell.column][p.cell.row] = static_cast<std::int8_t>(p.kind);
    return grid;
}

std::vector<Cell> listedCells(const board::RemovalList& list) {
    std::vector<Cell> cells;
    for (const auto& inner : list) {
        for (Cell cell : inner) {
            if (cell != board::kNoCell) cells.push_back(cell);
        }
    }
    return cells;
}

// A board that starts with runs on it, and what the first check does with them.
struct MatchCase {
    const char* name;
    std::vector<Placed> cells;
    int kind;
    int removed;  // items of `kind` removed and counted
    int runs;
    std::vector<Cell> stay;  // cells whose items are still the same afterwards
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, RemovesCountsAndReportsTheRuns) {
    const MatchCase& c = GetParam();
    Harness harness;
    BoardController board(harness);
    board.layOut(onChecker(c.cells));
    std::vector<platform::ItemPtr> staying;
    for (Cell cell : c.stay) staying.push_back(board.itemAt(cell).shared());
    std::vector<platform::ItemPtr> all;
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 6; ++row) all.push_back(board.itemAt({column, row}).shared());
    }

    board.board().checkMatches();
    EXPECT_EQ(board.board().matchCount, c.runs);
    // Every run after the first of a stable board is reported.
    EXPECT_EQ(board.multipliers.size(), static_cast<std::size_t>(std::max(0, c.runs - 1)));
    if (c.removed == 0) {
        EXPECT_TRUE(board.removals.empty());
        EXPECT_TRUE(board.counts.empty());
        EXPECT_TRUE(board.takesTouches({0, 0}));
    } else {
        ASSERT_EQ(board.removals.size(), 1u);
        EXPECT_EQ(listedCells(board.removals[0].cells).size(), static_cast<std::size_t>(c.removed));
        ASSERT_EQ(board.counts.size(), 1u);
        board::KindCounts expected{};
        expected[c.kind - 1] = c.removed;
        EXPECT_EQ(board.counts[0], expected);
        const int gone = static_cast<int>(
            std::count_if(all.begin(), all.end(), [](auto& item) { return !item->parent(); }));
        EXPECT_EQ(gone, c.removed);
    }
    for (std::size_t i = 0; i < c.stay.size(); ++i) {
        EXPECT_EQ(&board.itemAt(c.stay[i]), staying[i].get())
            << c.stay[i].column << "," << c.stay[i].row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Matching,
    ::testing::Values(
        MatchCase{"line_of_four_is_four_items_and_two_runs",
                  {{{1, 5}, C}, {{2, 5}, C}, {{3, 5}, C}, {{4, 5}, C}},
                  C,
                  4,
                  2,
                  {{0, 5}, {5, 5}, {1, 4}}},
        MatchCase{"an_L_is_five_items",
                  {{{0, 0}, T}, {{0, 1}, T}, {{0, 2}, T}, {{1, 0}, T}, {{2, 0}, T}},
                  T,
                  5,
                  2,
                  {{3, 0}}},
        MatchCase{"line_of_six_in_a_column_empties_it",
                  {{{3, 0}, P}, {{3, 1}, P}, {{3, 2}, P}, {{3, 3}, P}, {{3, 4}, P}, {{3, 5}, P}},
                  P,
                  6,
                  4,
                  {{2, 0}, {4, 5}}},
        MatchCase{"three_like_power_items_stay",
                  {{{0, 0}, Coin},
                   {{1, 0}, Coin},
                   {{2, 0}, Coin},
                   {{5, 3}, Bomb},
                   {{5, 4}, Bomb},
                   {{5, 5}, Bomb}},
                  Coin,
                  0,
                  0,
                  {{0, 0}, {1, 0}, {2, 0}, {5, 3}, {5, 4}, {5, 5}}}),
    testing_support::CaseName());

TEST(Matching, ALineOfSixInAColumnMakesSixNewItemsFallIntoIt) {
    Harness harness;
    BoardController board(harness);
    board.begin(
        onChecker({{{3, 0}, P}, {{3, 1}, P}, {{3, 2}, P}, {{3, 3}, P}, {{3, 4}, P}, {{3, 5}, P}}));
    ASSERT_EQ(board.counts.size(), 1u);
    const auto& pos = board.board().pos;
    const double top = pos[3][5].y, h = board.itemAt({3, 0}).height(), gap = board.board().gap;
    // Each new item waits above the one made before it; the first lands lowest.
    double expectedY = top - h + gap;
    for (int row = 0; row < 6; ++row) {
        EXPECT_DOUBLE_EQ(board.itemAt({3, row}).y(), expectedY) << "row " << row;
        expectedY += -h + 3 * gap;
    }
    board.advance(BoardController::kFallMs);
    for (int row = 0; row < 6; ++row) EXPECT_DOUBLE_EQ(board.itemAt({3, row}).y(), pos[3][row].y);
}

TEST(Refill, ItemsThatStayFallFromWhereTheyStoodAlongTheBounce) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    platform::DisplayItem& above = board.itemAt({2, 2});  // falls one row with the run below it
    const auto& pos = board.board().pos;
    board.tap({2, 1});
    board.tap({2, 0});
    board.advance(BoardController::kGlideMs);
    ASSERT_EQ(board.removals.size(), 1u);
    ASSERT_EQ(&board.itemAt({2, 1}), &above);
    EXPECT_DOUBLE_EQ(above.y(), pos[2][2].y);
    EXPECT_DOUBLE_EQ(board.itemAt({0, 5}).y(), pos[0][5].y - above.height() + board.board().gap);

    board.advance(100);  // the fall waits 0.1 s
    EXPECT_DOUBLE_EQ(above.y(), pos[2][2].y);
    board.advance(300);
    const double bounced = platform::ease(platform::Ease::EaseOutBounce, 0.5);
    EXPECT_NEAR(above.y(), pos[2][2].y + (pos[2][1].y - pos[2][2].y) * bounced, 1e-9);
    EXPECT_DOUBLE_EQ(above.x(), pos[2][2].x);
    board.advance(299);
    EXPECT_FALSE(board.takesTouches({4, 4}));  // the check waits for the last fall
    board.advance(1);
    EXPECT_DOUBLE_EQ(above.y(), pos[2][1].y);
    EXPECT_TRUE(board.takesTouches({4, 4}));
}

// The board lays out again the items that left it, unless something else still holds
// one (an effect, say), which would then see it turn up in another cell.
TEST(Refill, ItemsThatLeftTheBoardComeBackAsNewOnesUnlessHeldElsewhere) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    board.nextKinds = {M, O, B};  // runs with nothing round the top of columns 0 to 2
    // The swap lines up three tomatoes in row 0.
    const platform::ItemPtr held = board.itemAt({0, 0}).shared();
    platform::DisplayItem* const free = &board.itemAt({1, 0});
    board.tap({2, 1});
    board.tap({2, 0});
    board.advance(BoardController::kGlideMs);
    ASSERT_EQ(board.removals.size(), 1u);

    std::vector<platform::DisplayItem*> top;  // the new items
    for (int column = 0; column < 3; ++column) top.push_back(&board.itemAt({column, 5}));
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(std::find(top.begin(), top.end(), held.get()), top.end());
    const auto back = std::find(top.begin(), top.end(), free);
    ASSERT_NE(back, top.end());
    const int column = static_cast<int>(back - top.begin());
    EXPECT_EQ(free->state(), (std::array{M, O, B})[column]);
    EXPECT_FALSE(board.markShown({column, 5}));
    EXPECT_DOUBLE_EQ(free->scaleX(), board.board().scale);
    board.advance(BoardController::kFallMs);
    ASSERT_EQ(board.removals.size(), 1u);
    EXPECT_DOUBLE_EQ(free->x(), board.board().pos[column][5].x);
    EXPECT_DOUBLE_EQ(free->y(), board.board().pos[column][5].y);
    EXPECT_TRUE(board.takesTouches({column, 5}));
}

TEST(Cascade, RunsOfTheNewItemsAfterASwapAreReportedAndCounted) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    // The swap lines up three tomatoes in row 0; columns 0 to 2 close up and three new
    // tomatoes land in row 5 beside a pepperoni: another run.
    board.nextKinds = {T, T, T};
    board.tap({2, 1});
    board.tap({2, 0});
    board.advance(BoardController::kGlideMs);
    EXPECT_TRUE(board.multipliers.empty());
    board.advance(BoardController::kFallMs);
    ASSERT_EQ(board.counts.size(), 2u);
    EXPECT_EQ(board.counts[1][T - 1], 3);
    const auto& pos = board.board().pos;
    EXPECT_EQ(board.multipliers,
              (std::vector<std::pair<double, double>>{{pos[0][5].x, pos[0][5].y}}));
    board.advance(BoardController::kFallMs);
    EXPECT_EQ(board.counts.size(), 2u);
    EXPECT_EQ(board.board().consecutiveMatches, 0);
    EXPECT_TRUE(board.takesTouches({0, 0}));
}

TEST(Cascade, AfterAPowerItemOnlyTheSecondRunIsReported) {
    Harness harness;
    BoardController board(harness);
    board::KindGrid grid = firstBoard();  // column 5 from the bottom: 2, 2, 3, 2, 2, 3
    grid[5][5] = Coin;
    board.begin(grid);
    // A tomato takes the coin's place (the first run), then three cheeses fill the top
    // of column 5 (the second).
    board.nextKinds = {T, C, C, C};
    board.tap({5, 5});
    board.advance(BoardController::kFallMs);
    ASSERT_EQ(board.counts.size(), 2u);
    EXPECT_EQ(board.counts[0], board::KindCounts{});
    EXPECT_EQ(board.counts[1][T - 1], 3);
    EXPECT_TRUE(board.multipliers.empty());
    board.advance(BoardController::kFallMs);
    ASSERT_EQ(board.counts.size(), 3u);
    EXPECT_EQ(board.counts[2][C - 1], 3);
    const auto& pos = board.board().pos;
    EXPECT_EQ(board.multipliers,
              (std::vector<std::pair<double, double>>{{pos[5][3].x, pos[5][3].y}}));
}

}  // namespace
