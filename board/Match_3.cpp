/*
 * Plays a match board from touch to rest: two chosen neighbours glide into each other's place, the
 * grid takes the swap, and a search for runs either keeps it or glides them back. Runs go to the
 * controller through functions, and removeThenAddChildren then refills the marked cells; the last
 * landing starts the next search, until no run is left and input reopens or a new board is asked
 * for. swappableItems, removalGrid and activeSwap carry the state between these steps. getPos must
 * come before addChildren, which places items by the positions and scale it read.
 */
#include "board/Match_3.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace board {

using platform::DisplayItem;
using platform::Ease;
using platform::ItemPtr;
using platform::TouchKind;
using platform::TweenSpec;

namespace {

constexpr char kItemSymbol[] = "SwappableItem";
constexpr char kSelectionMark[] = "siSelection";
constexpr double kGlideSeconds = 0.4;
constexpr double kFallSeconds = 0.6;
constexpr double kFallDelaySeconds = 0.1;
constexpr double kPulseAmount = 0.1;
// Every fall takes as long as every other, so the last cell's fall ends the refill.
constexpr Cell kLastToLand{kColumns - 1, kRows - 1};

bool holdsIngredient(const DisplayItem& item) {
    return isIngredient(item.state());
}

}  // namespace

// The tweener, the generator and the layout are kept as references, so they must outlive the
// board.
Match_3::Match_3(platform::Clock& clock, platform::Tweener& tweener, platform::Random& random,
                 const screens::Layout& layout)
    : helpTimer(clock, helpTimerLength), tweener_(tweener), random_(random), layout_(layout) {}

// ---------------------------------------------------------------- the day's board

void Match_3::getPos(const Placeholders& itemsPos) {
    // The whole grid is tested before anything is read, so a wrong size or a null placeholder
    // throws with the board's geometry unchanged.
    const bool regular =
        itemsPos.size() == kColumns && std::all_of(itemsPos.begin(), itemsPos.end(), [](auto& c) {
            return c.size() == kRows &&
                   std::none_of(c.begin(), c.end(), [](auto* p) { return !p; });
        });
    if (!regular) throw std::invalid_argument("the board needs six columns of six placeholders");
    const DisplayItem& origin = *itemsPos[0][0];
    // The gap is the space between the first two columns: with x 10 and width 50, and the next
    // column at x 64, it is 4.
    gap = itemsPos[1][0]->x() - origin.x() - origin.width();
    // Later calls keep the first positions and scale, and do not hide the placeholders or turn off
    // their touches again.
    if (!positionsRead_) {
        scale = origin.scaleX();
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                DisplayItem& placeholder = *itemsPos[column][row];
                pos[column][row] = {placeholder.x(), placeholder.y()};
                placeholder.setVisible(false);
                placeholder.setTakesTouches(false);
            }
        }
        positionsRead_ = true;
    }
    gridSize = {static_cast<int>(itemsPos.size()), static_cast<int>(itemsPos[0].size())};
}

void Match_3::addChildren(DisplayItem& root, const KindGrid& kinds) {
    for (int column = 0; column < kColumns; ++column) {
        // The last board's items are offered first, so that the newItem calls below can use them
        // again. That works only for items already taken off the display, as endGame does by
        // default.
        for (ItemPtr& item : swappableItems[column]) spare(std::move(item));
        swappableItems[column].clear();
        for (int row = 0; row < kRows; ++row) {
            // A mark left by a removal that was stopped halfway would make the next refill replace
            // a cell that had no run.
            removalGrid[column][row] = 0;
            ItemPtr item = newItem(root);
            swappableItems[column].push_back(item);
            // A reused item still has the look of its last cell, so its mark, state, scale and
            // position are all set anew.
            item->get(kSelectionMark).setVisible(false);
            item->setState(kinds[column][row]);
            item->setScale(scale);
            item->setPosition(pos[column][row].x, pos[column][row].y);
        }
    }
}

ItemPtr Match_3::newItem(DisplayItem& root) {
    ItemPtr item;
    if (spareItems_.empty()) {
        item = layout_.instantiate(kItemSymbol);
    } else {
        // The moved pointer is left empty and must be popped, or the next call would hand out a
        // null item.
        item = std::move(spareItems_.back());
        spareItems_.pop_back();
    }
    root.addChildAtBack(item);
    return item;
}

