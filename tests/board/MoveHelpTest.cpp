/*
 * Checks what the board does of its own accord: it lists its moves, stops when there are none,
 * pulses a hint after a quiet spell, and halts when a game ends. Each test lays a known grid
 * through a BoardController, then drives time with advance and the finger with tap. The controller
 * records what the board reports in removals, counts and pulses, and the tests read these beside
 * the live state behind board().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/BoardController.h"
#include "tests/support/BoardGrids.h"

namespace {

using board::Cell;
using testing_support::BoardController;
using testing_support::Harness;
using namespace testing_support::boards;

// Quiet time before a hint. Tests stop one millisecond short of it and then add that one, so a
// hint that comes early or late fails.
constexpr platform::Millis kHintMs = 10000;

// The new kinds that make the given board, in the order a full refill makes its items.
std::deque<int> kindsOf(const board::KindGrid& grid) {
    std::deque<int> kinds;
    // Goes column by column, each from row 0 up: (0, 0) comes first, (0, 1) second. Another order
    // would land a different board.
    for (const auto& column : grid) kinds.insert(kinds.end(), column.begin(), column.end());
    return kinds;
}

// Gives the cells in the order of pulsingItems, as the two vectors are compared element by
// element. A move that is no swap, such as a power item, yields one cell.
std::vector<Cell> cellsOf(const board::Move& move) {
    std::vector<Cell> cells{move.first};
    if (move.isSwap()) cells.push_back(move.second);
    return cells;
}

TEST(MoveSearch, ASettledBoardListsItsMovesAndTakesTouches) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    EXPECT_EQ(board.board().possibleMoves, board::findPossibleMoves(firstBoard()));
    EXPECT_EQ(board.board().possibleMoves.size(), 18u);
    EXPECT_TRUE(board.takesTouches({0, 0}));
    EXPECT_TRUE(board.board().helpTimer.running());
    EXPECT_TRUE(board.removals.empty());
}

TEST(NoMoves, TheBoardStopsKeepingItsItemsUntilItIsRenewedUncounted) {
    Harness harness;
    BoardController board(harness);
    // layOut runs no check, so the one removal below comes from the explicit checkMatches.
    board.layOut(boardWithoutMoves());
    board.board().checkMatches();
    ASSERT_EQ(board.removals.size(), 1u);
    EXPECT_TRUE(board.removals[0].noMoves);
    EXPECT_EQ(board.removals[0].cells, board::allCells());
    EXPECT_EQ(board.itemsOnDisplay(), 36);
    EXPECT_FALSE(board.takesTouches({0, 0}));
    EXPECT_FALSE(board.board().helpTimer.running());
    // Shared ownership keeps the old item alive after the board drops it, so its parent can still
    // be read.
    const platform::ItemPtr old = board.itemAt({0, 0}).shared();
    board.advance(3 * kHintMs);
    EXPECT_TRUE(board.pulses.empty());

    // Must be queued before the acknowledgement, which starts the refill that uses these kinds.
    board.nextKinds = kindsOf(firstBoard());
    board.acknowledgeNoMoves();
    EXPECT_TRUE(board.counts.empty());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(board.itemsOnDisplay(), 36);
    // The six new items of a column wait stacked above it: the first one made, nearest
    // to the board, lands in row 0.
    const auto& pos = board.board().pos;
    const double h = board.itemAt({0, 0}).height(), gap = board.board().gap;
    // Here k is the item's place in the stack, counted from the board. Row 0 has k = 1 and waits
    // at pos[4][5].y - 1.5h + 3 gap; each further item sits h - 3 gap higher, so row 5 with k = 6
    // is at pos[4][5].y - 6.5h + 18 gap.
    for (int row = 0; row < 6; ++row) {
        const int k = row + 1;
        EXPECT_DOUBLE_EQ(board.itemAt({4, row}).y(), pos[4][5].y - h * k + 3 * gap * k - h / 2)
            << "row " << row;
    }
    board.advance(BoardController::kFallMs);
    EXPECT_EQ(board.board().kinds(), firstBoard());
    EXPECT_TRUE(board.takesTouches({0, 0}));
    EXPECT_EQ(board.removals.size(), 1u);
}

TEST(NoMoves, ARenewedBoardWithoutMovesStopsAgain) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithoutMoves());
    // begin has already reported one lack of moves. Queuing the same grid again makes the check
    // after the fall report the second.
    board.nextKinds = kindsOf(boardWithoutMoves());
    board.acknowledgeNoMoves();
    board.advance(BoardController::kFallMs);
    ASSERT_EQ(board.removals.size(), 2u);
    EXPECT_TRUE(board.removals[1].noMoves);
}

TEST(Hint, PulsesOneMoveTenSecondsAfterTheBoardSettledAndOnlyOnce) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    board.advance(kHintMs - 1);
    EXPECT_TRUE(board.pulses.empty());
    board.advance(1);
    ASSERT_EQ(board.pulses.size(), 1u);
    const auto& pulse = board.pulses[0];
    EXPECT_EQ(pulse.direction, "down");
    const auto& moves = board.board().possibleMoves;
    // Which move is hinted is left open: the pulsing cells need only match one of the listed
    // moves.
    const auto hinted = std::find_if(moves.begin(), moves.end(), [&](const board::Move& m) {
        return cellsOf(m) == board.board().pulsingItems;
    });
    ASSERT_NE(hinted, moves.end());
    ASSERT_EQ(pulse.entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Cell cell = board.board().pulsingItems[i];
        EXPECT_EQ(pulse.entries[i].item, &board.itemAt(cell));
        EXPECT_EQ(pulse.entries[i].x, board.board().pos[cell.column][cell.row].x);
        EXPECT_EQ(pulse.entries[i].y, board.board().pos[cell.column][cell.row].y);
        EXPECT_EQ(pulse.entries[i].scale, board.board().scale);
        EXPECT_EQ(pulse.entries[i].amount, 0.1);
    }
    // A hint does not start the timer anew, so three more quiet periods bring no second pulse.
    board.advance(3 * kHintMs);
    EXPECT_EQ(board.pulses.size(), 1u);
}

TEST(Hint, NeverShowsWhileAnItemIsSelectedAndCountsFromTheLastTouch) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    // The first tap comes at 9000 ms and stops the timer. The second starts it from zero, so the
    // pulse is due 10000 ms later, not after the 1000 ms that were left.
    board.advance(kHintMs - 1000);
    board.tap({0, 0});
    board.advance(3 * kHintMs);
    EXPECT_TRUE(board.pulses.empty());
    board.tap({0, 0});  // deselected
    board.advance(kHintMs - 1);
    EXPECT_TRUE(board.pulses.empty());
    board.advance(1);
    EXPECT_EQ(board.pulses.size(), 1u);
}

TEST(Hint, AfterASwapThatGlidesBackCountsFromTheGlideBackAndOffersTheSameMoves) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    const board::MoveList before = board.board().possibleMoves;
    board.tap({0, 0});
    board.tap({1, 0});  // two tomatoes
    // The timer starts as the items turn back, one glide after the second tap. Counted from the
    // end of the glide back, the pulse would come another kGlideMs later.
    board.advance(BoardController::kGlideMs + kHintMs - 1);
    EXPECT_TRUE(board.pulses.empty());
    board.advance(1);
    ASSERT_EQ(board.pulses.size(), 1u);
    EXPECT_EQ(board.board().possibleMoves, before);
}

TEST(Hint, APowerItemOnABoardWithoutSwapsIsTheHintAlone) {
    Harness harness;
    BoardController board(harness);
    board::KindGrid grid = boardWithoutMoves();
    // A power item is a move by itself, so begin finds one move here and reports no lack of them.
    grid[3][3] = Clock;
    ASSERT_EQ(board::findPossibleMoves(grid).size(), 1u);
    board.begin(grid);
    EXPECT_TRUE(board.removals.empty());
    board.advance(kHintMs);
    ASSERT_EQ(board.pulses.size(), 1u);
    ASSERT_EQ(board.pulses[0].entries.size(), 1u);
    EXPECT_EQ(board.pulses[0].entries[0].item, &board.itemAt({3, 3}));
    EXPECT_EQ(board.board().pulsingItems, (std::vector<Cell>{{3, 3}}));
}

TEST(Hint, ATouchEndsItAndPutsThePulsingItemsBackExactly) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    board.advance(kHintMs + 500);  // the pulse has shrunk and shifted the items a little
    ASSERT_EQ(board.pulses.size(), 1u);
    const std::vector<Cell> pulsing = board.board().pulsingItems;
    for (Cell cell : pulsing) ASSERT_NE(board.itemAt(cell).scaleX(), board.board().scale);
    // Keeps the touch off the hinted pair: a first cell in column 2 has its neighbour in column 3
    // at most, one in column 3 has it in column 2 at least.
    const Cell far = pulsing[0].column < 3 ? Cell{5, 5} : Cell{0, 5};
    board.tap(far);
    EXPECT_TRUE(board.board().pulsingItems.empty());
    for (Cell cell : pulsing) {
        platform::DisplayItem& item = board.itemAt(cell);
        EXPECT_FALSE(harness.tweener.isTweening(item));
        EXPECT_EQ(item.scaleX(), board.board().scale);
        EXPECT_EQ(item.scaleY(), board.board().scale);
        EXPECT_EQ(item.x(), board.board().pos[cell.column][cell.row].x);
        EXPECT_EQ(item.y(), board.board().pos[cell.column][cell.row].y);
    }
    EXPECT_EQ(board.board().activeSwap.count, 1);  // the touch itself still counts
}

// A day resumed from the pause window lets its frozen hint run on and starts the
// hint's timer again: the next hint ends the one before it.
TEST(Hint, ANewHintPutsTheItemsOfTheOneBeforeBack) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    board.advance(kHintMs + 500);
    ASSERT_EQ(board.pulses.size(), 1u);
    // A copy, because the next hint replaces pulsingItems.
    const std::vector<Cell> first = board.board().pulsingItems;
    board.board().startHelpTimer();
    board.advance(kHintMs);
    ASSERT_EQ(board.pulses.size(), 2u);
    const std::vector<Cell>& second = board.board().pulsingItems;
    for (Cell cell : first) {
        // Cells in both hints are pulsing again and so are not at rest.
        if (std::ranges::find(second, cell) != second.end()) continue;
        platform::DisplayItem& item = board.itemAt(cell);
        EXPECT_FALSE(harness.tweener.isTweening(item));
        EXPECT_EQ(item.scaleX(), board.board().scale);
        EXPECT_EQ(item.x(), board.board().pos[cell.column][cell.row].x);
        EXPECT_EQ(item.y(), board.board().pos[cell.column][cell.row].y);
    }
}

TEST(EndGame, InTheMiddleOfAFallStopsEverythingAndNoCheckRunsAfterIt) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    // The first run takes one item from each of columns 0 to 2, so these three would land side by
    // side in row 5.
    board.nextKinds = {T, T, T};  // would make a second run on landing
    board.tap({2, 1});
    board.tap({2, 0});
    board.advance(BoardController::kGlideMs + BoardController::kFallMs / 2);
    ASSERT_EQ(board.counts.size(), 1u);
    board.board().endGame(board.root());
    // The items leave the display, yet itemAt still finds them, which lets the loop look for
    // leftover tweens.
    EXPECT_EQ(board.itemsOnDisplay(), 0);
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 6; ++row) {
            EXPECT_FALSE(harness.tweener.isTweening(board.itemAt({column, row})));
            EXPECT_FALSE(board.takesTouches({column, row}));
        }
    }
    EXPECT_FALSE(board.board().helpTimer.running());
    board.advance(3 * kHintMs);
    EXPECT_EQ(board.counts.size(), 1u);
    EXPECT_EQ(board.removals.size(), 1u);
    EXPECT_TRUE(board.pulses.empty());
}

TEST(EndGame, InTheMiddleOfAGlideLeavesTheItemsWhereTheyStoppedAndTestsNothing) {
    Harness harness;
    BoardController board(harness);
    board.begin(firstBoard());
    platform::DisplayItem& gliding = board.itemAt({2, 1});
    board.tap({2, 1});
    board.tap({2, 0});
    board.advance(BoardController::kGlideMs / 2);
    const double stoppedAt = gliding.y();
    // With false the items stay on display, where the default in the test above takes them off.
    board.board().endGame(board.root(), false);
    board.advance(kHintMs);
    EXPECT_EQ(gliding.y(), stoppedAt);
    EXPECT_EQ(board.itemsOnDisplay(), 36);
    // This swap lines up three tomatoes, so an empty list shows that the test due at the glide's
    // end did not run.
    EXPECT_TRUE(board.removals.empty());
    EXPECT_EQ(board.board().activeSwap.count, 0);
    EXPECT_FALSE(board.markShown({2, 1}));
}

}  // namespace
