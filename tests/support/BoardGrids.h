#pragma once

#include "board/BoardRules.h"

// Boards for the board's tests and benchmarks, written as they look on screen.
namespace testing_support::boards {

// Kinds by name: the ingredients, then the power items.
inline constexpr int C = 1, T = 2, P = 3, J = 4, M = 5, O = 6, B = 7;
inline constexpr int Coin = 8, Pizza = 9, Clock = 10, Bomb = 11;

// A board from its rows as they look on screen: the top row first, each row from the
// left.
using ScreenRows = int[board::kRows][board::kColumns];
inline board::KindGrid onScreen(const ScreenRows& rows) {
    board::KindGrid grid{};
    for (int line = 0; line < board::kRows; ++line) {
        for (int column = 0; column < board::kColumns; ++column) {
            grid[column][board::kRows - 1 - line] = static_cast<std::int8_t>(rows[line][column]);
        }
    }
    return grid;
}

// The first board of levels 1 to 19: no run, 18 possible swaps.
inline board::KindGrid firstBoard() {
    const ScreenRows rows = {{1, 3, 4, 3, 2, 3}, {1, 1, 4, 4, 1, 2}, {3, 4, 2, 2, 4, 2},
                             {4, 1, 4, 3, 2, 3}, {4, 1, 2, 2, 4, 2}, {2, 2, 1, 3, 1, 2}};
    return onScreen(rows);
}

// A board of five kinds with no run and no possible swap.
inline board::KindGrid boardWithoutMoves() {
    const ScreenRows rows = {{2, 4, 4, 2, 5, 3}, {1, 5, 3, 3, 4, 4}, {3, 5, 5, 1, 2, 2},
                             {3, 1, 2, 4, 2, 3}, {5, 1, 3, 3, 1, 1}, {5, 2, 3, 3, 5, 2}};
    return onScreen(rows);
}

// A board of two kinds in a checker pattern (mushroom and olive), on which fixtures of
// the other kinds make runs of their own only.
inline board::KindGrid checker() {
    board::KindGrid grid{};
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) grid[column][row] = (column + row) % 2 ? O : M;
    }
    return grid;
}

}  // namespace testing_support::boards
