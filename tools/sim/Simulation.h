#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/SessionLog.h"

namespace sim {

enum class Player { Bot, Monkey };

// What crust-sim is asked to do.
struct Options {
    Player player = Player::Bot;
    std::uint64_t seed = 1;
    int days = 0;     // days to play (by the bot: in each career); 0: whole careers
    int careers = 1;  // the bot's careers, each from its own seed (seed + its number)
    int jobs = 0;     // careers played at once; 0: up to two on each core it may use
    int level = 1;    // the level the first day is played at
    std::filesystem::path out = "sim-out";
    std::optional<std::filesystem::path> replay;  // play this session back instead
    bool progress = true;                         // the progress line on stderr
};

// Reads the command line (without the program's name); throws std::invalid_argument
// with a message for the user on anything it does not know.
Options parseOptions(const std::vector<std::string>& args);
extern const char* const kUsage;

// The runs; each returns the process's exit status and reports on `out`.
int runBot(const Options& options, std::ostream& out);
int runMonkey(const Options& options, std::ostream& out);
int runReplay(const Options& options, std::ostream& out);

// A session played back headless in `folder`: its store is restored there first and
// holds the session's end state after.
struct Replayed {
    std::vector<std::string> sounds;  // in the order they played
    std::string broken;               // the first rule broken, and when, if any
};
Replayed replaySession(const platform::SessionLog& log, const std::filesystem::path& folder);

}  // namespace sim
