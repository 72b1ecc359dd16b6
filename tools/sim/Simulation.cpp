/*
 * Plays the game headless in three ways: the bot's careers spread over several threads, the
 * monkey's soak, and the replay of a recorded session. parseOptions turns the command line into
 * the Options that each run reads; a run prints its results to the stream it is given and returns
 * the exit status. In a bot run the worker threads only play: finished careers come back to the
 * calling thread in order, so the report and the progress line need no lock. The bot and the
 * monkey start from stores in a temporary folder, while a replay leaves its store in the output
 * folder.
 */
#include "tools/sim/Simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "core/Settings.h"
#include "platform/TempFolder.h"
#include "tools/sim/BalanceReport.h"
#include "tools/sim/CareerBot.h"
#include "tools/sim/Invariants.h"
#include "tools/sim/Monkey.h"
#include "tools/sim/StartingStore.h"

namespace sim {

// The defaults told here are set elsewhere, in Options and in runBot's choice of jobs, so a change
// there has to be made in this text too.
const char* const kUsage =
    "usage: crust-sim [--player bot|monkey] [--seed N] [--days N] [--careers N] [--jobs N]\n"
    "                 [--level N] [--out FOLDER] [--quiet]\n"
    "       crust-sim --replay FILE [--out FOLDER]\n"
    "       crust-sim --help\n"
    "  bot     plays as a good player; without --days it plays whole careers, from --level\n"
    "          to the career's end, and writes the balance report (careers.csv, levels.csv,\n"
    "          summary.txt) into the output folder. --careers N plays N careers, career i\n"
    "          from the seed plus i, --jobs N of them at once (by default up to two for each\n"
    "          core, so that the last ones do not play on alone while the other cores idle;\n"
    "          the report is the same whatever the number), each of --days N days if given\n"
    "  monkey  touches anything; every rule is checked after every event. A failure\n"
    "          prints its seed and writes a replay file into the output folder (after a\n"
    "          crash, the session that crashed is there as session.replay)\n"
    "  --replay plays a recorded session back headless, at full speed; the store it ends\n"
    "          with is left in FOLDER/store and its sounds in FOLDER/sounds.txt\n";

namespace {

using Clock = std::chrono::steady_clock;

// Reads the whole text as one number within lo to hi, both included, or throws a message that
// names the option.
long long wholeNumber(const std::string& option, const std::string& text, long long lo,
                      long long hi) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoll stops at the first character it cannot use, so "12x" gives 12 with used at 2 of 3 and
    // is refused here. Text without digits, or too big for a long long, leaves used at 0, which
    // differs from any size but that of an empty text; hence the test for empty, without which ""
    // would pass as 0 for --seed.
    if (used != text.size() || text.empty() || value < lo || value > hi) {
        throw std::invalid_argument(option + " takes a whole number from " + std::to_string(lo) +
                                    " to " + std::to_string(hi) + ", not \"" + text + "\"");
    }
    return value;
}

// The progress line, redrawn at most twice a second.
class Progress {
  public:
    explicit Progress(bool shown) : shown_(shown) {}
    // `last` draws whatever the time since the previous drawing, and ends the line so that later
    // output starts on a fresh one.
    void update(int days, const std::string& where, bool last = false) {
        if (!shown_) return;
        const auto now = Clock::now();
        if (!last && now - drawn_ < std::chrono::milliseconds(500)) return;
        drawn_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        // The carriage return makes each drawing overwrite the one before, and the blanks at the
        // end cover what a slightly longer text left there.
        std::fprintf(stderr, "\r%d days  %.0f days/s  %s   ", days,
                     seconds > 0 ? days / seconds : 0.0, where.c_str());
        if (last) std::fputc('\n', stderr);
    }

