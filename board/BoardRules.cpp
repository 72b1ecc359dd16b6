#include "board/BoardRules.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace board {

namespace {

constexpr int kShortestRun = 3;
constexpr int kLongestRun = 5;

// A direction of the scan: upwards or rightwards.
template <int Columns, int Rows>
struct Step {
    static constexpr int columns = Columns, rows = Rows;
};
using Up = Step<0, 1>;
using Right = Step<1, 0>;

// Runs only go up or right, so a cell past a line's end lies past the top row or the
// last column.
bool holds(const KindGrid& kinds, int column, int row, int kind) {
    return column < kColumns && row < kRows && kinds[column][row] == kind;
}

// The length of the run that starts at (column, row) and goes along S, or 0: the first
// cell and up to four more that hold ingredients of its kind. (A power item never
// starts a run: the cell after it would have to hold a power item of the same kind,
// and that is no ingredient.)
template <class S>
int runLength(const KindGrid& kinds, int column, int row) {
    const int kind = kinds[column][row];
    if (!isIngredient(kind)) return 0;
    int length = 1;
    while (length < kLongestRun &&
           holds(kinds, column + length * S::columns, row + length * S::rows, kind)) {
        ++length;
    }
    return length >= kShortestRun ? length : 0;
}

// Three cells of a kind in a column are three neighbouring bits that do not run past
// the column's top; three in a row are bits kRows apart.
constexpr CellBits kStartsOfColumnLines = [] {
    CellBits bits = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row + kShortestRun <= kRows; ++row) bits |= bitOf({column, row});
    }
    return bits;
}();

bool holdsLineOfThree(CellBits cells) {
    const CellBits inColumn = cells & (cells >> 1) & (cells >> 2) & kStartsOfColumnLines;
    const CellBits inRow = cells & (cells >> kRows) & (cells >> (2 * kRows));
    return (inColumn | inRow) != 0;
}

constexpr bool isPowerItem(int kind) {
    return kind > kIngredientKinds && kind <= kItemStates;
}

}  // namespace

RunList findRuns(const KindGrid& kinds) {
    // The cells where a line of three starts, found for all kinds at once; their bits
    // run in scan order, so only those cells are measured, in that order.
    const KindCells cells = cellsOfKinds(kinds);
    CellBits upward = 0, rightward = 0;
    for (const CellBits bits : cells.of) {
        upward |= bits & (bits >> 1) & (bits >> 2) & kStartsOfColumnLines;
        rightward |= bits & (bits >> kRows) & (bits >> (2 * kRows));
    }
    RunList runs;
    for (CellBits starts = upward | rightward; starts != 0; starts &= starts - 1) {
        const int bit = std::countr_zero(starts);
        const int column = bit / kRows, row = bit % kRows;
        if ((upward >> bit) & 1) {
            runs.push_back({{column, row}, Direction::Vertical, runLength<Up>(kinds, column, row)});
        }
        if ((rightward >> bit) & 1) {
            runs.push_back(
                {{column, row}, Direction::Horizontal, runLength<Right>(kinds, column, row)});
        }
    }
    return runs;
}

KindCells cellsOfKinds(const KindGrid& kinds) {
    KindCells cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const int kind = kinds[column][row];
            if (isIngredient(kind)) cells.of[kind] |= bitOf({column, row});
        }
    }
    return cells;
}

bool holdsRun(const KindCells& cells) {
    for (int kind = 1; kind <= kIngredientKinds; ++kind) {
        if (holdsLineOfThree(cells.of[kind])) return true;
    }
    return false;
}

bool holdsRun(const KindGrid& kinds) {
    return holdsRun(cellsOfKinds(kinds));
}

void markRun(const Run& run, MarkGrid& marks) {
    const bool up = run.direction == Direction::Vertical;
    for (int i = 0; i < run.length; ++i) {
        marks[run.first.column + (up ? 0 : i)][run.first.row + (up ? i : 0)] = 1;
    }
}

void markRuns(const RunList& runs, MarkGrid& marks) {
    for (const Run& run : runs) markRun(run, marks);
}

RemovalList removalList(const MarkGrid& marks) {
    RemovalList list(kColumns, std::vector<Cell>(kRows, kNoCell));
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (marks[column][row] == 1) list[column][row] = {column, row};
        }
    }
    return list;
}

RemovalList allCells() {
    RemovalList list(kColumns, std::vector<Cell>(kRows));
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) list[column][row] = {column, row};
    }
    return list;
}

// The copy is tested as the match check sees it, power items never making a run, so
// that a move listed here (and shown as a hint) always removes something.
void checkPossibleSwap(const KindCells& copy, const Move& move, MoveList& moves) {
    if (holdsRun(copy)) moves.push_back(move);
}

MoveList findPossibleMoves(const KindGrid& kinds) {
    MoveList moves;
    const KindCells cells = cellsOfKinds(kinds);
    // A swap changes the cells of one or two kinds; whether the others hold a line is
    // the same for every swap, so it is found once. The answer for each swap is that of
    // checkPossibleSwap on the swapped copy.
    unsigned kindsInLine = 0;
    for (int kind = 1; kind <= kIngredientKinds; ++kind) {
        if (holdsLineOfThree(cells.of[kind])) kindsInLine |= 1u << kind;
    }
    auto trySwap = [&](Cell lower, Cell upper) {
        const int lowerKind = kinds[lower.column][lower.row];
        const int upperKind = kinds[upper.column][upper.row];
        if (!isIngredient(lowerKind)) return;
        // Each kind leaves its cell for the other one; two alike leave their cells as
        // they were.
        const CellBits both = bitOf(lower) | bitOf(upper);
        const bool alike = lowerKind == upperKind;
        unsigned moved = 1u << lowerKind;
        bool inLine = holdsLineOfThree(alike ? cells.of[lowerKind] : cells.of[lowerKind] ^ both);
        if (isIngredient(upperKind) && !alike) {
            moved |= 1u << upperKind;
            inLine = inLine || holdsLineOfThree(cells.of[upperKind] ^ both);
        }
        if (inLine || (kindsInLine & ~moved) != 0) moves.push_back({lower, upper});
    };
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row + 1 < kRows; ++row) trySwap({column, row}, {column, row + 1});
    }
    for (int column = 0; column + 1 < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) trySwap({column, row}, {column + 1, row});
    }
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (isPowerItem(kinds[column][row])) moves.push_back({{column, row}});
        }
    }
    return moves;
}

double refillStartY(double top, double height, double gap, double belowY) {
    return belowY >= top ? top - height + gap : belowY - height + 3 * gap;
}

double fullRefillStartY(double top, double height, double gap, int row) {
    const int k = kRows - row;  // 1 for the column's first new item, 6 for its last
    return top - height * k + 3 * gap * k - height / 2;
}

}  // namespace board
