#include "tests/support/BoardController.h"

#include <algorithm>

#include "board/Placeholders.h"

namespace testing_support {

using board::Cell;

BoardController::BoardController(Harness& harness)
    : harness_(harness), game_(harness.startToMenu()) {
    while (game_.tweener.isTweening(root())) harness_.advance(50);  // the screen fading in
    root().setState("game");
    game_.itemsPos = board::placeholderGrid(root());
    // The frame and its children stop taking touches, leaving them to the items on the board.
    platform::DisplayItem& frame = root().get("gameFrame");
    frame.setTakesTouches(false);
    frame.setChildrenTakeTouches(false);

    // The slots capture this, so the controller has to stay alive and in place for as long as the
    // board may call them.
    board::Functions& slots = board().functions;
    slots.removeSwappableItem = [this](const board::RemovalList& cells, bool noMoves) {
        removeSwappableItem(cells, noMoves);
    };
    slots.addMultiplier = [this](double x, double y) { multipliers.emplace_back(x, y); };
    slots.itemCounter = [this](const board::KindCounts& c) { counts.push_back(c); };
    slots.pulseItem = [this](const std::string& direction,
                             const std::vector<effects::PulseEntry>& entries) {
        // The call is recorded, then each item is really tweened, so its position and scale change
        // as in a pulse: scale 1 with amount 0.1 goes to 0.9.
        pulses.push_back({direction, entries});
        for (const effects::PulseEntry& entry : entries) {
            const double to = entry.scale - entry.amount;
            game_.tweener.add(entry.item->shared(), platform::TweenSpec{{.x = entry.x + kPulseShift,
                                                                         .y = entry.y + kPulseShift,
                                                                         .scaleX = to,
                                                                         .scaleY = to},
                                                                        1,
                                                                        0,
                                                                        platform::Ease::EaseInBack,
                                                                        {}});
        }
    };
    slots.selectItem = [this](platform::DisplayItem& item) { selectItem(item); };
    // Names and handlers are filled side by side, so an item's handler has the same index as its
    // name. A handler notes the activation and removes only its own cell, through the same slot as
    // a match, so it lands in removals too.
    for (std::string_view name : board::kPowerItemNames) {
        board().specialItems.names.emplace_back(name);
        board().specialItems.handlers.push_back([this, name](Cell cell) {
            activations.emplace_back(name, cell);
            board().functions.removeSwappableItem(board::RemovalList{{cell}}, false);
        });
    }
}

// Matches can only be looked for once the items are laid out. Call layOut alone to get a board
// that has not been checked yet.
void BoardController::begin(const board::KindGrid& kinds, bool swipe) {
    layOut(kinds, swipe);
    board().checkMatches();
    board().startHelpTimer();
}

// The positions come first, since the children are placed by them.
void BoardController::layOut(const board::KindGrid& kinds, bool swipe) {
    board().mouseOverEnabled = swipe;
    board().getPos(game_.itemsPos);
    board().addChildren(root(), kinds);
}

void BoardController::tap(Cell cell) {
    harness_.touch(board::placeholderName(cell));
}

void BoardController::swipe(Cell from, const std::vector<Cell>& over) {
    std::vector<std::string> paths;
    for (Cell cell : over) paths.push_back(board::placeholderName(cell));
    harness_.swipe(board::placeholderName(from), paths);
}

// The whole board is replaced, so the refill is worked out for all cells before the board starts
// asking for new items.
void BoardController::acknowledgeNoMoves() {
    expectRefill(true);
    board().removeThenAddChildren(root(), board::allCells(), true);
}

// An item counts as touchable with a handler for either kind of touch, so this holds for tapped
// and swiped boards alike.
bool BoardController::takesTouches(Cell cell) {
    platform::DisplayItem& item = itemAt(cell);
    const auto& handlers = item.touches(platform::TouchKind::Down);
    return !handlers.empty() || !item.touches(platform::TouchKind::Over).empty();
}

int BoardController::itemsOnDisplay() const {
    const auto children = game_.root().activeChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](auto* child) {
        return child->name() == "swappableItem";
    }));
}

// With no moves left the game ends and nothing is refilled here; acknowledgeNoMoves does that as a
// separate step.
void BoardController::removeSwappableItem(const board::RemovalList& cells, bool noMoves) {
    removals.push_back({cells, noMoves});
    if (noMoves) {
        board().endGame(root(), false);
        return;
    }
    expectRefill(false);
    board().removeThenAddChildren(root(), cells, false);
}

// Prepares landed_, the kinds as they will stand after the fall, and landing_, the queue of cells
// for new items. Items fall towards row 0, so a column with two marked cells gets its new items in
// its last two rows. Columns are queued in order, which must match the order in which the board
// asks for items.
void BoardController::expectRefill(bool full) {
    landed_ = board().kinds();
    landing_.clear();
    const board::MarkGrid& marks = board().removalGrid;
    for (int column = 0; column < board::kColumns; ++column) {
        const int emptied =
            full ? board::kRows
                 : static_cast<int>(std::count(marks[column].begin(), marks[column].end(), 1));
        for (int row = board::kRows - emptied; row < board::kRows; ++row) {
            landing_.push_back({column, row});
        }
    }
    if (full) {
        landed_ = {};
    } else {
        // New cells hold 0 until selectItem gives them a kind.
        board::refillKinds(landed_, marks, [] { return 0; });
    }
}

// A scripted kind wins. Otherwise kinds are tried in the landing cell from 1 upwards and the first
// that makes no run is kept: if 1 would complete a run, 2 is tried. When all below
// kIngredientKinds make one, kIngredientKinds itself is taken untried. With no cell queued and
// nothing scripted, the kind is 1.
void BoardController::selectItem(platform::DisplayItem& item) {
    const Cell cell = landing_.empty() ? board::kNoCell : landing_.front();
    if (!landing_.empty()) landing_.pop_front();
    int kind = 1;
    if (!nextKinds.empty()) {
        kind = nextKinds.front();
        nextKinds.pop_front();
    } else if (board::onBoard(cell)) {
        for (kind = 1; kind < board::kIngredientKinds; ++kind) {
            landed_[cell.column][cell.row] = static_cast<std::int8_t>(kind);
            if (!board::holdsRun(landed_)) break;
        }
    }
    // Scripted kinds are written down as well, so that later choices in the same refill see them.
    if (board::onBoard(cell)) landed_[cell.column][cell.row] = static_cast<std::int8_t>(kind);
    item.setState(kind);
}

}  // namespace testing_support
