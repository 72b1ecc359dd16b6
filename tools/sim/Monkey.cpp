/*
 * Plays a game with random input, one act at a time, and stops at the first broken rule, exception
 * or soft lock. play() opens a session and repeats act(), which sends one weighted random act to
 * the game's input and hands over to afterEvent(). That updates the tally, runs the invariants and
 * times how long the board has refused touches, calling rescue() when it has been too long.
 * Sessions follow one another on the same store folder, and what the last one left there is
 * compared with what the next one loads. The choices all come from one seeded generator, so adding
 * or moving a draw changes everything after it.
 */
#include "tools/sim/Monkey.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string_view>

#include "core/Settings.h"
#include "platform/StoreFiles.h"
#include "platform/StoreText.h"
#include "tools/sim/StartingStore.h"

namespace sim {

namespace {

using platform::DisplayItem;

constexpr double kStageWidth = 480, kStageHeight = 800;
// How far a swipe's finger moves at each step: about one board cell.
constexpr double kSwipeStep = 62;

enum class Act { Wait, LongWait, TapButton, TapAnywhere, Swipe, Pause, LoseFocus };
// The weights below add up to 1000, so a weight of 5 means five acts in a thousand. The total is
// summed when an act is drawn, so changing a weight needs no other edit.
struct Weighted {
    Act act;
    int weight;
};
// How often the monkey does what, in parts of the whole: mostly touches and waits, so
// that it plays most days to their end, now and then a pause or a loss of focus.
constexpr std::array<Weighted, 7> kActs{{
    {Act::Wait, 300},
    {Act::LongWait, 20},
    {Act::TapButton, 450},
    {Act::TapAnywhere, 120},
    {Act::Swipe, 100},
    {Act::Pause, 5},
    {Act::LoseFocus, 5},
}};
// The buttons that quit the game or wipe it (by caption), and the pause button, which
// the pause act presses: when the monkey draws one of them it draws again, up to this
// many times, so that most days are played to their end.
constexpr std::array<std::string_view, 2> kRareCaptions{"EXIT", "RESET"};
constexpr std::string_view kPauseButton = "pauseBtn";
constexpr int kRareButtonTries = 20;

// The pause button is known by its name, the others by the text of their "caption" item; a button
// without such an item is not rare.
bool isRare(const DisplayItem& button) {
    if (button.name() == kPauseButton) return true;
    const DisplayItem* caption = button.find("caption");
    return caption && std::ranges::find(kRareCaptions, caption->text()) != kRareCaptions.end();
}

// One act in this many quits the game and starts it again from its store.
constexpr int kRestartOneIn = 4000;

// A file that cannot be read and text that does not parse both give nullopt, and the next
// session's start then skips its comparison.
std::optional<nlohmann::json> storedFields(const std::filesystem::path& file) {
    const auto read = platform::store_files::readStoreFile(file);
    if (read.outcome != platform::store_files::FileRead::Outcome::Read) return std::nullopt;
    return platform::parseStoreText(read.bytes);
}

std::string storeFileName() {
    return std::string(core::settings::kStoreName) + ".json";
}

}  // namespace

Monkey::Monkey(std::filesystem::path scratch, std::filesystem::path out, std::uint64_t seed,
               std::pair<int, int> levels)
    : scratch_(std::move(scratch)), out_(std::move(out)), random_(seed), levels_(levels) {
    std::filesystem::create_directories(scratch_ / "store");
    std::filesystem::create_directories(out_);
}

Monkey::~Monkey() = default;

// The session's seed is itself drawn from the monkey's generator, before the coin toss that
// decides whether the store gets a new level.
void Monkey::startSession() {
    const std::uint64_t seed = random_.nextBits();
    const std::filesystem::path store = scratch_ / "store";
    if (draw(0, 1) == 0) {
        // A career some way in: the level is set in the store as a saved game holds
        // it, before the session starts, so that its replay starts there too.
        prepareStore(store, draw(levels_.first, levels_.second));
        // prepareStore has just changed the store, so the copy taken at the quit is read again;
        // otherwise the comparison below would report the new level as a fault. Without an earlier
        // session there is nothing to refresh.
        if (savedAtQuit_) savedAtQuit_ = storedFields(store / storeFileName());
    }
    game_ = std::make_unique<HeadlessGame>(seed, store);
    // The order matters: create() comes before the recorder that uses the game's input, and both
    // the recorder and the invariants are in place before startToMenu(), so that they see the
    // start as well.
    game_->create();
    session_ =
        std::make_unique<platform::SessionFile>(out_ / "session.replay", seed, game_->saveFolder(),
                                                core::settings::kStoreName, game_->input());
    invariants_ = std::make_unique<Invariants>(*game_);
    core::GameMain& game = game_->startToMenu();
    ++tally_.sessions;
    stuckSince_.reset();
    resultsShown_ = false;
    startWindowShown_ = false;
    if (savedAtQuit_) {
        // The new session loaded what the last one saved.
        const nlohmann::json loaded = game.savedFields();
        // Fields that the loaded game does not list are passed over; those present on both sides
        // must be equal. The exception is caught in play(), which turns it into a failure with a
        // replay.
        for (const auto& [key, value] : savedAtQuit_->items()) {
            if (loaded.contains(key) && loaded[key] != value) {
                throw std::runtime_error("the restarted game loaded " + key + " = " +
                                         loaded[key].dump() + " where the store held " +
                                         value.dump());
            }
        }
    }
}

// The recording is closed first, and the store is read while the game can still name its file. The
// invariants go before the game because their destructor detaches from it.
void Monkey::endSession() {
    session_->end();
    savedAtQuit_ = storedFields(game_->game().so->file());
    invariants_.reset();
    session_.reset();
    game_.reset();
}

// `days` is measured against the tally, which runs from the monkey's construction, so a second
// call with the same number plays nothing more.
std::optional<Monkey::Failure> Monkey::play(int days,
                                            const std::function<void(const Tally&)>& progress) {
    std::string broken;
    try {
        if (!game_) startSession();
        while (tally_.daysStarted < days && broken.empty()) {
            const int before = tally_.daysStarted;
            broken = act();
            if (tally_.daysStarted != before && progress) progress(tally_);
        }
    } catch (const std::exception& error) {
        broken = std::string("the game threw: ") + error.what();
    }
    // The recording is ended before it is copied, so that the failure's replay has its closing
    // line. This also runs when nothing broke.
    if (session_) session_->end();
    if (broken.empty()) return std::nullopt;
    // If the failure came before a game was built, the seed stays 0; without a recording, the
    // replay path stays empty.
    Failure failure{broken, game_ ? game_->seed() : 0, {}};
    if (session_) {
        failure.replay = out_ / ("failure-" + std::to_string(failure.sessionSeed) + ".replay");
        std::filesystem::copy_file(session_->path(), failure.replay,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return failure;
}

std::string Monkey::act() {
    ++tally_.events;
    // The draw stands first so that it is made whether or not the game has quit, which keeps the
    // generator in step. A restart takes the place of this turn's act.
    if (draw(1, kRestartOneIn) == 1 || game_->app.quits() > 0) {
        endSession();
        startSession();
        return afterEvent();
    }
    int total = 0;
    for (const Weighted& entry : kActs) total += entry.weight;
    int pick = draw(1, total);
    Act chosen = Act::Wait;
    // Walks the weights, taking each off the pick until it fits. A pick of 330 passes Wait (300,
    // leaving 30) and LongWait (20, leaving 10) and lands on TapButton.
    for (const Weighted& entry : kActs) {
        if (pick <= entry.weight) {
            chosen = entry.act;
            break;
        }
        pick -= entry.weight;
    }
    platform::SessionInput& input = game_->input();
    switch (chosen) {
        case Act::Wait:
            input.advance(draw(0, 1500));
            break;
        case Act::LongWait:
            input.advance(draw(5000, 20000));
            break;
        case Act::TapButton:
            // With no button to press, a short wait lets the game move on to a state that has one.
            if (!tapButton()) input.advance(draw(0, 500));
            break;
        case Act::TapAnywhere:
            tapAt(draw(0, static_cast<int>(kStageWidth) - 1) + random_.next(),
                  draw(0, static_cast<int>(kStageHeight) - 1) + random_.next());
            break;
        case Act::Swipe: {
            double x = draw(0, static_cast<int>(kStageWidth) - 1);
            double y = draw(0, static_cast<int>(kStageHeight) - 1);
            input.press(x, y);
            for (int step = draw(1, 3); step > 0; --step) {
                // Each axis moves by -62, 0 or 62, so a step may be diagonal or stand still.
                // Nothing clamps the point: from x = 470 a step right reaches 532, beyond the
                // stage's 480.
                x += kSwipeStep * draw(-1, 1);
                y += kSwipeStep * draw(-1, 1);
                input.advance(draw(0, 120));
                input.move(x, y);
            }
            input.release();
            break;
        }
        case Act::Pause:
            // When the button is not shown the act does nothing, but the rules are still checked
            // after it.
            if (DisplayItem* pause = game_->game().root().find(kPauseButton);
                pause && pause->shownOnStage()) {
                game_->touch(std::string(kPauseButton));
            }
            break;
        case Act::LoseFocus:
            // Up to three virtual seconds pass without focus, and focus returns within the same
            // act, so the next one starts with it.
            input.loseFocus();
            input.advance(draw(0, 3000));
            input.regainFocus();
            break;
    }
    return afterEvent();
}

void Monkey::tapAt(double x, double y) {
    game_->input().press(x, y);
    game_->input().release();
}

// Walks the tree from the root with an explicit stack. An invisible item is dropped together with
// all below it, and only active children are followed. An item counts as a button when it has a
// Down handler and some width.
std::vector<DisplayItem*> Monkey::buttonsShown() {
    std::vector<DisplayItem*> buttons;
    std::vector<DisplayItem*> open{&game_->game().root()};
    while (!open.empty()) {
        DisplayItem* item = open.back();
        open.pop_back();
        if (!item->visible()) continue;
        if (!item->touches(platform::TouchKind::Down).empty() && item->baseWidth() > 0) {
            buttons.push_back(item);
        }
        for (DisplayItem* child : item->activeChildren()) open.push_back(child);
    }
    return buttons;
}

bool Monkey::tapButton(std::map<const DisplayItem*, int>* tried) {
    std::vector<DisplayItem*> buttons = buttonsShown();
    if (buttons.empty()) return false;
    if (tried) {
        // Only the buttons shown that were pressed least so far.
        auto count = [&](const DisplayItem* button) {
            const auto found = tried->find(button);
            return found == tried->end() ? 0 : found->second;
        };
        int least = count(buttons[0]);
        for (const DisplayItem* button : buttons) least = std::min(least, count(button));
        // At least one button has the lowest count, so the list cannot become empty and the draw
        // below has a valid range. With counts 2, 0 and 1, just the second button stays.
        std::erase_if(buttons, [&](const DisplayItem* button) { return count(button) > least; });
    }
    const DisplayItem* button = buttons[draw(0, static_cast<int>(buttons.size()) - 1)];
    // Quitting and wiping the game end what the soak has built up: the monkey picks
    // those buttons again before it presses them.
    for (int tries = 0; tries < kRareButtonTries && isRare(*button); ++tries) {
        button = buttons[draw(0, static_cast<int>(buttons.size()) - 1)];
    }
    // Counted after the redraws, so the press goes to the button really tapped and not to one
    // passed over.
    if (tried) ++(*tried)[button];
    // Must come before the bounds are read, since the tweener may be moving the button that the
    // point is taken from.
    game_->tweener.sample();
    const platform::Rect box = button->stageBounds();
    tapAt(box.x + box.w * random_.next(), box.y + box.h * random_.next());
    return true;
}

bool Monkey::inPlay() {
    return game_->screen() == "game" && !shownNow("resultsWindow");
}

bool Monkey::shownNow(const char* path) {
    const DisplayItem* item = game_->game().root().find(path);
    return item && item->visible();
}

// The day counts go up when a window appears, not while it stays: a set-up window open through ten
// acts counts as one day started. The last state of each window is kept in a flag for this.
std::string Monkey::afterEvent() {
    core::GameMain& game = game_->game();
    tally_.level = std::max(tally_.level, game.currentLevel);
    if (!tally_.screens.contains(game.screen())) tally_.screens.insert(game.screen());
    const bool setUp =
        shownNow("popUpWindow") && game.root().get("popUpWindow").stateName() == "bonusBoosts";
    if (setUp && !startWindowShown_) ++tally_.daysStarted;
    startWindowShown_ = setUp;
    const bool results = shownNow("resultsWindow");
    if (results && !resultsShown_) ++tally_.daysEnded;
    resultsShown_ = results;

    std::string broken = invariants_->check();
    if (!broken.empty()) return broken;
    // Leaving play or a board that takes touches clears the mark, so the time measured is one
    // unbroken stretch.
    if (!inPlay() || boardTakesTouches(game)) {
        stuckSince_.reset();
        return {};
    }
    if (!stuckSince_) stuckSince_ = game_->clock.now();
    // With the mark set at 100000 ms, a check at 119999 still waits and one at 120000 starts the
    // rescue.
    if (game_->clock.now() - *stuckSince_ < kStuckMs) return {};
    return rescue();
}

std::string Monkey::rescue() {
    const platform::Millis until = game_->clock.now() + kRescueMs;
    // Every button that shows gets its turn: the least pressed one is pressed next.
    std::map<const DisplayItem*, int> tried;
    // The limit is on the game's clock, not real time. Each round advances it by 200 to 1000 ms
    // even if no button was there to press, so the loop ends after roughly 60 to 300 rounds.
    while (game_->clock.now() < until) {
        tapButton(&tried);
        game_->input().advance(draw(200, 1000));
        std::string broken = invariants_->check();
        if (!broken.empty()) return broken;
        if (!inPlay() || boardTakesTouches(game_->game())) {
            stuckSince_.reset();
            return {};
        }
    }
    std::string shown;
    for (const DisplayItem* button : buttonsShown()) shown += " " + button->name();
    return "soft lock: 60 s of touches on the buttons shown and the board takes no touches "
           "while the day goes on (" +
           game_->game().screen() + " screen; the buttons shown:" + shown + ")";
}

}  // namespace sim
