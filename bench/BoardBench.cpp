// The board's rules on their own (the scan for runs, the move search, a removal with
// its refill and cascade on a grid of kinds) and the same work through the board with
// its drawn items, on the headless game.

#include <benchmark/benchmark.h>

#include <array>

#include "board/BoardRules.h"
#include "board/Match_3.h"
#include "tests/support/BoardController.h"
#include "tests/support/BoardGrids.h"

namespace {

using board::KindGrid;
using namespace testing_support::boards;

// The first board with (2, 0) and (2, 1) swapped: three tomatoes in row 0.
KindGrid boardWithARun() {
    KindGrid grid = firstBoard();
    std::swap(grid[2][0], grid[2][1]);
    return grid;
}

void FindRunsOnASettledBoard(benchmark::State& state) {
    const KindGrid grid = firstBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid);
        benchmark::DoNotOptimize(board::findRuns(grid));
    }
}
BENCHMARK(FindRunsOnASettledBoard);

void FindPossibleMoves(benchmark::State& state) {
    const KindGrid grid = firstBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid);
        benchmark::DoNotOptimize(board::findPossibleMoves(grid));
    }
}
BENCHMARK(FindPossibleMoves);

// The run removed, the columns closed up with new kinds that make one more run (new
// tomatoes land in row 5), that one removed too, until the board is stable; then the
// move search.
void RemovalWithRefillAndCascade(benchmark::State& state) {
    constexpr std::array<int, 8> newKinds{T, T, T, J, C, P, J, C};
    for (auto _ : state) {
        KindGrid grid = boardWithARun();
        std::size_t next = 0;
        for (board::RunList runs = board::findRuns(grid); !runs.empty();
             runs = board::findRuns(grid)) {
            board::MarkGrid marks{};
            board::markRuns(runs, marks);
            board::refillKinds(grid, marks, [&] { return newKinds[next++ % newKinds.size()]; });
        }
        benchmark::DoNotOptimize(board::findPossibleMoves(grid));
    }
}
BENCHMARK(RemovalWithRefillAndCascade);

// ---- through the board ----

struct BoardOnScreen {
    testing_support::Harness harness;
    testing_support::BoardController controller{harness};
    BoardOnScreen() { controller.begin(firstBoard()); }
};

void Match3CheckMatchesOnASettledBoard(benchmark::State& state) {
    BoardOnScreen screen;
    for (auto _ : state) screen.controller.board().checkMatches();
}
BENCHMARK(Match3CheckMatchesOnASettledBoard);

void Match3CheckPossibleMoves(benchmark::State& state) {
    BoardOnScreen screen;
    for (auto _ : state) screen.controller.board().checkPossibleMoves();
}
BENCHMARK(Match3CheckPossibleMoves);

// From the check that finds the run to the board taking touches again: removal,
// counting, 36 falls, the cascade's second removal and falls, the move search.
void Match3RemovalWithRefillAndCascade(benchmark::State& state) {
    BoardOnScreen screen;
    auto& controller = screen.controller;
    for (auto _ : state) {
        state.PauseTiming();
        controller.board().endGame(controller.root());
        controller.layOut(boardWithARun());
        controller.nextKinds = {T, T, T};
        state.ResumeTiming();
        controller.board().checkMatches();
        while (!controller.takesTouches({0, 0})) {
            controller.advance(testing_support::BoardController::kFallMs);
        }
    }
}
BENCHMARK(Match3RemovalWithRefillAndCascade)->Unit(benchmark::kMicrosecond);

// The no-moves renewal: all 36 items replaced, their fall and the move search.
void Match3FullReplacement(benchmark::State& state) {
    BoardOnScreen screen;
    auto& controller = screen.controller;
    for (auto _ : state) {
        for (const auto& column : firstBoard()) {
            controller.nextKinds.insert(controller.nextKinds.end(), column.begin(), column.end());
        }
        controller.acknowledgeNoMoves();
        controller.advance(testing_support::BoardController::kFallMs);
    }
}
BENCHMARK(Match3FullReplacement)->Unit(benchmark::kMicrosecond);

}  // namespace
