// Whole days played by the bot on the headless game, one after another on one
// game: the day menu's START, the start-of-day window, the countdown, the day until
// its results, their count-out, the experience bar and a level-up (each day starts
// a point short of the next level; at level 99 that is the career's end and its
// game-over window), and back to the day menu. Reported as days per second, with the
// day's length on the clock (it grows with the level) and the bot's moves per day.

#include <benchmark/benchmark.h>

#include "progress/ResultsRules.h"
#include "tests/support/DayBot.h"

namespace {

using testing_support::DayBot;
using testing_support::DayDriver;
using testing_support::Harness;

void WholeDayPlayedByTheBot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Harness harness;
    DayDriver driver(harness);
    DayBot bot(harness, driver);
    core::GameMain& game = driver.game();
    driver.toDayMenu();
    int daySeconds = 0;
    long moves = 0;
    for (auto _ : state) {
        game.currentLevel = level;
        game.currentXP = progress::xpNeed(game.xpLevels, level) - 1;
        driver.toStartWindow();
        daySeconds = game.gameTime;
        driver.startPlay();
        const DayBot::Tally tally = bot.playDay();
        if (!tally.ended) {
            state.SkipWithError("the day did not end");
            break;
        }
        moves += tally.moves;
        bot.backToDayMenu();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["day_s"] = daySeconds;
    state.counters["moves_per_day"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeDayPlayedByTheBot)
    ->Arg(1)
    ->Arg(20)
    ->Arg(60)
    ->Arg(99)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond);

}  // namespace
