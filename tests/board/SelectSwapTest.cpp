/*
 * Plays the board through touches and simulated time, checking what a tap or a slide selects,
 * swaps or sets off. A test starts the board with begin, whose flag turns on swipe mode, sends
 * gestures and then moves the clock. A swap glides for kGlideMs, one without a run glides back for
 * another kGlideMs, and a removal is followed by a fall of kFallMs; the board refuses touches
 * meanwhile. The controller records removals, counts and activations, which the tests read beside
 * the board's own state. The last test plays several turns on drawn starting boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "board/StartingBoards.h"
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

// The first board with a coin in its top right cell. (2, 0) with (2, 1) lines up three
// tomatoes in row 0; the tomato at (4, 5) swapped with the coin lines up three in
// column 5; the tomato at (5, 4) swapped with the coin makes nothing.
board::KindGrid boardWithCoin() {
    board::KindGrid grid = firstBoard();
    // Column 5 now reads tomato, tomato, cheese, tomato, tomato, coin from the bottom. A tomato
    // arriving from (4, 5) therefore completes rows 3 to 5, while exchanging rows 4 and 5 puts the
    // coin between two tomatoes.
    grid[5][5] = Coin;
    return grid;
}

// One finger on the board: a press on `from`, sliding over `over`, a lift.
struct Gesture {
    Cell from;
    // Empty for a plain tap, which in swipe mode is a press and a lift without a slide.
    std::vector<Cell> over = {};
};

void play(BoardController& board, const Gesture& g) {
    if (g.over.empty()) {
        board.tap(g.from);
    } else {
        board.swipe(g.from, g.over);
    }
}

// A row of the selection's state table: the gestures made, and what is selected and
// marked, whether the two marked items glide and which power items went off.
struct SelectionCase {
    const char* name;
    bool swipe;
    std::vector<Gesture> gestures;
    // A started swap still counts as 2 while its items glide; the selection is dropped when the
    // first glide ends or a power item goes off.
    int count;
    std::vector<Cell> marked;  // the first cell, then the second
    bool gliding;
    std::vector<Cell> activated;
};

class Selection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, FollowsTheStateTable) {
    const SelectionCase& c = GetParam();
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin(), c.swipe);
    // The clock does not move between or after the gestures, so a swap they start is still gliding
    // when the checks below run.
    for (const Gesture& g : c.gestures) play(board, g);

    const board::ActiveSwap& selection = board.board().activeSwap;
    EXPECT_EQ(selection.count, c.count);
    // The cells are compared just as far as the count reaches. With nothing selected, marked is
    // empty and front() would be undefined.
    if (c.count > 0) {
        EXPECT_EQ(selection.first, c.marked.front());
    }
    if (c.count > 1) {
        EXPECT_EQ(selection.second, c.marked.back());
    }
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 6; ++row) {
            const Cell cell{column, row};
            const bool marked = std::count(c.marked.begin(), c.marked.end(), cell) > 0;
            EXPECT_EQ(board.markShown(cell), marked) << column << "," << row;
        }
    }
    // The hint timer runs only while nothing is selected.
    EXPECT_EQ(board.board().helpTimer.running(), c.count == 0);

    std::vector<Cell> activated;
    // An activation is a pair of the power item's name and its cell; the table compares the cells.
    for (const auto& [name, cell] : board.activations) activated.push_back(cell);
    EXPECT_EQ(activated, c.activated);
    if (!c.activated.empty()) return;  // its refill has started the fall of every item
    // An item outside the swap must stand still, which tells a glide of two items from a movement
    // of the whole board.
    const bool farItemMoves = harness.tweener.isTweening(board.itemAt({3, 3}));
    EXPECT_FALSE(farItemMoves);
    for (Cell cell : c.marked) {
        EXPECT_EQ(harness.tweener.isTweening(board.itemAt(cell)), c.gliding);
    }
    // A glide locks the entire board, so a cell that takes no part in the swap is asked.
    EXPECT_EQ(board.takesTouches({0, 5}), !c.gliding);
}

// Has to stay the cell that boardWithCoin gives its coin, since the table expects activations
// here.
const Cell kCoin{5, 5};

// The braces tell gestures apart: {{{2, 0}}, {{2, 1}}} is two taps, while {{{2, 0}, {{2, 1}}}} is
// one press on (2, 0) that slides onto (2, 1). Pressing or tapping a power item sets it off at
// once and leaves nothing selected. Sliding onto one swaps it if it neighbours the selected item
// and otherwise passes over it.
INSTANTIATE_TEST_SUITE_P(
    TapAndSwipe, Selection,
    ::testing::Values(
        SelectionCase{"tap_selects", false, {{{0, 0}}}, 1, {{0, 0}}, false, {}},
        SelectionCase{"tap_again_deselects", false, {{{0, 0}}, {{0, 0}}}, 0, {}, false, {}},
        SelectionCase{
            "tap_far_item_moves_selection", false, {{{0, 0}}, {{3, 3}}}, 1, {{3, 3}}, false, {}},
        SelectionCase{
            "tap_diagonal_moves_selection", false, {{{0, 0}}, {{1, 1}}}, 1, {{1, 1}}, false, {}},
        SelectionCase{
            "tap_neighbour_swaps", false, {{{2, 0}}, {{2, 1}}}, 2, {{2, 0}, {2, 1}}, true, {}},
        SelectionCase{"tap_power_item_sets_it_off", false, {{kCoin}}, 0, {}, false, {kCoin}},
        SelectionCase{
            "tap_power_item_drops_selection", false, {{{4, 5}}, {kCoin}}, 0, {}, false, {kCoin}},
        SelectionCase{"press_selects", true, {{{0, 0}}}, 1, {{0, 0}}, false, {}},
        SelectionCase{"press_selected_item_again_does_nothing",
                      true,
                      {{{0, 0}}, {{0, 0}}},
                      1,
                      {{0, 0}},
                      false,
                      {}},
        SelectionCase{
            "press_far_item_moves_selection", true, {{{0, 0}}, {{3, 3}}}, 1, {{3, 3}}, false, {}},
        SelectionCase{"slide_onto_neighbour_swaps",
                      true,
                      {{{2, 0}, {{2, 1}}}},
                      2,
                      {{2, 0}, {2, 1}},
                      true,
                      {}},
        SelectionCase{"slide_onto_diagonal_moves_selection",
                      true,
                      {{{0, 0}, {{1, 1}}}},
                      1,
                      {{1, 1}},
                      false,
                      {}},
        SelectionCase{"slide_onto_neighbouring_power_item_swaps",
                      true,
                      {{{4, 5}, {kCoin}}},
                      2,
                      {{4, 5}, kCoin},
                      true,
                      {}},
        SelectionCase{"press_power_item_sets_it_off", true, {{kCoin}}, 0, {}, false, {kCoin}},
        SelectionCase{
            "power_item_never_starts_a_swap", true, {{kCoin, {{4, 5}}}}, 0, {}, false, {kCoin}},
        // Sliding over a power item away from the selection leaves the selection be,
        // so the power item cannot become the first item of a swap with its neighbour.
        SelectionCase{"slide_over_far_power_item_keeps_selection",
                      true,
                      {{{3, 5}, {kCoin}}},
                      1,
                      {{3, 5}},
                      false,
                      {}},
        SelectionCase{"slide_over_far_power_item_onto_its_neighbour_moves_selection",
                      true,
                      {{{3, 5}, {kCoin, {5, 4}}}},
                      1,
                      {{5, 4}},
                      false,
                      {}},
        SelectionCase{"press_power_item_far_from_selection_sets_it_off",
                      true,
                      {{{0, 0}}, {kCoin}},
                      0,
                      {},
                      false,
                      {kCoin}}),
    testing_support::CaseName());

// The parameter is true for swipe mode and false for tap mode. A swap must end the same way
// whichever gesture made it.
class Swapping : public ::testing::TestWithParam<bool> {};

TEST_P(Swapping, ASwapWithoutARunGlidesBackIn800MsAndLeavesTheBoardAsItWas) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin(), GetParam());
    const board::KindGrid before = board.board().kinds();
    const board::MoveList movesBefore = board.board().possibleMoves;
    const Cell first{3, 0}, second{4, 0};
    {
        // Confirms on a copy that this swap really lines nothing up, so a change to the first
        // board fails here and not in the timing checks below.
        board::KindGrid swapped = before;
        std::swap(swapped[3][0], swapped[4][0]);
        ASSERT_FALSE(board::holdsRun(swapped));
    }
    // The reference follows the item itself, while itemAt looks up whatever item a cell holds at
    // that moment. Comparing the two at the end shows that the same item came back.
    platform::DisplayItem& firstItem = board.itemAt(first);
    const auto& pos = board.board().pos;
    if (GetParam()) {
        board.swipe(first, {second});
    } else {
        board.tap(first);
        board.tap(second);
    }

    board.advance(BoardController::kGlideMs / 2);
    // Halfway through the glide the item has covered the eased share of the distance between
    // columns 3 and 4, not simply half of it.
    const double eased = platform::ease(platform::Ease::EaseIn, 0.5);
    EXPECT_DOUBLE_EQ(firstItem.x(), pos[3][0].x + (pos[4][0].x - pos[3][0].x) * eased);
    board.advance(BoardController::kGlideMs / 2);
    EXPECT_DOUBLE_EQ(firstItem.x(), pos[4][0].x);
    // The marks go when the first glide ends, before the items start back.
    EXPECT_FALSE(board.markShown(first));
    // Stopping one millisecond short and then adding it pins the moment when the board takes
    // touches again: two full glides after the swap began.
    board.advance(BoardController::kGlideMs - 1);
    EXPECT_FALSE(board.takesTouches({0, 5}));
    board.advance(1);
    EXPECT_TRUE(board.takesTouches({0, 5}));
    EXPECT_DOUBLE_EQ(firstItem.x(), pos[3][0].x);
    EXPECT_EQ(&board.itemAt(first), &firstItem);
    EXPECT_EQ(board.board().kinds(), before);
    EXPECT_EQ(board.board().possibleMoves, movesBefore);
    EXPECT_EQ(board.board().activeSwap.count, 0);
    EXPECT_TRUE(board.removals.empty());
}

TEST_P(Swapping, ASwapWithARunRemovesItAndTheBoardTakesTouchesWhenItHasSettled) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin(), GetParam());
    // The swap lifts this cheese to row 1 and brings the tomato down to row 0. Once the three
    // tomatoes are gone the cheese drops back to row 0, so the same item is expected at (2, 0)
    // again.
    platform::DisplayItem& risen = board.itemAt({2, 0});  // a cheese; the tomato comes down
    if (GetParam()) {
        board.swipe({2, 1}, {{2, 0}});
    } else {
        board.tap({2, 1});
        board.tap({2, 0});
    }
    board.advance(BoardController::kGlideMs);
    ASSERT_EQ(board.removals.size(), 1u);
    EXPECT_FALSE(board.removals[0].noMoves);
    std::vector<Cell> removed;
    for (const auto& column : board.removals[0].cells) {
        for (Cell cell : column) {
            if (cell != board::kNoCell) removed.push_back(cell);
        }
    }
    // The removal list runs column by column, so the three cells of row 0 come out from left to
    // right.
    EXPECT_EQ(removed, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_EQ(board.counts.size(), 1u);
    EXPECT_EQ(board.counts[0][T - 1], 3);
    EXPECT_TRUE(board.multipliers.empty());
    EXPECT_EQ(&board.itemAt({2, 0}), &risen);  // the swap stands, fallen into row 0
    // The new items are on display as soon as the run is removed, before the fall has taken any
    // time.
    EXPECT_EQ(board.itemsOnDisplay(), 36);
    EXPECT_FALSE(board.takesTouches({0, 5}));
    // One fall is enough here because the new items line up no further run; another run would be
    // removed in turn and keep the board from taking touches.
    board.advance(BoardController::kFallMs);
    EXPECT_TRUE(board.takesTouches({0, 5}));
    EXPECT_FALSE(board::holdsRun(board.board().kinds()));
}

INSTANTIATE_TEST_SUITE_P(TapAndSwipe, Swapping, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "swipe" : "tap"; });

// Runs in swipe mode because tapping the coin would set it off. Sliding the tomato onto it makes
// the coin the second item of an ordinary swap, so it trades places and is not activated.
TEST(Swapping, AnIngredientSwappedWithAPowerItemLeavesItInItsFormerCell) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin(), true);
    platform::DisplayItem& coin = board.itemAt(kCoin);
    board.swipe({4, 5}, {kCoin});
    board.advance(BoardController::kGlideMs);
    ASSERT_EQ(board.counts.size(), 1u);
    EXPECT_EQ(board.counts[0][T - 1], 3);  // column 5, rows 3 to 5
    EXPECT_EQ(&board.itemAt({4, 5}), &coin);
    EXPECT_TRUE(board.activations.empty());
}

TEST(Swapping, APowerItemSwappedIntoNoRunGlidesBack) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin(), true);
    platform::DisplayItem& coin = board.itemAt(kCoin);
    board.swipe({5, 4}, {kCoin});
    // Covers the glide out and the glide back.
    board.advance(2 * BoardController::kGlideMs);
    EXPECT_EQ(&board.itemAt(kCoin), &coin);
    EXPECT_DOUBLE_EQ(coin.y(), board.board().pos[5][5].y);
    EXPECT_TRUE(board.removals.empty());
    EXPECT_TRUE(board.takesTouches(kCoin));
}

TEST(PowerItems, ATappedPowerItemGoesUncountedAndTheBoardSettles) {
    Harness harness;
    BoardController board(harness);
    board.begin(boardWithCoin());
    // Holding the item keeps it alive after it leaves the board, and also keeps the refill from
    // laying it out again as a new item, so its parent stays null.
    const platform::ItemPtr coin = board.itemAt(kCoin).shared();
    board.tap(kCoin);
    ASSERT_EQ(board.activations.size(), 1u);
    EXPECT_EQ(board.activations[0].first, "coin");
    ASSERT_EQ(board.removals.size(), 1u);
    // This removal lists one cell in a single inner list, unlike a run's removal, which has a 6 by
    // 6 shape padded with kNoCell.
    EXPECT_EQ(board.removals[0].cells, (board::RemovalList{{kCoin}}));
    ASSERT_EQ(board.counts.size(), 1u);
    // The removal still reports its counts, but they are zero for each ingredient kind.
    EXPECT_EQ(board.counts[0], board::KindCounts{});
    EXPECT_EQ(coin->parent(), nullptr);
    // The marks are cleared within the tap itself; no time has passed yet.
    EXPECT_EQ(board.board().removalGrid, board::MarkGrid{});
    // The hint timer keeps running from the touch through the refill.
    EXPECT_TRUE(board.board().helpTimer.running());
    board.advance(BoardController::kFallMs);
    EXPECT_TRUE(board.takesTouches({0, 0}));
}

TEST(Play, ABoardFromTheTableOfEachBandPlaysByTouch) {
    for (int level : {1, 20, 40, 60}) {
        // The level also seeds the harness, so each level repeats its own game from run to run.
        Harness harness(static_cast<std::uint64_t>(level));
        BoardController board(harness);
        core::GameMain& game = harness.game();
        board.begin(board::drawStartingBoard(game.itemSetter, level, *game.draws));
        // A drawn starting board must not already hold runs, which would be removed before the
        // first touch.
        EXPECT_TRUE(board.removals.empty()) << "level " << level;
        for (int turn = 0; turn < 5; ++turn) {
            ASSERT_TRUE(board.takesTouches({0, 0})) << "level " << level << " turn " << turn;
            // Swaps are listed before lone power items, so the first entry is a swap whenever the
            // board has one, and tapping its two cells plays it.
            const board::Move move = board.board().possibleMoves[0];
            const std::size_t removed = board.counts.size();
            board.tap(move.first);
            board.tap(move.second);
            // The number of cascades is not known in advance, so the clock moves in steps of 100
            // ms until the board takes touches, for at most 5000 ms. If it has not settled by
            // then, the check at the start of the next turn ends the test.
            for (int wait = 0; wait < 50 && !board.takesTouches({0, 0}); ++wait) board.advance(100);
            // Cascades may add further reports, so the turn asks for at least one new count and
            // not for exactly one.
            EXPECT_GT(board.counts.size(), removed) << "level " << level << " turn " << turn;
        }
    }
}

}  // namespace
