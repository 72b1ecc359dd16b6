/*
 * Checks the table of starting boards: four lists, each held to its own rules on size, kinds and
 * number of swaps, with some boards pinned cell by cell. The tests read one shared table and never
 * change it, so they can run in any order. Later tests cover which list a level draws from and
 * that a started game holds an equal table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/StartingBoards.h"
#include "tests/support/BoardGrids.h"
#include "tests/support/Harness.h"

namespace {

using board::KindGrid;
using testing_support::boards::onScreen;
using testing_support::boards::ScreenRows;

// Built on the first call and kept, so repeated calls give the same object; the address check on
// drawn boards relies on that.
const board::ItemSetter& itemSetter() {
    static const board::ItemSetter table = board::buildItemSetter();
    return table;
}

TEST(StartingBoards, EveryBoardHasItsListsKindsNoRunAndEnoughSwaps) {
    for (std::size_t list = 0; list < 4; ++list) {
        const board::StartingBoardRules& rules = board::kStartingBoardRules[list];
        ASSERT_EQ(itemSetter()[list].size(), static_cast<std::size_t>(rules.boards));
        for (std::size_t index = 0; index < itemSetter()[list].size(); ++index) {
            const KindGrid& grid = itemSetter()[list][index];
            std::set<int> kinds;
            for (const auto& column : grid) kinds.insert(column.begin(), column.end());
            std::set<int> band;
            for (int kind = 1; kind <= rules.kinds; ++kind) band.insert(kind);
            // Equal sets rule out both a stray kind and a missing one: with four kinds, a board
            // must hold exactly 1, 2, 3 and 4.
            EXPECT_EQ(kinds, band) << "list " << list << " board " << index;
            EXPECT_FALSE(board::holdsRun(grid)) << "list " << list << " board " << index;
            const int swaps = static_cast<int>(board::findPossibleMoves(grid).size());
            EXPECT_GE(swaps, rules.fewestSwaps) << "list " << list << " board " << index;
            EXPECT_LE(swaps, rules.mostSwaps) << "list " << list << " board " << index;
        }
    }
}

TEST(StartingBoards, HoldTheGivenBoardsWhereTheyBelong) {
    const ScreenRows firstRows = {{1, 3, 4, 3, 2, 3}, {1, 1, 4, 4, 1, 2}, {3, 4, 2, 2, 4, 2},
                                  {4, 1, 4, 3, 2, 3}, {4, 1, 2, 2, 4, 2}, {2, 2, 1, 3, 1, 2}};
    const ScreenRows oneMoveRows = {{4, 5, 6, 4, 3, 5}, {1, 2, 3, 4, 6, 6}, {5, 4, 7, 1, 6, 6},
                                    {2, 5, 3, 7, 3, 4}, {3, 7, 1, 4, 1, 5}, {5, 2, 7, 7, 6, 2}};
    EXPECT_EQ(itemSetter()[0][0], onScreen(firstRows));
    EXPECT_EQ(itemSetter()[0][1], onScreen(firstRows));
    EXPECT_EQ(itemSetter()[3][4], onScreen(oneMoveRows));
    // A board's first list is its left column from the bottom up: the top row of the
    // first board reads 1, 3, 4, 3, 2, 3 across.
    std::array<int, 6> topRow{};
    for (int column = 0; column < 6; ++column) topRow[column] = itemSetter()[0][0][column][5];
    EXPECT_EQ(topRow, (std::array<int, 6>{1, 3, 4, 3, 2, 3}));

    EXPECT_EQ(board::findPossibleMoves(itemSetter()[0][0]).size(), 18u);
    const board::MoveList oneMove = board::findPossibleMoves(itemSetter()[3][4]);
    // Stops here on failure, since the next line reads the first move.
    ASSERT_EQ(oneMove.size(), 1u);
    // Column 1, rows 0 and 1 from the bottom: swapping its 2 and 7 turns the bottom row 5, 2, 7, 7
    // into 5, 7, 7, 7, a run of three.
    EXPECT_EQ(oneMove[0], (board::Move{{1, 0}, {1, 1}}));
}

TEST(StartingBoards, RepeatTheFirstBoardOfListOneTenTimes) {
    const auto& list = itemSetter()[1];
    EXPECT_EQ(std::count(list.begin(), list.end(), list[0]), 10);
    // Together with the count of ten, this puts the copies at indexes 0 to 9 and nowhere later.
    EXPECT_TRUE(
        std::all_of(list.begin(), list.begin() + 10, [&](auto& b) { return b == list[0]; }));
}

TEST(StartingBoards, AreDrawnFromTheListOfTheLevelsBand) {
    // Both edges of each band, as in 19 and 20, so a limit off by one shows.
    const std::pair<int, int> levels[] = {{1, 0},  {19, 0}, {20, 1}, {39, 1},
                                          {40, 2}, {59, 2}, {60, 3}, {100, 3}};
    platform::Random random(3);
    day::RandomDraws draws(random);
    for (auto [level, list] : levels) {
        EXPECT_EQ(board::startingBoardList(level), list) << "level " << level;
        const auto& boards = itemSetter()[list];
        const KindGrid* drawn = &board::drawStartingBoard(itemSetter(), level, draws);
        // Compares addresses, not contents, so an equal board from elsewhere would not pass.
        EXPECT_TRUE(drawn >= boards.data() && drawn < boards.data() + boards.size())
            << "level " << level;
    }
}

TEST(StartingBoards, AreBuiltAtStartUp) {
    testing_support::Harness harness;
    EXPECT_EQ(harness.startToMenu().itemSetter, itemSetter());
}

}  // namespace
