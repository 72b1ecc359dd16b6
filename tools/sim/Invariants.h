#pragma once

#include <optional>
#include <string>

#include "platform/KeyValueStore.h"
#include "tools/sim/HeadlessGame.h"

namespace sim {

// The rules that hold after every event of any session, checked from outside the
// game the way a tester would look at it:
// - whenever the board takes touches, its 36 items sit settled in their cells;
// - no signal carries a second handler for one job, and no item of a screen not
//   showing keeps a touch handler;
// - no stock, cash, coins or count is negative;
// - every waiting order's card shows, and every shown card's order waits;
// - the store on disk holds what the game last saved, as it was in memory then.
class Invariants {
  public:
    // Built with the game, before it starts; it watches the game's saves.
    explicit Invariants(HeadlessGame& game);
    ~Invariants();
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

    // What is broken now, or empty when every rule holds.
    std::string check();

  private:
    std::string checkBoard();
    std::string checkHandlers();
    std::string checkCounts();
    std::string checkCards();
    std::string checkStore();

    void saved(const platform::KeyValueStore::Value& fields);

    HeadlessGame& game_;
    // What the last save wrote, until the store on disk has been read against it.
    std::optional<platform::KeyValueStore::Value> unchecked_;
};

// Whether a board item answers a touch now.
bool boardTakesTouches(const core::GameMain& game);

}  // namespace sim
