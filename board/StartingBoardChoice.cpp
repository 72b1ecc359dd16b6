/*
 * Picks a board in two steps: the level chooses a list, then a draw chooses within it.
 */
#include "board/StartingBoards.h"

namespace board {

int startingBoardList(int level) {
    // Highest band first: level 45 fails 60 and passes 40.
    if (level >= 60) return 3;
    if (level >= 40) return 2;
    if (level >= 20) return 1;
    return 0;
}

const KindGrid& drawStartingBoard(const ItemSetter& itemSetter, int level, day::Draws& draws) {
    const StartingBoardList& list = itemSetter[startingBoardList(level)];
    return list[draws.between(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace board
