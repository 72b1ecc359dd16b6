#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/Random.h"
#include "platform/Tweener.h"
#include "screens/Layout.h"

namespace board {

// The removed items of one removal, by kind: entry k counts the ingredients of kind
// k + 1; the entries of the power items stay 0.
using KindCounts = std::array<int, kItemStates>;

// The controller's callbacks, in the order of the board's callback table. Each is
// called synchronously.
struct Functions {
    // Slot 0. Runs were found: (their removal list, false); the handler passes the
    // list straight back to removeThenAddChildren in normal mode. No move is left:
    // (every cell, true); the handler stops the board with endGame keeping the items,
    // and later renews it with removeThenAddChildren in full mode.
    std::function<void(const RemovalList& cells, bool noMoves)> removeSwappableItem;
    // Slot 1: the position of the first item of every run after the first since the
    // board was last stable.
    std::function<void(double x, double y)> addMultiplier;
    // Slot 2: the counts of one removal in normal mode, after the removed items have
    // left the display and before the refill.
    std::function<void(const KindCounts& counts)> itemCounter;
    // Slot 3: the hint. "down" and one entry for each item of the hinted move; the
    // items pulse until the board removes their tweens.
    std::function<void(const std::string& direction,
                       const std::vector<effects::PulseEntry>& entries)>
        pulseItem;
    // Slot 4: a new item of a refill, just placed; the handler sets its state.
    std::function<void(platform::DisplayItem& item)> selectItem;
};

// The power items' handlers: names[i] is the state name of a power item and
// handlers[i] is called with its cell when the player sets it off.
struct SpecialItems {
    std::vector<std::string> names;
    std::vector<std::function<void(Cell cell)>> handlers;
};

// The selection: how many items are selected (0 to 2) and their cells.
struct ActiveSwap {
    int count = 0;
    std::optional<Cell> first, second;
};

// The six-by-six board of the day: its items, selecting and swapping them, the runs
// and their removal, the refill and its cascades, the move search, the hint and the
// stop. Its drawn items are made from the art symbol "SwappableItem".
class Match_3 {
  public:
    Match_3(platform::Clock& clock, platform::Tweener& tweener, platform::Random& random,
            const screens::Layout& layout);
    Match_3(const Match_3&) = delete;
    Match_3& operator=(const Match_3&) = delete;

    using Placeholders = std::vector<std::vector<platform::DisplayItem*>>;  // [column][row]

    // ---- the day's board ----
    // Reads the cells' geometry from the placeholders: the positions and the scale on
    // the first call since launch only, the gap and the grid size every time.
    void getPos(const Placeholders& itemsPos);
    // Lays out a starting board of kinds, every item at the back of the display.
    void addChildren(platform::DisplayItem& root, const KindGrid& kinds);

    // ---- input ----
    void addItemListeners();
    void removeItemListeners();
    void checkSI(const platform::TouchEvent& event);
    void checkSpecialSI(const platform::TouchEvent& event);
    void checkSwap(Cell cell);
    // 0: the same cell came twice, it loses its mark; 1: the second cell becomes the
    // only one selected; 2: nothing stays selected.
    void clearActiveItems(int mode);
    // Glides the items of the two selected cells into each other's place; the second
    // one's tween calls onEnd with the direction.
    void swapItems(Direction direction, Cell first, Cell second,
                   std::function<void(Direction)> onEnd);
    void startSwapCheck(Direction direction);

    // ---- runs, removal and refill ----
    // The check for runs. As the test of a swap it does not search for moves when it
    // finds none. Returns whether it found runs.
    bool checkMatches(bool swapTest = false);
    // Normal mode: the listed items go, their ingredients are counted (slot 2), and the
    // marked cells are refilled from above. Full mode, given every cell: all the items
    // go uncounted and 36 new ones are stacked above the board.
    void removeThenAddChildren(platform::DisplayItem& root, const RemovalList& cells, bool full);
    // Every item falls to its cell; the last one to land starts the next check.
    void tweenItems();

    // ---- moves, hint and stop ----
    void checkPossibleMoves();
    void checkPossibleSwap(const KindGrid& copy, const Move& move);
    void startHelpTimer();
    void stopHelpTimer();
    void activateMoveHelp();
    void stopMoveHelp();
    // Stops the board wherever it is: no handlers, no tweens (so no glide or fall ends
    // and no check follows), no hint, no selection.
    void endGame(platform::DisplayItem& root, bool takeItemsOff = true);

    // The kinds of the items now in the cells.
    KindGrid kinds() const;
    platform::DisplayItem& itemAt(Cell cell) const {
        return *swappableItems[cell.column][cell.row];
    }

    // ================= state =================
    struct Point {
        double x = 0, y = 0;
    };

    std::array<int, 2> gridSize{kColumns, kRows};
    std::array<std::array<Point, kRows>, kColumns> pos{};
    double scale = 1;
    double gap = 0;
    std::array<std::vector<platform::ItemPtr>, kColumns> swappableItems;
    MarkGrid removalGrid{};
    ActiveSwap activeSwap;
    int matchCount = 0;
    int consecutiveMatches = 0;
    MoveList possibleMoves;
    std::vector<Cell> pulsingItems;
    static constexpr platform::Millis helpTimerLength = 10000;
    platform::Timer helpTimer;
    bool mouseOverEnabled = false;
    SpecialItems specialItems;
    Functions functions;

  private:
    // The item in a cell, or nullptr when the cell is off the board or not laid out.
    platform::DisplayItem* itemIn(Cell cell) const;
    std::optional<Cell> cellOf(const platform::DisplayItem& item) const;
    void showMark(Cell cell, bool shown);
    void restartHelpTimer();
    // An item for a cell, at the back of root's display: one the board laid out before
    // if there is one to spare, else a new one made from the art symbol.
    platform::ItemPtr newItem(platform::DisplayItem& root);
    // Keeps an item that has left the board for newItem, if nothing else holds it.
    void spare(platform::ItemPtr item);
    const platform::TouchHandler& touchHandler() const { return touchHandler_; }
    const platform::TouchHandler& specialTouchHandler() const { return specialTouchHandler_; }

    // Made once: every selection detaches them from all 36 items.
    const platform::TouchHandler touchHandler_{this, &Match_3::checkSI};
    const platform::TouchHandler specialTouchHandler_{this, &Match_3::checkSpecialSI};
    // Whether the items may have the board's handlers: only addItemListeners attaches
    // them, so once they are all detached a swap's further removals have nothing to do.
    bool itemListenersOn_ = false;
    platform::Tweener& tweener_;
    platform::Random& random_;
    const screens::Layout& layout_;
    bool positionsRead_ = false;
    // Making an item from its art symbol costs many times more than laying out again
    // one that left the board: a day lays out hundreds.
    std::vector<platform::ItemPtr> spareItems_;
};

}  // namespace board