// Callers move their pointer in, because a copy left in the grid would raise the use count to 2
// and fail the test. An item that is refused is simply let go.
void Match_3::spare(ItemPtr item) {
    // An item still shown, animated, listened to or held by an effect is not the
    // board's to reuse: whatever has it would see it turn up in another cell.
    if (!item || item->parent() || item.use_count() != 1 || tweener_.isTweening(*item)) return;
    for (TouchKind kind : {TouchKind::Down, TouchKind::Over}) {
        if (!item->touches(kind).empty()) return;
    }
    spareItems_.push_back(std::move(item));
}

// ---------------------------------------------------------------- input

void Match_3::addItemListeners() {
    itemListenersOn_ = true;
    for (const auto& column : swappableItems) {
        for (const ItemPtr& item : column) {
            // In tap mode every item answers a touch down. In swipe mode an ingredient answers the
            // finger coming over it, while a power item is swapped by sliding and set off by a
            // touch down.
            if (!mouseOverEnabled) {
                item->attach(TouchKind::Down, touchHandler());
            } else if (holdsIngredient(*item)) {
                item->attach(TouchKind::Over, touchHandler());
            } else {
                item->attach(TouchKind::Over, specialTouchHandler());
                item->attach(TouchKind::Down, touchHandler());
            }
        }
    }
}

void Match_3::removeItemListeners() {
    if (!itemListenersOn_) return;
    for (const auto& column : swappableItems) {
        for (const ItemPtr& item : column) {
            // All three handlers go whatever the mode is now, so a change of mouseOverEnabled
            // since they were attached leaves none behind.
            item->detach(TouchKind::Down, touchHandler());
            item->detach(TouchKind::Over, touchHandler());
            item->detach(TouchKind::Over, specialTouchHandler());
        }
    }
    itemListenersOn_ = false;
}

// Sorts a touch by the item's state: an ingredient goes on to checkSwap as a selection, a power
// item is set off through its handler.
void Match_3::checkSI(const platform::TouchEvent& event) {
    DisplayItem& item = *event.currentTarget;
    // An ingredient in swipe mode answers the finger coming over it only once.
    item.detach(TouchKind::Over, touchHandler());
    // The hint ends before anything moves: swapItems tweens one axis only, so an item caught in
    // mid-pulse would keep its shifted other coordinate and its scale.
    stopMoveHelp();
    restartHelpTimer();
    const std::optional<Cell> cell = cellOf(item);
    if (!cell) return;
    if (holdsIngredient(item)) {
        checkSwap(*cell);
        return;
    }
    const auto& names = specialItems.names;
    const auto found = std::find(names.begin(), names.end(), item.stateName());
    const auto index = static_cast<std::size_t>(found - names.begin());
    // A state name that is not listed, or one listed without a handler at the same index, leaves
    // the board and its listeners as they were.
    if (found == names.end() || index >= specialItems.handlers.size()) return;
    removeItemListeners();
    clearActiveItems(2);
    // The mark is set before the handler runs, because the refill goes by removalGrid and not by
    // the list of cells: an unmarked cell would keep an item that is off the display.
    removalGrid[cell->column][cell->row] = 1;
    specialItems.handlers[index](*cell);
}

void Match_3::checkSpecialSI(const platform::TouchEvent& event) {
    // Exactly one item must be selected, since checkSwap below raises the count to 2 and takes
    // this cell as the second.
    if (activeSwap.count != 1 || !activeSwap.first) return;
    DisplayItem& item = *event.currentTarget;
    const std::optional<Cell> cell = cellOf(item);
    // Sliding over a power item swaps it with the selection only when it is next
    // to it; anywhere else the selection stays, since a power item never starts a
    // swap of its own.
    if (!cell || !neighbours(*activeSwap.first, *cell)) return;
    item.detach(TouchKind::Over, specialTouchHandler());
    stopMoveHelp();
    restartHelpTimer();
    checkSwap(*cell);
}

