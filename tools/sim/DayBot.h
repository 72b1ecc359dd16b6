#pragma once

#include <array>
#include <functional>
#include <string>

#include "board/BoardRules.h"
#include "round/DayState.h"
#include "tools/sim/DayDriver.h"
#include "tools/sim/HeadlessGame.h"

namespace sim {

// A simple player of whole days, through the real touches: it renews the board when
// the no-moves window asks, serves every ready order, sells a ready drink and starts
// a new one, gives a treat to a customer about to leave, sets off any power item on
// the board, else makes a move whenever the board takes touches, and otherwise lets
// the clock run on in small steps. Its swap is the one whose runs fill most of the
// oldest order's needs (then of all the orders'), else the first move the board
// found. It plays at whatever level the day was set up for. It looks at the game
// every kWaitMs of virtual time, except where the clock has nothing due: there it
// waits on to the step in which the next event falls, as every look in between would
// see the same game and wait.
class DayBot {
  public:
    static constexpr platform::Millis kWaitMs = 50;

    enum class Action { RenewBoard, Serve, SellDrink, StartDrink, UseTreat, Move, Wait };
    // A customer at this mood or below gets a treat, while the stock lasts.
    static constexpr int kTreatMood = 1;
    // One step of play: what the bot did, the move it made (a swap, or a power item set
    // off) or the slot it served, or how long it let the clock run.
    struct Step {
        Action action = Action::Wait;
        board::Move move{};
        int slot = -1;
        platform::Millis waited = 0;
    };
    using StepCheck = std::function<void(const Step&)>;

    struct Tally {
        bool ended = false;  // the day reached its results
        int moves = 0;       // swaps made and power items set off
        int powerItems = 0;  // of those, power items set off
        int serves = 0;      // ready cards tapped
        int renewals = 0;    // no-moves windows answered
        int treats = 0;      // treats given
        int drinksSold = 0;
    };

    DayBot(HeadlessGame& harness, DayDriver& driver);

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
        platform::DisplayItem* drinkCaption = nullptr;
        platform::DisplayItem* drinkStand = nullptr;
        platform::DisplayItem* treatStand = nullptr;
    };

    Step nextStep();
    // Whether a waiting customer is about to run out of patience.
    bool customerAboutToLeave() const;
    void make(const board::Move& move);

    HeadlessGame& harness_;
    DayDriver& driver_;
    Watched watched_;
};

}  // namespace sim
