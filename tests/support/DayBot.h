#pragma once

#include <array>
#include <functional>
#include <string>

#include "board/BoardRules.h"
#include "round/DayState.h"
#include "tests/support/DayDriver.h"
#include "tests/support/Harness.h"

namespace testing_support {

// A simple player of whole days, through the real touches: it renews the board when
// the no-moves window asks, serves every ready order, makes a move whenever the board
// takes touches and otherwise lets the clock run on in small steps. Its move is the
// one whose runs fill most of the oldest order's needs (then of all the orders'),
// else the first move the board found. It plays at whatever level the day was set
// up for.
class DayBot {
  public:
    static constexpr platform::Millis kWaitMs = 50;

    enum class Action { RenewBoard, Serve, Move, Wait };
    // One step of play: what the bot did, the move it made or the slot it served.
    struct Step {
        Action action = Action::Wait;
        board::Move move{};
        int slot = -1;
    };
    using StepCheck = std::function<void(const Step&)>;

    struct Tally {
        bool ended = false;  // the day reached its results
        int moves = 0;       // swaps made and power items set off
        int serves = 0;      // ready cards tapped
        int renewals = 0;    // no-moves windows answered
    };

    DayBot(Harness& harness, DayDriver& driver);

    // Plays the started day until its results show, calling `check` after every step.
    // Gives up (ended false) when the day does not end within far more virtual time
    // than any day lasts.
    Tally playDay(const StepCheck& check = {});
    // From a finished day's results, once they have counted out, back to the day
    // menu, its screen settled; at a career's end by way of the main menu.
    void backToDayMenu();
    bool dayOver();

  private:
    // The items the bot watches, found once a day: looking them up by name at every
    // step cost a third of a day's play.
    struct Watched {
        platform::DisplayItem* popUpWindow = nullptr;
        std::array<platform::DisplayItem*, day::kOrderSlots> cards{};
        platform::DisplayItem* resultsWindow = nullptr;
    };

    Step nextStep();
    void touch(const std::string& path);
    void make(const board::Move& move);

    Harness& harness_;
    DayDriver& driver_;
    Watched watched_;
    std::array<std::string, day::kOrderSlots> cardNames_;
};

}  // namespace testing_support