// The first call selects a cell and the second decides. From {2, 3}, cell {2, 4} differs by 0
// columns and 1 row and glides vertically; {3, 4} differs by 2 in all, so the selection moves
// there instead.
void Match_3::checkSwap(Cell cell) {
    // The timer the touch handlers just restarted is stopped again, so no hint comes while one
    // item waits for its partner.
    stopHelpTimer();
    ++activeSwap.count;
    if (activeSwap.count == 1) {
        activeSwap.first = cell;
        showMark(cell, true);
        return;
    }
    // In swipe mode the finger may run on over more items, so the handlers go at once. Adding them
    // again below also gives the first item back the one it lost when it was selected.
    if (mouseOverEnabled) removeItemListeners();
    activeSwap.second = cell;
    showMark(cell, true);
    const Cell first = activeSwap.first.value_or(cell);
    const int columns = std::abs(first.column - cell.column);
    const int rows = std::abs(first.row - cell.row);
    if (first == cell) {
        clearActiveItems(0);
        restartHelpTimer();
        if (mouseOverEnabled) addItemListeners();
    } else if (columns + rows == 1) {
        swapItems(columns == 0 ? Direction::Vertical : Direction::Horizontal, first, cell,
                  [this](Direction direction) { startSwapCheck(direction); });
    } else {
        clearActiveItems(1);
        if (mouseOverEnabled) addItemListeners();
    }
}

void Match_3::clearActiveItems(int mode) {
    switch (mode) {
        // The first cell keeps its old value here; with the count at 0 the next selection
        // overwrites it.
        case 0:
            activeSwap.count = 0;
            if (activeSwap.second) showMark(*activeSwap.second, false);
            activeSwap.second.reset();
            break;
        case 1:
            activeSwap.count = 1;
            if (activeSwap.first) {
                // The old mark must be hidden before the cell is replaced. With {1, 1} then {4, 2}
                // selected, {4, 2} becomes the first, keeps its mark, and the second is empty.
                showMark(*activeSwap.first, false);
                activeSwap.first = std::exchange(activeSwap.second, std::nullopt);
            }
            break;
        default:
            activeSwap.count = 0;
            for (const auto& cell : {activeSwap.first, activeSwap.second}) {
                if (cell) showMark(*cell, false);
            }
            activeSwap.first.reset();
            activeSwap.second.reset();
            break;
    }
}

// Moves the drawn items only; the grid is left to startSwapCheck. Neighbours share a row or a
// column, so one coordinate is enough.
void Match_3::swapItems(Direction direction, Cell first, Cell second,
                        std::function<void(Direction)> onEnd) {
    removeItemListeners();
    const Point& from = pos[first.column][first.row];
    const Point& to = pos[second.column][second.row];
    platform::TweenTargets firstTo, secondTo;
    if (direction == Direction::Vertical) {
        firstTo.y = to.y;
        secondTo.y = from.y;
    } else {
        firstTo.x = to.x;
        secondTo.x = from.x;
    }
    // Both glides take the same time, so only the second carries the callback.
    tweener_.add(swappableItems[first.column][first.row],
                 TweenSpec{firstTo, kGlideSeconds, 0, Ease::EaseIn, {}});
    tweener_.add(swappableItems[second.column][second.row],
                 TweenSpec{secondTo, kGlideSeconds, 0, Ease::EaseIn,
                           [onEnd = std::move(onEnd), direction] { onEnd(direction); }});
}

void Match_3::startSwapCheck(Direction direction) {
    if (!activeSwap.first || !activeSwap.second) return;
    const Cell first = *activeSwap.first, second = *activeSwap.second;
    showMark(first, false);
    showMark(second, false);
    auto exchange = [&] {
        std::swap(swappableItems[first.column][first.row],
                  swappableItems[second.column][second.row]);
    };
    // The grid takes the swap before the test, because checkMatches reads the kinds from it.
    exchange();
    // With a run found the swap stands: the listeners stay off, and the refill clears the
    // selection.
    if (checkMatches(true)) return;
    restartHelpTimer();
    // The glide back must start before the grid is put back: each cell now holds the other's item,
    // drawn in that cell, and swapItems sends it home. After the exchange it would send both to
    // where they already are.
    swapItems(direction, first, second, [this](Direction) { addItemListeners(); });
    exchange();
    clearActiveItems(2);
}

// ---------------------------------------------------------------- runs, removal, refill

