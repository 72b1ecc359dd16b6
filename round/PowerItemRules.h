#pragma once

#include <optional>
#include <vector>

#include "board/BoardRules.h"
#include "round/DayState.h"

// The power items' choices as plain functions: the order a power pizza serves, and
// the cells a bomb's blast takes and the power items it sets off.

namespace day {

// The four power items, in the order of board::kPowerItemNames.
enum class PowerItem { Coin, Pizza, Clock, Bomb };
// The power item of a board kind; none for an ingredient or an empty cell.
std::optional<PowerItem> powerItemOf(int kind);

// A power pizza that finds no order to serve pays this into the day's takings.
inline constexpr double kPowerPizzaCash = 10;

// The waiting order the power pizza serves: the one with the largest remaining
// total, the oldest among equals; none when no order waits or every waiting order
// needs nothing more.
std::optional<int> powerPizzaOrder(const Orders& orders);

// A bomb's blast over the board.
struct Blast {
    // The cells removed together: the bomb's own first, each cell once.
    std::vector<board::Cell> cells;
    // The power items caught, in the order they act; a bomb among them blasts its own
    // ring as it acts, adding what it catches to the end.
    std::vector<board::Cell> setOff;
};
// The bomb at `bomb` goes off. Its eight neighbours on the board are visited in
// this order: right and down, right, right and up, up, left and up, left, left and
// down, down. Each bomb caught visits its own ring the same way, skipping the cells
// taken already. Every cell of the blast is marked in `marks`.
Blast bombBlast(const board::KindGrid& kinds, board::Cell bomb, board::MarkGrid& marks);

}  // namespace day
