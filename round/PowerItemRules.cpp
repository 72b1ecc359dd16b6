/*
 * Decides what a power pizza serves and what a bomb takes, working only on the orders and grids
 * passed in. powerItemOf tells power items from other kinds, and bombBlast uses it both to queue
 * what is caught and to find the bombs that spread the blast.
 */
#include "round/PowerItemRules.h"

#include <array>
#include <numeric>

namespace day {

namespace {

using board::Cell;

struct Step {
    int columns, rows;
};
constexpr std::array<Step, 8> kRing{
    {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};

int remainingTotal(const Orders& orders, int slot) {
    const IngredientCounts& needs = orders.needs[slot];
    return std::accumulate(needs.begin(), needs.end(), 0);
}

}  // namespace

std::optional<PowerItem> powerItemOf(int kind) {
    const int index = kind - board::powerItemKind(0);
    if (index < 0 || index >= static_cast<int>(board::kPowerItemNames.size())) return std::nullopt;
    return static_cast<PowerItem>(index);
}

std::optional<int> powerPizzaOrder(const Orders& orders) {
    std::optional<int> chosen;
    // Starting at zero with a strict comparison skips orders that need nothing and keeps the older
    // of equals: totals 5, 7, 7 choose the second slot.
    int largest = 0;
    for (int slot : orders.arrivals) {
        const int total = remainingTotal(orders, slot);
        if (total > largest) {
            largest = total;
            chosen = slot;
        }
    }
    return chosen;
}

Blast bombBlast(const board::KindGrid& kinds, Cell bomb, board::MarkGrid& marks) {
    Blast blast;
    auto take = [&](Cell cell) {
        marks[cell.column][cell.row] = 1;
        blast.cells.push_back(cell);
        if (powerItemOf(kinds[cell.column][cell.row])) blast.setOff.push_back(cell);
    };
    auto ring = [&](Cell centre) {
        for (const Step& step : kRing) {
            const Cell cell{centre.column + step.columns, centre.row + step.rows};
            if (board::onBoard(cell) && marks[cell.column][cell.row] == 0) take(cell);
        }
    };
    // The bomb is marked before any ring is visited, so a neighbouring bomb cannot take it again.
    // Cells already marked on entry are left out too.
    marks[bomb.column][bomb.row] = 1;
    blast.cells.push_back(bomb);
    ring(bomb);
    // The queue grows while it is worked through: index, not iterators.
    for (std::size_t next = 0; next < blast.setOff.size(); ++next) {
        // Copied because ring can append to setOff and move its storage.
        const Cell caught = blast.setOff[next];
        if (powerItemOf(kinds[caught.column][caught.row]) == PowerItem::Bomb) ring(caught);
    }
    return blast;
}

}  // namespace day