bool Match_3::checkMatches(bool swapTest) {
    matchCount = 0;
    for (const Run& run : findRuns(kinds())) {
        ++matchCount;
        ++consecutiveMatches;
        // The count runs on through the cascades. A swap with one run makes it 1 and calls
        // nothing; two runs in the next fall make it 2 and 3 and call addMultiplier twice.
        if (consecutiveMatches > 1) {
            const DisplayItem& first = itemAt(run.first);
            functions.addMultiplier(first.x(), first.y());
        }
        // Marks are gathered in a grid, so a cell shared by two crossing runs is marked once.
        markRun(run, removalGrid);
    }
    if (matchCount > 0) {
        // The handler may carry out the whole removal and refill before it returns, so nothing
        // after this call relies on the marks.
        functions.removeSwappableItem(removalList(removalGrid), false);
        return true;
    }
    consecutiveMatches = 0;
    // A failed swap needs no search: its items go back, and possibleMoves still describes that
    // board.
    if (!swapTest) checkPossibleMoves();
    return false;
}

// Works in two passes: the listed items are counted and leave the display, then the marked cells
// are refilled in the grid and everything is set falling.
void Match_3::removeThenAddChildren(DisplayItem& root, const RemovalList& cells, bool full) {
    KindCounts counts{};
    for (const auto& list : cells) {
        for (const Cell& cell : list) {
            DisplayItem* item = itemIn(cell);  // kNoCell, or a cell off the board: no item
            if (!item) continue;
            // Kinds start at 1 and the counts at 0, so an ingredient of kind 3 adds to entry 2.
            if (!full && holdsIngredient(*item)) ++counts[item->state() - 1];
            // The item must lose its parent here, or spare would refuse it in the refill.
            item->removeFromParent();
        }
    }
    if (!full) functions.itemCounter(counts);

    // A marked row must still hold its own item when its turn comes, as each erase moves the items
    // above down one. With rows 1 and 2 marked, row 2 goes first; otherwise the second erase would
    // take the old row 3.
    forEachRefilledCell(removalGrid, full, [&](Cell cell) {
        removalGrid[cell.column][cell.row] = 0;
        ItemPtr item = newItem(root);
        auto& column = swappableItems[cell.column];
        spare(std::move(column[cell.row]));
        // Erasing and then appending keeps the column at six. The items above change rows in the
        // grid at once, but stay drawn where they were until tweenItems.
        column.erase(column.begin() + cell.row);
        column.push_back(item);
        item->get(kSelectionMark).setVisible(false);
        item->setX(pos[cell.column][cell.row].x);
        item->setScale(scale);
        const double top = pos[cell.column][kRows - 1].y;
        const double height = item->height();
        // The item in the row below may itself be new and waiting above the board, so its y is
        // passed on to place the next one in the stack.
        item->setY(full ? fullRefillStartY(top, height, gap, cell.row)
                        : refillStartY(top, height, gap, column[kRows - 2]->y()));
        functions.selectItem(*item);
    });
    clearActiveItems(2);
    tweenItems();
}

void Match_3::tweenItems() {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            std::function<void()> onLanded;
            // This cell gets a tween even when its item is at rest. Without it, a removal in
            // column 0 alone would bring no further check, and input would stay closed.
            if (Cell{column, row} == kLastToLand) onLanded = [this] { checkMatches(); };
            // An item already resting at its place has nothing to fall: a tween would
            // hold it there, at a tenth of a cascade's time for each.
            const platform::DisplayItem& item = *swappableItems[column][row];
            if (!onLanded && item.y() == pos[column][row].y && !tweener_.isTweening(item)) {
                continue;
            }
            tweener_.add(swappableItems[column][row], TweenSpec{{.y = pos[column][row].y},
                                                                kFallSeconds,
                                                                kFallDelaySeconds,
                                                                Ease::EaseOutBounce,
                                                                std::move(onLanded)});
        }
    }
}

// ---------------------------------------------------------------- moves, hint, stop

void Match_3::checkPossibleMoves() {
    // Reached when a board settles without runs. With a move left, the hint timer and input start
    // again; with none, both stay off and the controller is asked for a renewal.
    possibleMoves = findPossibleMoves(kinds());
    if (!possibleMoves.empty()) {
        restartHelpTimer();
        addItemListeners();
        return;
    }
    functions.removeSwappableItem(allCells(), true);
}

