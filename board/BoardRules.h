#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/FixedList.h"

// The rules of the board as plain functions over a grid of kinds: finding the runs,
// the cells to remove, the order of the refill and the search for possible moves.
// The board calls them on the kinds of its items; tests and benchmarks call them
// directly.

namespace board {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 6;

// A kind is the state number of a board item: 1 to 7 are the ingredients (cheese,
// tomato, pepperoni, jalapeno, mushroom, olive, bacon), the named states after them
// the power items, in this order.
inline constexpr int kIngredientKinds = 7;
inline constexpr std::array<std::string_view, 4> kPowerItemNames{"coin", "pizza", "clock", "bomb"};
inline constexpr int kItemStates = kIngredientKinds + static_cast<int>(kPowerItemNames.size());

constexpr bool isIngredient(int kind) {
    return kind >= 1 && kind <= kIngredientKinds;
}
// The state number of a power item by its index in kPowerItemNames.
constexpr int powerItemKind(int index) {
    return kIngredientKinds + 1 + index;
}

// A cell: column 0 to 5 from the left, row 0 to 5 from the bottom.
struct Cell {
    int column = -1;
    int row = -1;
    friend bool operator==(const Cell&, const Cell&) = default;
};
inline constexpr Cell kNoCell{-1, -1};

constexpr bool onBoard(Cell cell) {
    return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows;
}

// Whether two cells share an edge.
constexpr bool neighbours(Cell a, Cell b) {
    const int columns = a.column > b.column ? a.column - b.column : b.column - a.column;
    const int rows = a.row > b.row ? a.row - b.row : b.row - a.row;
    return columns + rows == 1;
}

// Board grids are [column][row].
using KindGrid = std::array<std::array<std::int8_t, kRows>, kColumns>;
using MarkGrid = std::array<std::array<std::uint8_t, kRows>, kColumns>;  // 1 marks a cell

// Upwards along a column, or rightwards along a row.
enum class Direction { Vertical, Horizontal };

// A line of three to five like ingredients from its first cell upwards or rightwards.
struct Run {
    Cell first;
    Direction direction = Direction::Vertical;
    int length = 0;
    friend bool operator==(const Run&, const Run&) = default;
};
// Every cell starts at most one run each way.
using RunList = FixedList<Run, 2 * kColumns * kRows>;

// The runs of the board in scan order: column by column from the left, each column
// from the bottom up, and from each cell the upward run before the rightward one.
// From each cell the longest line of five, four or three like ingredients counts,
// so a line of n like ingredients is n - 2 runs, and lines that cross share a cell.
RunList findRuns(const KindGrid& kinds);
// The cells of each ingredient kind as bits, bit column * kRows + row: a board in the
// shape in which the move search tests its copies quickly.
using CellBits = std::uint64_t;
constexpr CellBits bitOf(Cell cell) {
    return CellBits{1} << (cell.column * kRows + cell.row);
}
struct KindCells {
    std::array<CellBits, kIngredientKinds + 1> of{};  // by kind; of[0] stays empty
};
KindCells cellsOfKinds(const KindGrid& kinds);

// Whether the board holds any run at all.
bool holdsRun(const KindGrid& kinds);
bool holdsRun(const KindCells& cells);
// Marks every cell of the run, or of every run, with a 1 (marks already there stay).
void markRun(const Run& run, MarkGrid& marks);
void markRuns(const RunList& runs, MarkGrid& marks);

// A removal list: lists of cells, where kNoCell stands for no cell.
using RemovalList = std::vector<std::vector<Cell>>;
// The marked cells as a [column][row] grid: a marked cell holds itself, every other
// cell kNoCell.
RemovalList removalList(const MarkGrid& marks);
// Every cell of the board, as a [column][row] grid.
RemovalList allCells();

// A possible move: a swap of two neighbours (the lower or the left cell first), or a
// power item (second is kNoCell).
struct Move {
    Cell first;
    Cell second = kNoCell;
    bool isSwap() const { return second != kNoCell; }
    friend bool operator==(const Move&, const Move&) = default;
};
using MoveList = FixedList<Move, 2 * kColumns*(kRows - 1) + kColumns * kRows>;

// Appends the move when the board `copy` (with the move's swap made) holds a run.
void checkPossibleSwap(const KindCells& copy, const Move& move, MoveList& moves);
// Every move the player can make: the swaps that make a run (all vertical ones, then
// all horizontal ones), then the power items, each group in scan order. A swap whose
// lower or left cell holds a power item is not a move of its own; the power item is.
MoveList findPossibleMoves(const KindGrid& kinds);

// The cells a refill empties and fills, in its order: column by column from the left,
// each column from the top row down; every cell in full mode, else the marked ones.
template <class Fill>
void forEachRefilledCell(const MarkGrid& marks, bool full, Fill&& fill) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            if (full || marks[column][row] != 0) fill(Cell{column, row});
        }
    }
}

// The kinds after a refill of the marked cells: each column closes up over its
// emptied cells and the new kinds, drawn from newKind() in refill order, enter at
// the top of the column, the first of them lowest.
template <class NewKind>
void refillKinds(KindGrid& kinds, const MarkGrid& marks, NewKind&& newKind) {
    forEachRefilledCell(marks, false, [&](Cell cell) {
        auto& column = kinds[cell.column];
        for (int row = cell.row; row < kRows - 1; ++row) column[row] = column[row + 1];
        column[kRows - 1] = static_cast<std::int8_t>(newKind());
    });
}

// Where a new item waits before it falls into a column whose top cell is at y = top.
// Normal mode, given the y of the item just below it in the column: just above the
// column, or, when that item is a new one already waiting above the column, stacked
// on it, so the new items land in the order they were made.
double refillStartY(double top, double height, double gap, double belowY);
// Full mode: the item that will land in `row`, stacked with the column's others.
double fullRefillStartY(double top, double height, double gap, int row);

}  // namespace board
