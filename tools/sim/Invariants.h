#pragma once

#include <cstdint>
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
// - the store on disk holds the game as it was in memory when it last saved.
class Invariants {
  public:
    // Built with the game, before it starts: the store as it is now is what an
    // earlier session saved.
    explicit Invariants(HeadlessGame& game);

    // What is broken now, or empty when every rule holds.
    std::string check();

  private:
    std::string checkBoard();
    std::string checkHandlers();
    std::string checkCounts();
    std::string checkCards();
    std::string checkStore();

    HeadlessGame& game_;
    // The store file as last read: its inode, time and size, to see a new commit.
    struct FileStamp {
        std::uint64_t inode = 0;
        std::int64_t nanoseconds = 0;
        std::int64_t size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp storeStamp() const;
    FileStamp storeStamp_;
};

// Whether a board item answers a touch now.
bool boardTakesTouches(const core::GameMain& game);

}  // namespace sim