void Match_3::checkPossibleSwap(const KindGrid& copy, const Move& move) {
    // The qualifier is needed: without it the name would find this method and not the rule of the
    // same name.
    board::checkPossibleSwap(cellsOfKinds(copy), move, possibleMoves);
}

void Match_3::startHelpTimer() {
    helpTimer.ticked.attach(platform::Handler<>(this, &Match_3::activateMoveHelp));
    helpTimer.start();
}

void Match_3::stopHelpTimer() {
    helpTimer.ticked.detach(platform::Handler<>(this, &Match_3::activateMoveHelp));
    helpTimer.stop();
}

void Match_3::restartHelpTimer() {
    // Stopping first detaches the handler that the start attaches again, so restarts do not pile
    // up handlers.
    stopHelpTimer();
    startHelpTimer();
}

void Match_3::activateMoveHelp() {
    // The timer is stopped on its first tick, so one hint is shown until something restarts it.
    stopHelpTimer();
    // A hint still pulsing (a paused day's, resumed with the timer started again)
    // ends first: its items would pulse on, no longer listed, and never be put back.
    stopMoveHelp();
    // An empty list would make the draw below run from 0 to -1.
    if (possibleMoves.empty()) return;
    const Move& move =
        possibleMoves[random_.between(0, static_cast<int>(possibleMoves.size()) - 1)];
    pulsingItems = {move.first};
    if (move.isSwap()) pulsingItems.push_back(move.second);
    std::vector<effects::PulseEntry> entries;
    for (Cell cell : pulsingItems) {
        DisplayItem& item = itemAt(cell);
        // The item's present place and scale are the base of the pulse, which is why an earlier
        // hint had to be undone first.
        entries.push_back({&item, item.x(), item.y(), item.scaleX(), kPulseAmount});
    }
    functions.pulseItem("down", entries);
}

// The hint is remembered by cell, not by item, so this must run before the grid changes, or it
// would reset whichever items have moved into those cells.
void Match_3::stopMoveHelp() {
    for (Cell cell : pulsingItems) {
        DisplayItem* item = itemIn(cell);
        if (!item) continue;
        tweener_.remove(*item);
        item->setScale(scale);
        item->setPosition(pos[cell.column][cell.row].x, pos[cell.column][cell.row].y);
    }
    pulsingItems.clear();
}

void Match_3::endGame(DisplayItem& root, bool takeItemsOff) {
    removeItemListeners();
    for (const auto& column : swappableItems) {
        for (const ItemPtr& item : column) {
            // Once its tween and its parent are gone, an item can pass spare's tests when the next
            // board is laid out.
            tweener_.remove(*item);
            if (takeItemsOff) root.removeChild(*item);
        }
    }
    stopMoveHelp();
    stopHelpTimer();
    clearActiveItems(2);
}

// ---------------------------------------------------------------- helpers

KindGrid Match_3::kinds() const {
    // A cell without an item stays 0.
    KindGrid grid{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (const DisplayItem* item = itemIn({column, row})) {
                grid[column][row] = static_cast<std::int8_t>(item->state());
            }
        }
    }
    return grid;
}

DisplayItem* Match_3::itemIn(Cell cell) const {
    if (!onBoard(cell)) return nullptr;
    const auto& column = swappableItems[cell.column];
    // The columns are empty until addChildren fills them, so the row is checked against the
    // column's real size as well.
    return static_cast<std::size_t>(cell.row) < column.size() ? column[cell.row].get() : nullptr;
}

std::optional<Cell> Match_3::cellOf(const DisplayItem& item) const {
    for (int column = 0; column < kColumns; ++column) {
        const auto& items = swappableItems[column];
        for (int row = 0; row < static_cast<int>(items.size()); ++row) {
            // Items are told apart by address, since many share a kind.
            if (items[row].get() == &item) return Cell{column, row};
        }
    }
    return std::nullopt;
}

void Match_3::showMark(Cell cell, bool shown) {
    if (DisplayItem* item = itemIn(cell)) item->get(kSelectionMark).setVisible(shown);
}

}  // namespace board
