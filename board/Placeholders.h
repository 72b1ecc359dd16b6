#pragma once

#include <string>

#include "board/BoardRules.h"
#include "board/Match_3.h"
#include "platform/DisplayItem.h"

namespace board {

// The name of a cell's placeholder on the game screen: item01 to item36 in reading
// order from the top left, so the bottom row is item31 to item36.
std::string placeholderName(Cell cell);

// The game screen's 36 placeholders as the board's [column][row] grid.
Match_3::Placeholders placeholderGrid(const platform::DisplayItem& screen);

}  // namespace board
