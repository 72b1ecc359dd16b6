// The CPU of each frame the window draws over a day: a day played by the bot is
// recorded once, then replayed at 60 frames a second on the virtual clock, and every
// frame that the window would draw (the stage changed, a tween runs, or a raster
// settles) is drawn by the game's renderer. Only the drawing is timed, as the whole
// process's CPU, so that a GPU driver's own threads count too.
//
// Two renderers: SDL's software renderer into a surface in memory, and SDL's OpenGL
// renderer on a hidden window where a display is there (under Xvfb, llvmpipe).
// Reported as the CPU per frame drawn, with the count of frames drawn.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "platform/SessionLog.h"
#include "platform/TempFolder.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/OffscreenRenderer.h"
#include "tools/sim/DayBot.h"
#include "tools/sim/DayDriver.h"
#include "tools/sim/HeadlessGame.h"

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr double kFrameMs = 1000.0 / 60;

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// From the main menu through one whole day to the day menu after its results, as the
// bot plays it: every input the game took, at its virtual millisecond.
const platform::SessionLog& recordedDay() {
    static const platform::SessionLog log = [] {
        const platform::TempFolder saves(platform::memoryTempParent());
        sim::HeadlessGame game(kSeed, saves.path());
        game.create();
        platform::SessionLog day;
        day.seed = kSeed;
        game.input().listen([&](const platform::SessionEvent& e) { day.events.push_back(e); });
        sim::DayDriver driver(game);
        sim::DayBot bot(game, driver);
        driver.playDay();
        bot.playDay();
        bot.backToDayMenu();
        day.endsAt = game.clock.now();
        return day;
    }();
    return log;
}

// The day replayed frame by frame onto `target`; the CPU of the frames drawn.
struct Replayed {
    double drawMs = 0;
    long frames = 0;
};

Replayed replayDay(SDL_Renderer* target) {
    const platform::SessionLog& day = recordedDay();
    const platform::TempFolder saves(platform::memoryTempParent());
    sim::HeadlessGame game(day.seed, saves.path());
    game.create();
    game.game().start();
    platform::SdlRenderer renderer(target, std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "art");
    platform::DisplayItem& root = game.game().root();
    Replayed out;
    std::size_t next = 0;
    for (double t = 0; t < static_cast<double>(day.end()); t += kFrameMs) {
        const auto until = static_cast<platform::Millis>(t);
        for (; next < day.events.size() && day.events[next].at <= until; ++next) {
            game.input().deliver(day.events[next]);
        }
        game.input().advance(until - game.clock.now());
        // As the driver has it once the menu shows: no tutorial.
        if (game.game().started()) game.game().firstPlay = false;
        game.tweener.sample();
        if (!root.takeChanged() && !game.tweener.animating() && !renderer.settling()) continue;
        const double before = processCpuMs();
        renderer.draw(root);
        out.drawMs += processCpuMs() - before;
        ++out.frames;
    }
    return out;
}

void report(benchmark::State& state, const Replayed& day) {
    state.SetIterationTime(day.drawMs / 1e3);
    state.counters["frames"] = static_cast<double>(day.frames);
    state.counters["ms_per_frame"] = day.frames ? day.drawMs / static_cast<double>(day.frames) : 0;
}

void FramesOfADaySoftware(benchmark::State& state) {
    recordedDay();
    for (auto _ : state) {
        testing_support::OffscreenRenderer offscreen(480, 800);
        if (!offscreen.renderer()) {
            state.SkipWithError("no software renderer");
            break;
        }
        report(state, replayDay(offscreen.renderer()));
    }
}
BENCHMARK(FramesOfADaySoftware)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// SDL's video for the GL window, started once.
bool videoUp() {
    static const bool up = SDL_Init(SDL_INIT_VIDEO) == 0;
    return up;
}

void FramesOfADayOpenGl(benchmark::State& state) {
    recordedDay();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (!videoUp()) {
        state.SkipWithError("no display for the GL renderer");
        return;
    }
    for (auto _ : state) {
        SDL_Window* window =
            SDL_CreateWindow("frames", 0, 0, 480, 800, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        SDL_Renderer* gl =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!gl) {
            if (window) SDL_DestroyWindow(window);
            state.SkipWithError("no GL renderer");
            break;
        }
        report(state, replayDay(gl));
        SDL_DestroyRenderer(gl);
        SDL_DestroyWindow(window);
    }
}
BENCHMARK(FramesOfADayOpenGl)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
