#pragma once

#include <array>
#include <vector>

#include "board/BoardRules.h"
#include "round/Draws.h"

namespace board {

// The starting boards `itemSetter`: one list of boards per level band, each board a
// [column][row] grid of ingredient kinds with no run on it.
using StartingBoardList = std::vector<KindGrid>;
using ItemSetter = std::array<StartingBoardList, 4>;

// What every board of a list must be: how many boards the list holds, the kinds it
// uses (1 to kinds, each of them on every board) and how many swaps of two
// neighbours make a run on each board.
struct StartingBoardRules {
    int boards;
    int kinds;
    int fewestSwaps;
    int mostSwaps;
};
inline constexpr std::array<StartingBoardRules, 4> kStartingBoardRules{{
    {23, 4, 7, 23},
    {25, 5, 4, 12},
    {24, 6, 2, 10},
    {31, 7, 1, 11},
}};

// The table, as tools/generate_starting_boards wrote it.
ItemSetter buildItemSetter();

// The list a level draws from: one list for each band of twenty levels, the last for
// level 60 and above.
int startingBoardList(int level);
// A board of the level's list, drawn uniformly (a day draws it with the rest of its
// draws, so that a test can script it).
const KindGrid& drawStartingBoard(const ItemSetter& itemSetter, int level, day::Draws& draws);

}  // namespace board
