#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/SessionFile.h"
#include "tools/sim/HeadlessGame.h"
#include "tools/sim/Invariants.h"

namespace sim {

// A player who touches anything: random points anywhere on the stage, the buttons it
// sees, swipes, the pause button; it loses focus now and then, leaves days from the
// pause window, wanders through every screen and the shops, and every so often quits
// and starts the game again from its saved store. After every input and every wait
// it checks the invariants, and it watches for a soft lock: a day whose board has
// not taken touches for a while is given 60 virtual seconds of touches on the buttons
// shown, by the end of which the board must take touches again or the day must be
// over.
class Monkey {
  public:
    static constexpr platform::Millis kStuckMs = 20000;
    static constexpr platform::Millis kRescueMs = 60000;

    struct Failure {
        std::string what;
        std::uint64_t sessionSeed = 0;
        std::filesystem::path replay;  // the failing session, played up to the fault
    };
    struct Tally {
        int daysStarted = 0;
        int daysEnded = 0;  // reached their results
        int sessions = 0;
        int events = 0;
        int level = 1;                  // the highest reached
        std::set<std::string> screens;  // every screen that showed
    };

    // Plays on the store in `scratch`/store and writes each session as it goes into
    // `out`/session.replay (so a crash leaves its session there); the replay of a
    // session that broke a rule is kept as `out`/failure-<session seed>.replay. Each session starts
    // at a level drawn from `levels`, or goes on from the store.
    Monkey(std::filesystem::path scratch, std::filesystem::path out, std::uint64_t seed,
           std::pair<int, int> levels);
    ~Monkey();

    // Plays until `days` days have started or a rule breaks; `progress` is called
    // after every day. The session going on at the end is closed there: its file
    // is complete and the game stays as the session left it.
    std::optional<Failure> play(int days, const std::function<void(const Tally&)>& progress = {});
    const Tally& tally() const { return tally_; }
    // The last session's game.
    HeadlessGame& game() { return *game_; }

  private:
    void startSession();
    void endSession();
    // One act; returns what broke, if anything.
    std::string act();
    std::string afterEvent();
    std::string rescue();
    bool inPlay();
    // Whether the item at the path is on the screen showing and visible itself.
    bool shownNow(const char* path);
    // Taps a button shown, drawn from all of them, or with `tried` (the presses of
    // each so far) from those pressed least.
    bool tapButton(std::map<const platform::DisplayItem*, int>* tried = nullptr);
    void tapAt(double x, double y);
    std::vector<platform::DisplayItem*> buttonsShown();
    int draw(int lo, int hi) { return random_.between(lo, hi); }

    std::filesystem::path scratch_, out_;
    platform::Random random_;
    std::pair<int, int> levels_;
    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<Invariants> invariants_;
    std::unique_ptr<platform::SessionFile> session_;
    std::optional<nlohmann::json> savedAtQuit_;  // the store as the last session left it
    Tally tally_;
    std::optional<platform::Millis> stuckSince_;
    bool startWindowShown_ = false;  // a day's set-up was seen
    bool resultsShown_ = false;
};

}  // namespace sim
