/*
 * Finds the placeholder of each cell by its numbered name.
 */
#include "board/Placeholders.h"

#include "screens/ScreenParts.h"

namespace board {

std::string placeholderName(Cell cell) {
    // Row 0 is the bottom row: {2, 0} gives 6 * 5 + 2 + 1 = 33, and {0, 5} gives 1.
    const int number = kColumns * (kRows - 1 - cell.row) + cell.column + 1;
    return screens::numberedName("item", number);
}

Match_3::Placeholders placeholderGrid(const platform::DisplayItem& screen) {
    Match_3::Placeholders grid(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            grid[column].push_back(&screen.get(placeholderName({column, row})));
        }
    }
    return grid;
}

}  // namespace board
