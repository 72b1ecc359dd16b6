#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "board/Match_3.h"
#include "tests/support/Harness.h"

namespace testing_support {

// The controller's side of the board, for tests: a started game on its game screen
// whose board has every callback filled with a recorder, played by touching the
// items through the real hit testing. Removal requests are answered as the game
// answers them, a power item asks for the removal of its own cell, and the no-moves
// stop keeps the items until acknowledgeNoMoves().
class BoardController {
  public:
    static constexpr platform::Millis kGlideMs = 400;
    static constexpr platform::Millis kFallMs = 700;  // the fall's delay and its time

    struct Removal {
        board::RemovalList cells;
        bool noMoves;
    };
    struct Pulse {
        std::string direction;
        std::vector<effects::PulseEntry> entries;
    };

    explicit BoardController(Harness& harness);

    // The board's side of the start of a day, on this board of kinds: the settings,
    // the geometry and the layout, then the first check and the hint timer.
    void begin(const board::KindGrid& kinds, bool swipe = false);
    void layOut(const board::KindGrid& kinds, bool swipe = false);

    void tap(board::Cell cell);
    // Presses on `from`, slides over each of `over` and lifts.
    void swipe(board::Cell from, const std::vector<board::Cell>& over);
    void advance(platform::Millis ms) { harness_.advance(ms); }
    // Renews the board after the no-moves stop, as the no-moves window's button does.
    void acknowledgeNoMoves();

    board::Match_3& board() { return *game_.match; }
    platform::DisplayItem& root() { return game_.root(); }
    platform::DisplayItem& itemAt(board::Cell cell) { return board().itemAt(cell); }
    bool takesTouches(board::Cell cell);
    bool markShown(board::Cell cell) { return itemAt(cell).get("siSelection").visible(); }
    // Items the board made that are on the display now.
    int itemsOnDisplay() const;

    // What the board reported.
    std::vector<Removal> removals;
    std::vector<std::pair<double, double>> multipliers;
    std::vector<board::KindCounts> counts;
    std::vector<Pulse> pulses;
    std::vector<std::pair<std::string, board::Cell>> activations;

    // Kinds for the next new items, in the order the board makes them. When it runs
    // out, each new item takes the first kind that makes no run where it lands.
    std::deque<int> nextKinds;
    // The items the pulse shrinks and shifts, so that ending the hint has to put them back.
    static constexpr double kPulseShift = 5;

  private:
    void removeSwappableItem(const board::RemovalList& cells, bool noMoves);
    void selectItem(platform::DisplayItem& item);
    // Where the new items of the coming refill land, in the order they are made, and
    // the board they land on (their own cells still 0).
    void expectRefill(bool full);

    Harness& harness_;
    core::GameMain& game_;
    std::deque<board::Cell> landing_;
    board::KindGrid landed_{};
};

}  // namespace testing_support
