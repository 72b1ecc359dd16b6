#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

// One input of a session, as the game received it.
struct SessionEvent {
    enum class Kind { Press, Move, Release, LostFocus, RegainedFocus };
    Millis at = 0;  // the virtual millisecond it was delivered at
    // Whether the clock was advanced (perhaps by 0 ms, which still runs what is due
    // now) between the event before and this one. Events of one frame share a
    // millisecond and have no advance between them.
    bool afterAdvance = true;
    Kind kind = Kind::Press;
    double x = 0, y = 0;  // stage position of presses and moves
    bool operator==(const SessionEvent&) const = default;
};

// The files of a save folder at the start of a session, by name: only the store and
// its backup are ever kept or written back.
struct StoreFileCopy {
    std::string name;
    std::string bytes;
    bool operator==(const StoreFileCopy&) const = default;
};

// A whole session of the game: what it started from (the generator's seed and the
// saved game) and every input it received. Played back on the same code it ends in
// the same state, with the same sounds.
struct SessionLog {
    std::uint64_t seed = 1;
    std::vector<StoreFileCopy> store;
    std::vector<SessionEvent> events;
    // When the session ended on the clock; unknown when it stopped without closing
    // its log (a crash), and then it ends at its last event.
    std::optional<Millis> endsAt;

    Millis end() const;
    bool operator==(const SessionLog&) const = default;
};

// The store's file names that a session may carry, for a store called `storeName`.
std::vector<std::string> storeFileNames(const std::string& storeName);
// Copies of those of the store's files that are in the folder.
std::vector<StoreFileCopy> copyStoreFiles(const std::filesystem::path& folder,
                                          const std::string& storeName);
// Writes the copies into the folder (which must exist), replacing what is there.
void restoreStoreFiles(const std::filesystem::path& folder,
                       const std::vector<StoreFileCopy>& files);

// The text form, written as the session goes so that a session that crashes keeps
// every event it had: the header, one line per event, and the end line.
void writeSessionHeader(std::ostream& out, const SessionLog& log);
void writeSessionEvent(std::ostream& out, const SessionEvent& event);
void writeSessionEnd(std::ostream& out, Millis at);
void writeSessionLog(const std::filesystem::path& file, const SessionLog& log);

// Reads a session file; throws std::runtime_error naming the line for anything it
// does not hold as written (unknown kinds, events out of order, store files other
// than those of `storeName`, a store file over the store's own size limit).
SessionLog readSessionLog(const std::filesystem::path& file, const std::string& storeName);

}  // namespace platform
