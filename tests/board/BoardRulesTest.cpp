/*
 * Checks the board's rules on plain kind grids, without a display or a clock: finding runs,
 * marking and listing cells to remove, searching for moves, and refilling. Grids are indexed by
 * column, then row, with row 0 at the bottom. Fixtures are laid over a checker board or taken
 * whole from the shared grids, then compared with results written out by hand. The move tests also
 * use expectMoveList, which tries neighbouring swaps on copies of the grid and scans them with
 * findRuns, so they rest on the run table at the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using board::Cell;
using board::Direction;
using board::KindGrid;
using board::Move;
using namespace testing_support::boards;

struct Placed {
    Cell cell;
    int kind;
};

// A later entry replaces an earlier one for the same cell. The run table expects no runs but those
// of the placed cells, so the checker must hold none itself, even with some of its cells replaced.
KindGrid onChecker(const std::vector<Placed>& cells) {
    KindGrid grid = checker();
    for (const Placed& p : cells)
        grid[p.cell.column][p.cell.row] = static_cast<std::int8_t>(p.kind);
    return grid;
}

// The sum equals the number of marked cells as long as a mark is 0 or 1. Marks that added up would
// show: the L below would give 6 instead of 5.
int marked(const board::MarkGrid& marks) {
    int count = 0;
    for (const auto& column : marks) {
        for (auto mark : column) count += mark;
    }
    return count;
}

// A fixture of like kinds on the checker board, the runs the scan finds in its order,
// and how many cells they mark.
struct RunCase {
    const char* name;
    std::vector<Placed> cells;
    std::vector<board::Run> runs;
    // Overlapping runs share cells, so this can be less than the sum of their lengths: four in a
    // row gives runs of 4 and 3 but 4 cells.
    int markedCells;
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, AreFoundInScanOrderAndMarkTheirCellsOnce) {
    const KindGrid grid = onChecker(GetParam().cells);
    const board::RunList runs = board::findRuns(grid);
    EXPECT_EQ(std::vector<board::Run>(runs.begin(), runs.end()), GetParam().runs);
    board::MarkGrid marks{};
    board::markRuns(runs, marks);
    EXPECT_EQ(marked(marks), GetParam().markedCells);
    // The yes-or-no scan has to agree with the full one, also on the fixtures without runs.
    EXPECT_EQ(board::holdsRun(grid), !GetParam().runs.empty());
}

constexpr auto V = Direction::Vertical;
constexpr auto H = Direction::Horizontal;

// A run is written as first cell, direction and length, and the length stops at 5. One starts at
// each cell that begins at least three like cells: in the column of six, rows 0 to 3 give 5, 5, 4
// and 3, and rows 4 and 5 are too near the end. First cells are ordered column by column and
// upwards, with vertical before horizontal at the same cell, as in the L. In the plus, (1, 3)
// comes before (2, 2) because column 1 is scanned first.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Runs,
    ::testing::Values(
        RunCase{"three in a row", {{{1, 2}, C}, {{2, 2}, C}, {{3, 2}, C}}, {{{1, 2}, H, 3}}, 3},
        RunCase{"four in a row is two runs",
                {{{0, 0}, T}, {{1, 0}, T}, {{2, 0}, T}, {{3, 0}, T}},
                {{{0, 0}, H, 4}, {{1, 0}, H, 3}},
                4},
        RunCase{"five in a column is three runs",
                {{{4, 1}, P}, {{4, 2}, P}, {{4, 3}, P}, {{4, 4}, P}, {{4, 5}, P}},
                {{{4, 1}, V, 5}, {{4, 2}, V, 4}, {{4, 3}, V, 3}},
                5},
        RunCase{"six in a column is four runs that empty it",
                {{{2, 0}, J}, {{2, 1}, J}, {{2, 2}, J}, {{2, 3}, J}, {{2, 4}, J}, {{2, 5}, J}},
                {{{2, 0}, V, 5}, {{2, 1}, V, 5}, {{2, 2}, V, 4}, {{2, 3}, V, 3}},
                6},
        RunCase{"an L shares its corner",
                {{{0, 0}, C}, {{0, 1}, C}, {{0, 2}, C}, {{1, 0}, C}, {{2, 0}, C}},
                {{{0, 0}, V, 3}, {{0, 0}, H, 3}},
                5},
        RunCase{"a plus shares its middle",
                {{{2, 2}, T}, {{1, 3}, T}, {{2, 3}, T}, {{3, 3}, T}, {{2, 4}, T}},
                {{{1, 3}, H, 3}, {{2, 2}, V, 3}},
                5},
        RunCase{"three like power items are no run",
                {{{0, 5}, Coin},
                 {{1, 5}, Coin},
                 {{2, 5}, Coin},
                 {{3, 1}, Bomb},
                 {{3, 2}, Bomb},
                 {{3, 3}, Bomb}},
                {},
                0},
        RunCase{"a power item breaks a line",
                {{{0, 3}, C}, {{1, 3}, C}, {{2, 3}, Clock}, {{3, 3}, C}},
                {},
                0}),
    testing_support::CaseName());

// The list keeps its full 6 by 6 shape: an unmarked cell holds kNoCell in its place, so code that
// reads the list has to skip those entries.
TEST(RemovalList, IsTheGridOfMarkedCells) {
    board::MarkGrid marks{};
    marks[0][0] = marks[5][3] = 1;
    const board::RemovalList list = board::removalList(marks);
    ASSERT_EQ(list.size(), 6u);
    for (int column = 0; column < 6; ++column) {
        ASSERT_EQ(list[column].size(), 6u);
        for (int row = 0; row < 6; ++row) {
            const bool isMarked = marks[column][row] == 1;
            EXPECT_EQ(list[column][row], (isMarked ? Cell{column, row} : board::kNoCell));
        }
    }
}

// The properties that fix the move list: the groups in order, each in scan order, and
// exactly the swaps after which the cell-by-cell scan finds a run.
void expectMoveList(const KindGrid& grid, const board::MoveList& moves) {
    // Ranks a move: 0 for a vertical swap, 1 for a horizontal one, 2 for a lone power item.
    auto group = [](const Move& m) {
        if (!m.isSwap()) return 2;
        return m.first.column == m.second.column ? 0 : 1;
    };
    // Numbers the cells up each column in turn: (2, 3) becomes 15 and (3, 0) becomes 18.
    auto scanIndex = [](Cell c) { return c.column * 6 + c.row; };
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const Move &a = moves[i - 1], &b = moves[i];
        // The comparison is strict, so a move listed twice fails as well as one out of order.
        EXPECT_TRUE(group(a) < group(b) ||
                    (group(a) == group(b) && scanIndex(a.first) < scanIndex(b.first)))
            << "entry " << i;
    }
    auto listed = [&](const Move& m) {
        return std::find(moves.begin(), moves.end(), m) != moves.end();
    };
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 6; ++row) {
            // Looking up and to the right meets each pair of neighbours once, from its lower or
            // left cell, which is the cell a listed swap names first.
            for (Cell other : {Cell{column, row + 1}, Cell{column + 1, row}}) {
                if (!board::onBoard(other)) continue;
                KindGrid copy = grid;
                std::swap(copy[column][row], copy[other.column][other.row]);
                // The first cell must hold an ingredient, while the other may hold a power item.
                // The scan covers the whole copy, so on a board that already has a run, a swap
                // elsewhere counts as a move too.
                const bool makesRun =
                    board::isIngredient(grid[column][row]) && !board::findRuns(copy).empty();
                EXPECT_EQ(listed({{column, row}, other}), makesRun)
                    << column << "," << row << " with " << other.column << "," << other.row;
            }
            const bool power = grid[column][row] > board::kIngredientKinds;
            EXPECT_EQ(listed({{column, row}}), power) << column << "," << row;
        }
    }
}

TEST(MoveSearch, ListsTheFirstBoardsEighteenSwapsVerticalThenHorizontal) {
    const board::MoveList moves = board::findPossibleMoves(firstBoard());
    EXPECT_EQ(moves.size(), 18u);
    expectMoveList(firstBoard(), moves);
}

TEST(MoveSearch, ListsPowerItemsAfterTheSwapsAndNeverSwapsOneFromBelowOrLeft) {
    // Row 0: mushroom, mushroom, coin, with a mushroom above the coin. Swapping the
    // coin up would line up three mushrooms, but a power item never starts a swap.
    const ScreenRows rows = {{2, 4, 4, 2, 5, 3}, {1, 5, 3, 3, 4, 4}, {3, 5, 5, 1, 2, 2},
                             {3, 1, 2, 4, 2, 3}, {5, 1, 5, 3, 1, 1}, {5, 5, 8, 3, 5, 2}};
    // The last line of rows is row 0, so the 8 in it is the coin at (2, 0).
    const KindGrid grid = onScreen(rows);
    ASSERT_FALSE(board::holdsRun(grid));
    const board::MoveList moves = board::findPossibleMoves(grid);
    expectMoveList(grid, moves);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[moves.size() - 1], (Move{{2, 0}}));
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move{{2, 0}, {2, 1}}), 0);
}

TEST(MoveSearch, ThreeLikePowerItemsInALineMakeNoSwapAMove) {
    // Without its power items this board has no move. A search that compared kinds
    // alone would take the three coins for a line and list every swap.
    KindGrid grid = boardWithoutMoves();
    // Makes sure that the moves found further down come from the coins.
    ASSERT_TRUE(board::findPossibleMoves(grid).empty());
    for (int column : {0, 1, 2}) grid[column][5] = Coin;
    const board::MoveList moves = board::findPossibleMoves(grid);
    expectMoveList(grid, moves);
    EXPECT_EQ(std::vector<Move>(moves.begin(), moves.end()),
              (std::vector<Move>{{{0, 5}}, {{1, 5}}, {{2, 5}}}));
}

TEST(MoveSearch, AgreesWithTheScanOnBoardsOfEveryKind) {
    // Random boards, few kinds (so that lines are common, some there before the swap)
    // and power items among them.
    std::mt19937 draw(20240611);
    for (int board = 0; board < 300; ++board) {
        // Gives 3 to 7 ingredient kinds. The two draws above them become power kinds: with 3
        // kinds, a 4 turns into kIngredientKinds + 1 and a 5 into kIngredientKinds + 2.
        const int kinds = 3 + board % 5;
        std::uniform_int_distribution<int> kind(1, kinds + 2);
        KindGrid grid{};
        for (auto& column : grid) {
            for (auto& cell : column) {
                const int k = kind(draw);
                cell =
                    static_cast<std::int8_t>(k > kinds ? board::kIngredientKinds + k - kinds : k);
            }
        }
        SCOPED_TRACE(board);
        expectMoveList(grid, board::findPossibleMoves(grid));
    }
}

TEST(MoveSearch, FindsNothingOnABoardWithoutMoves) {
    EXPECT_TRUE(board::findPossibleMoves(boardWithoutMoves()).empty());
}

TEST(Refill, ColumnsCloseUpAndNewKindsEnterAtTheTopInOrder) {
    KindGrid grid = firstBoard();  // column 0 from the bottom: 2, 4, 4, 3, 1, 1
    board::MarkGrid marks{};
    marks[0][1] = marks[0][3] = 1;  // column 0 loses a 4 and the 3
    marks[4][5] = 1;
    std::vector<Cell> order;
    // A column is visited from the top down, so row 3 comes before row 1.
    board::forEachRefilledCell(marks, false, [&](Cell c) { order.push_back(c); });
    EXPECT_EQ(order, (std::vector<Cell>{{0, 3}, {0, 1}, {4, 5}}));

    int next = 5;
    // New kinds are drawn for a column's lowest free cell first, the reverse of the visiting order
    // above. Column 0 keeps 2, 4, 1, 1, which close up into rows 0 to 3; then 5 and 6 fill rows 4
    // and 5, and column 4 gets the 7.
    board::refillKinds(grid, marks, [&] { return next++; });
    EXPECT_EQ(grid[0], (std::array<std::int8_t, 6>{2, 4, 1, 1, 5, 6}));
    EXPECT_EQ(grid[4][5], 7);
    EXPECT_EQ(grid[1], firstBoard()[1]);
}

TEST(Refill, FullModeTakesEveryCellColumnByColumnFromTheTop) {
    std::vector<Cell> order;
    // With the flag set the marks play no part: an empty mark grid still yields 36 cells.
    board::forEachRefilledCell(board::MarkGrid{}, true, [&](Cell c) { order.push_back(c); });
    ASSERT_EQ(order.size(), 36u);
    EXPECT_EQ(order.front(), (Cell{0, 5}));
    EXPECT_EQ(order[5], (Cell{0, 0}));
    EXPECT_EQ(order[6], (Cell{1, 5}));
    EXPECT_EQ(order.back(), (Cell{5, 0}));
}

}  // namespace