  private:
    bool shown_;
    Clock::time_point start_ = Clock::now(), drawn_{};
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The cores this process may run on (an outer taskset narrows them).
int usableCores() {
#ifdef __linux__
    cpu_set_t cores;
    // The mask counts just the cores allowed to this process: under a taskset of 4 on a machine of
    // 16 it gives 4. If the call fails, the count below is used.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
    // hardware_concurrency may return 0 when the count is not known, and the number of threads is
    // worked out from this, so at least 1 is returned.
    return std::max(1u, std::thread::hardware_concurrency());
}

// One career's days, in the order they were played.
struct PlayedCareer {
    std::vector<DayRecord> days;
    bool ended = false;
};

// Career number `career` played by the bot from its own seed in a game of its own, so
// that it plays the same days whichever thread plays it and whatever else runs.
PlayedCareer playCareer(const Options& options, int career, const std::filesystem::path& scratch,
                        std::atomic<int>& daysPlayed) {
    const std::filesystem::path store = scratch / ("store-" + std::to_string(career));
    // The folder must hold nothing from before, since prepareStore keeps the fields that it does
    // not set itself.
    std::filesystem::remove_all(store);
    prepareStore(store, options.level);
    PlayedCareer played;
    {
        // The braces end the game and the players built on it before the store's folder is removed
        // below. Career 2 of a run with seed 5 gets seed 7, the same as career 0 of a run with
        // seed 7.
        HeadlessGame game(options.seed + static_cast<std::uint64_t>(career), store,
                          /*savesInMemory=*/true);
        DayDriver driver(game);
        DayBot bot(game, driver);
        CareerBot player(game, driver, bot);
        driver.toDayMenu();
        // Without --days the career's end stops the loop. With --days 30 exactly 30 days are
        // played, whether or not the career ends among them, and `ended` then tells of the last
        // day alone.
        while (options.days == 0 ? !played.ended
                                 : static_cast<int>(played.days.size()) < options.days) {
            played.days.push_back(player.playDay());
            played.ended = played.days.back().careerEnded;
            // Counted day by day, and atomic, because the other threads add to it while the
            // calling thread reads it for the progress line.
            ++daysPlayed;
        }
    }
    std::filesystem::remove_all(store);
    return played;
}

// Plays the careers on `jobs` threads and hands each to `take` on the calling thread,
// in the careers' order, as soon as it and those before it are played; `waiting` is
// called about twice a second meanwhile. The first career that throws stops the run
// once the careers being played end, and its exception is thrown here.
void playCareers(const Options& options, int careers, int jobs,
                 const std::filesystem::path& scratch, std::atomic<int>& daysPlayed,
                 const std::function<void(int, PlayedCareer&)>& take,
                 const std::function<void()>& waiting) {
    // Guards `played`, `failure` and `next` for as long as the threads run.
    std::mutex mutex;
    std::condition_variable done;
    // Sized once and never resized, so a reference to a slot stays valid while the lock is let go.
    std::vector<std::optional<PlayedCareer>> played(static_cast<std::size_t>(careers));
    std::exception_ptr failure;
    int next = 0;  // the next career a thread takes up
    auto work = [&] {
        for (;;) {
            int career = 0;
            {
                const std::lock_guard lock(mutex);
                // Looked at before a career is taken up, so after a failure the threads finish the
                // career in hand and start no other.
                if (failure || next == careers) return;
                career = next++;
            }
            try {
                // Played without the lock, or the careers would run one after another; the lock is
                // taken only to store the result.
                PlayedCareer result = playCareer(options, career, scratch, daysPlayed);
                const std::lock_guard lock(mutex);
                played[static_cast<std::size_t>(career)] = std::move(result);
            } catch (...) {
                const std::lock_guard lock(mutex);
                // Only the first exception is kept. It must be caught here in any case, since one
                // that left the thread's function would end the process.
                if (!failure) failure = std::current_exception();
            }
            // One wake-up is enough, as the calling thread is the only one that waits; it comes
            // after a failure too, so that the wait ends at once.
            done.notify_one();
        }
    };
    // Declared after the state that the threads use, so that if `take` or `waiting` throws, the
    // threads are joined before that state is destroyed.
    std::vector<std::jthread> threads;
    for (int i = 0; i < jobs; ++i) threads.emplace_back(work);
    for (int career = 0; career < careers; ++career) {
        std::unique_lock lock(mutex);
        auto& slot = played[static_cast<std::size_t>(career)];
        // The wake-up may be for a later career: if career 3 ends while career 0 is awaited, the
        // slot is still empty and the wait goes on, with its half second begun anew.
        while (!slot && !failure) {
            if (done.wait_for(lock, std::chrono::milliseconds(500)) == std::cv_status::timeout) {
                // Let go while the caller's function runs, so that the threads can store results
                // and take up careers meanwhile.
                lock.unlock();
                waiting();
                lock.lock();
            }
        }
        if (failure) break;
        PlayedCareer result = std::move(*slot);
        // The days are moved out and the slot emptied, so a career's records last only until
        // `take` is done with them. The lock is let go first, as `take` may be slow.
        slot.reset();
        lock.unlock();
        take(career, result);
    }
    threads.clear();  // joins them
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

// Goes through the arguments once, from left to right; an option given twice keeps its last value.
Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Steps i onto the value, so that the loop's own step passes it: for "--seed 7" at 0, i
        // becomes 1 here and then 2. `option` was bound before that and still names the option in
        // the messages. Whatever follows is taken as the value, even if it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--player") {
            const std::string& player = value();
            if (player == "bot") {
                options.player = Player::Bot;
            } else if (player == "monkey") {
                options.player = Player::Monkey;
            } else {
                throw std::invalid_argument("the player is bot or monkey, not \"" + player + "\"");
            }
        } else if (option == "--seed") {
            // The limit is that of the signed type wholeNumber reads into, half the range of the
            // seed's own type.
            options.seed = static_cast<std::uint64_t>(
                wholeNumber(option, value(), 0, std::numeric_limits<long long>::max()));
        } else if (option == "--days") {
            options.days = static_cast<int>(wholeNumber(option, value(), 1, 100'000'000));
        } else if (option == "--careers") {
            options.careers = static_cast<int>(wholeNumber(option, value(), 1, 1'000'000));
        } else if (option == "--jobs") {
            options.jobs = static_cast<int>(wholeNumber(option, value(), 1, 1024));
        } else if (option == "--level") {
            options.level = static_cast<int>(wholeNumber(option, value(), 1, 99));
        } else if (option == "--out") {
            options.out = value();
        } else if (option == "--replay") {
            options.replay = value();
        } else if (option == "--quiet") {
            options.progress = false;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    // Checked after the loop, so that --days may stand before or after --player. 0 days means
    // whole careers, which only the bot plays.
    if (options.player == Player::Monkey && options.days == 0) {
        throw std::invalid_argument("the monkey needs --days");
    }
    return options;
}

int runBot(const Options& options, std::ostream& out) {
    // Made first, as the report is given this folder on the next line.
    std::filesystem::create_directories(options.out);
    BalanceReport report(options.out);
    // The games' starting stores in memory, where their saves stay too: saves to
    // files cost the bot a third of its time or more in system calls. Only what the run
    // reports goes into the output folder.
    const platform::TempFolder scratch(platform::memoryTempParent());
    Progress progress(options.progress);
    const auto start = Clock::now();
    const int careers = options.careers;
    // By default every career at once, up to two on each core: 16 careers on 15 cores
    // then take about 16/15 of a career's time, where one on each core would leave
    // the 16th to play alone after the others, taking twice as long.
    const int jobs = std::min(careers, options.jobs > 0 ? options.jobs : 2 * usableCores());
    std::atomic<int> daysPlayed = 0;
    int reported = 0, level = options.level;
    auto where = [&] {
        return careers == 1
                   ? "level " + std::to_string(level)
                   : std::to_string(reported) + " of " + std::to_string(careers) + " careers";
    };
    // Both functions run on this thread, so `reported`, `level`, the report and the progress line
    // are used without a lock. The careers arrive in their order, so the report is fed the same
    // days in the same sequence whatever the number of jobs.
    playCareers(
        options, careers, jobs, scratch.path(), daysPlayed,
        [&](int career, PlayedCareer& played) {
            for (const DayRecord& day : played.days) report.add(career, day);
            report.endCareer(career, played.ended);
            if (!played.days.empty()) level = played.days.back().levelAfter;
            ++reported;
            progress.update(daysPlayed, where());
        },
        [&] { progress.update(daysPlayed, where()); });
    // playCareers has joined its threads by now, so this count is final.
    const int days = daysPlayed;
    progress.update(days, where(), true);
    const double seconds = secondsSince(start);
    out << days << " days in " << seconds << " s (" << days / seconds << " days/s), " << jobs
        << (jobs == 1 ? " career" : " careers") << " at a time\n"
        << report.finish() << "the days are in " << (options.out / "careers.csv").string()
        << ", the figures by level in " << (options.out / "levels.csv").string() << "\n";
    return 0;
}

int runMonkey(const Options& options, std::ostream& out) {
    // Flushed before play begins, because a crash would take the text still in the buffer with it,
    // and the seed too.
    out << "monkey soak, seed " << options.seed << "; the session going on is written to "
        << (options.out / "session.replay").string() << "\n"
        << std::flush;
    const platform::TempFolder scratch(platform::memoryTempParent());
    prepareStore(scratch.path() / "store", options.level);
    Monkey monkey(scratch.path(), options.out, options.seed, {options.level, 99});
    Progress progress(options.progress);
    const auto start = Clock::now();
    const auto failure = monkey.play(options.days, [&](const Monkey::Tally& tally) {
        progress.update(tally.daysStarted, "level " + std::to_string(tally.level));
    });
    const Monkey::Tally& tally = monkey.tally();
    // Drawn for the last time and printed below even after a failure, so the output tells how far
    // the play came before it.
    progress.update(tally.daysStarted, "level " + std::to_string(tally.level), true);
    const double seconds = secondsSince(start);
    out << tally.daysStarted << " days started, " << tally.daysEnded << " ended, " << tally.sessions
        << " sessions, " << tally.events << " acts in " << seconds << " s ("
        << tally.daysStarted / seconds << " days/s), up to level " << tally.level
        << "\nscreens seen:";
    for (const std::string& screen : tally.screens) out << ' ' << screen;
    out << "\n";
    if (!failure) return 0;
    out << "FAILED (seed " << options.seed << ", session seed " << failure->sessionSeed
        << "): " << failure->what << "\nreplay: " << failure->replay.string() << "\n";
    return 1;
}

// Gives the game the recorded store, seed and events, checks the rules after each event, and plays
// on to the end even after one has broken, so that the sounds and the store cover the whole
// session.
Replayed replaySession(const platform::SessionLog& log, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Only the store's own files go. One left by an earlier replay in the same folder would
    // otherwise stay if this log has no such file, and the game would start from a mixed store.
    for (const std::string& name : platform::storeFileNames(core::settings::kStoreName)) {
        std::filesystem::remove(folder / name);
    }
    platform::restoreStoreFiles(folder, log.store);
    HeadlessGame game(log.seed, folder);
    game.create();
    Invariants invariants(game);
    game.game().start();
    Replayed replayed;
    auto check = [&](const std::string& when) {
        // Once a rule has broken nothing more is checked, so `broken` names the first breach and
        // not what followed from it.
        if (!replayed.broken.empty()) return;
        if (std::string broken = invariants.check(); !broken.empty()) {
            replayed.broken = broken + " (" + when + ")";
        }
    };
    for (std::size_t i = 0; i < log.events.size(); ++i) {
        game.input().deliver(log.events[i]);
        check("after event " + std::to_string(i + 1) + ", at " + std::to_string(log.events[i].at) +
              " ms");
    }
    // Plays the time between the last event and the log's end: with the end at 10000 ms and the
    // clock at 9400, another 600 ms. Sounds played in that time are in the list, which is taken
    // afterwards.
    game.input().advance(log.end() - game.clock.now());
    check("at the end");
    replayed.sounds = game.sounds();
    return replayed;
}

// Call it only with options.replay set, as it is dereferenced without a test.
int runReplay(const Options& options, std::ostream& out) {
    const platform::SessionLog log =
        platform::readSessionLog(*options.replay, core::settings::kStoreName);
    const auto start = Clock::now();
    const Replayed replayed = replaySession(log, options.out / "store");
    // Opened after the replay, which makes the output folder on its way to making the store folder
    // inside it.
    std::ofstream list(options.out / "sounds.txt");
    for (const std::string& sound : replayed.sounds) list << sound << '\n';
    out << "replayed " << log.events.size() << " events over " << log.end() / 1000.0
        << " s of play in " << secondsSince(start) << " s; the store is in "
        << (options.out / "store").string() << ", the sounds in "
        << (options.out / "sounds.txt").string() << "\n";
    if (replayed.broken.empty()) {
        out << "every rule held throughout\n";
        return 0;
    }
    out << "a rule broke: " << replayed.broken << "\n";
    return 1;
}

}  // namespace sim
