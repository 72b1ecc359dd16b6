#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/sdl/SdlPointer.h"

namespace platform {

namespace {

constexpr const char* kTitle = "Crust Rush 2";
constexpr double kFrameMs = 1000.0 / 60;  // the software renderer does not wait for vsync
// The most the clock moves beyond a planned wait, so a stall (a slow frame, a
// suspended machine) never fast-forwards the game.
constexpr double kMaxStepMs = 100;

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

double nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The stage's size, made smaller to fit a small screen.
SDL_Window* createWindow() {
    double fit = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        fit = std::min(
            {1.0, usable.w / SdlRenderer::kStageWidth, usable.h / SdlRenderer::kStageHeight});
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(SdlRenderer::kStageWidth * fit),
                                          static_cast<int>(SdlRenderer::kStageHeight * fit),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw sdlError("cannot open the game's window");
    return window;
}

// A GPU renderer in step with the display if there is one, else the software one.
// SDL itself honours SDL_RENDER_DRIVER.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw sdlError("cannot draw in the game's window");
    return renderer;
}

}  // namespace

SdlApp::VideoSession::VideoSession() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // A still menu should not keep the display awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The software renderer shows its frames through the window system's own
    // framebuffer; left to itself SDL would bring up OpenGL for that, which costs a
    // hundred milliseconds and as many megabytes.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string_view(driver) == "software") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start the display");
}

SdlApp::VideoSession::~VideoSession() {
    SDL_Quit();
}

SdlApp::SdlApp(const std::filesystem::path& artFolder) : renderer_(nullptr, artFolder) {
    // The game takes no typed text, so X's table of compose sequences (thousands of
    // lines, read twice while the display starts) is left unread unless the player
    // names one. Set here, before any other thread may read the environment.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

void SdlApp::openWindow() {
    video_.emplace();
    window_.reset(createWindow());
    sdlRenderer_.reset(createRenderer(window_.get()));
}

void SdlApp::prepareFirstFrame(const DisplayItem& root) {
    // The window opens at the stage's size wherever the screen has room for it.
    renderer_.prepareAhead(root, static_cast<int>(SdlRenderer::kStageWidth),
                           static_cast<int>(SdlRenderer::kStageHeight));
}

SdlApp::~SdlApp() = default;

bool SdlApp::openUrl(const std::string& address) {
    return isOpenableUrl(address) && SDL_OpenURL(address.c_str()) == 0;
}

void SdlApp::drawNow(DisplayItem& root) {
    if (!attached_) {
        renderer_.attach(sdlRenderer_.get());
        attached_ = true;
    }
    root.takeChanged();
    renderer_.draw(root);
    lastFrameMs_ = nowMs();
    redraw_ = false;
}

bool SdlApp::waitEvent(SDL_Event& event, double timeoutMs) {
    if (timeoutMs < 0) return SDL_WaitEvent(&event) == 1;
    const double capped = std::min(timeoutMs, static_cast<double>(std::numeric_limits<int>::max()));
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(capped))) == 1;
}

void SdlApp::run(DisplayItem& root, SessionInput& input, Tweener& tweener,
                 const SessionLog* replay) {
    Clock& clock = input.clock();
    tweener.sample();
    drawNow(root);
    SdlPointer pointer(renderer_, input);
    std::size_t next = 0;  // the replay's next event
    double advancedAt = nowMs();
    double owedMs = 0;  // real time not yet given to the clock, under a millisecond

    while (!quitRequested_) {
        const bool replayOver = replay && clock.now() >= replay->end();
        // Sleep until the next frame is due, or the clock's next event, or an event.
        const bool wantsFrame = redraw_ || tweener.animating() || renderer_.settling();
        double waitMs = -1;
        if (wantsFrame) {
            waitMs = std::max(0.0, lastFrameMs_ + kFrameMs - nowMs());
        } else if (replay && !replayOver) {
            const Millis replayDue =
                next < replay->events.size() ? replay->events[next].at : replay->end();
            const Millis due = std::min(clock.nextDue().value_or(replayDue), replayDue);
            waitMs = static_cast<double>(std::max<Millis>(0, due - clock.now()));
        } else if (auto due = clock.nextDue(); due && !replayOver) {
            waitMs = static_cast<double>(std::max<Millis>(0, *due - clock.now()));
        }
        SDL_Event event;
        const bool woken = waitEvent(event, waitMs);

        // Time first, so that what the events start starts now.
        const double now = nowMs();
        const double allowed =
            waitMs < 0 ? std::numeric_limits<double>::infinity() : waitMs + kMaxStepMs;
        owedMs += std::min(now - advancedAt, allowed);
        advancedAt = now;
        const auto step = static_cast<Millis>(owedMs);
        owedMs -= static_cast<double>(step);
        if (!replay) {
            input.advance(step);
        } else if (!replayOver) {
            // The recorded events due by now, each at its own millisecond, then the
            // clock on to now; a finished replay stands still.
            const Millis until = std::min(clock.now() + step, replay->end());
            for (; next < replay->events.size() && replay->events[next].at <= until; ++next) {
                input.deliver(replay->events[next]);
            }
            input.advance(until - clock.now());
        }

        // The player's touches and focus reach the game only when it is not replaying.
        SdlPointer* live = replay ? nullptr : &pointer;
        if (woken) handle(event, input, live);
        while (!quitRequested_ && SDL_PollEvent(&event)) handle(event, input, live);

        tweener.sample();
        if (root.takeChanged() || tweener.animating() || renderer_.settling()) redraw_ = true;
        if (redraw_ && nowMs() >= lastFrameMs_ + kFrameMs) drawNow(root);
    }
}

void SdlApp::handle(const SDL_Event& event, SessionInput& input, SdlPointer* pointer) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            loseFocus(input, pointer);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    loseFocus(input, pointer);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (pointer) input.regainFocus();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    renderer_.invalidate();
                    redraw_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            renderer_.dropTextures();
            redraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            renderer_.invalidate();
            redraw_ = true;
            break;
        default:
            if (pointer) pointer->handle(event);
            break;
    }
}

void SdlApp::loseFocus(SessionInput& input, SdlPointer* pointer) {
    if (!pointer) return;
    pointer->cancel();
    input.loseFocus();
}

}  // namespace platform
