#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/sdl/SdlPointer.h"

namespace platform {

namespace {

constexpr const char* kTitle = "Crust Rush 2";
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

SdlApp::SdlApp(const std::filesystem::path& artFolder) : renderer_(nullptr, artFolder) {}

void SdlApp::openWindow() {
    window_.reset(createWindow());
    sdlRenderer_.reset(createRenderer(window_.get()));
}

void SdlApp::prepareFirstFrame(const DisplayItem& root) {
    // For the window's output if it is open already, else for the stage's size, at
    // which the window opens wherever the screen has room for it.
    int w = static_cast<int>(SdlRenderer::kStageWidth);
    int h = static_cast<int>(SdlRenderer::kStageHeight);
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    renderer_.prepareAhead(root, w, h);
}

struct SdlApp::Loop {
    Loop(DisplayItem& r, SessionInput& i, Tweener& t, SdlRenderer& renderer, const SessionLog* p)
        : root(r), input(i), clock(i.clock()), tweener(t), pointer(renderer, i), replay(p) {}
    DisplayItem& root;
    SessionInput& input;
    Clock& clock;
    Tweener& tweener;
    SdlPointer pointer;
    const SessionLog* replay;
    std::size_t nextReplayed = 0;  // the replay's next event
    bool replayOver() const { return replay && clock.now() >= replay->end(); }
    double advancedAt = nowMs();
    double owedMs = 0;     // real time not yet given to the clock, under a millisecond
    double steppedAt = 0;  // when the tweens were last set
};

SdlApp::~SdlApp() {
    if (loop_) SDL_SetEventFilter(nullptr, nullptr);
}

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
    tweener.sample();
    drawNow(root);
    loop_ = std::make_unique<Loop>(root, input, tweener, renderer_, replay);
    while (!quitRequested_) {
        // Sleep until the next frame is due, or the clock's next event, or an event.
        const double waitMs = idleMs();
        allowedStepMs_ = waitMs < 0 ? std::numeric_limits<double>::infinity() : waitMs + kMaxStepMs;
        SDL_Event event;
        const bool woken = waitEvent(event, waitMs);
        step(woken ? &event : nullptr, kFrameMs);
    }
}

void SdlApp::begin(DisplayItem& root, SessionInput& input, Tweener& tweener) {
    tweener.sample();
    drawNow(root);
    loop_ = std::make_unique<Loop>(root, input, tweener, renderer_, nullptr);
    allowedStepMs_ = kMaxStepMs;
    SDL_SetEventFilter(handleAtOnce, this);
}

std::optional<double> SdlApp::turn(double longestWaitMs) {
    if (quitRequested_) return std::nullopt;
    // In step with the display, a frame whenever one is wanted.
    step(nullptr, 0);
    if (quitRequested_) return std::nullopt;
    const double idle = idleMs();
    const double waitMs = idle >= 0 && idle <= kFrameMs ? 0
                          : idle < 0                    ? longestWaitMs
                                                        : std::min(idle, longestWaitMs);
    // The clock follows real time through the wait, but never more than a stall's
    // worth beyond it.
    allowedStepMs_ = waitMs + kMaxStepMs;
    return waitMs;
}

double SdlApp::idleMs() const {
    // A frame waiting to be drawn comes a frame's time after the last one; a running
    // tween is stepped as often, and draws whenever its step changes the stage.
    if (redraw_ || renderer_.settling()) return std::max(0.0, lastFrameMs_ + kFrameMs - nowMs());
    const Loop& loop = *loop_;
    if (loop.tweener.animating()) return std::max(0.0, loop.steppedAt + kFrameMs - nowMs());
    if (loop.replayOver()) return -1;
    std::optional<Millis> due = loop.clock.nextDue();
    if (const SessionLog* replay = loop.replay) {
        const Millis replayDue = loop.nextReplayed < replay->events.size()
                                     ? replay->events[loop.nextReplayed].at
                                     : replay->end();
        due = std::min(due.value_or(replayDue), replayDue);
    }
    if (due) return static_cast<double>(std::max<Millis>(0, *due - loop.clock.now()));
    return -1;
}

void SdlApp::advanceClock() {
    Loop& loop = *loop_;
    const double now = nowMs();
    loop.owedMs += std::min(now - loop.advancedAt, allowedStepMs_);
    loop.advancedAt = now;
    const auto step = static_cast<Millis>(loop.owedMs);
    loop.owedMs -= static_cast<double>(step);
    const SessionLog* replay = loop.replay;
    if (!replay) {
        loop.input.advance(step);
        return;
    }
    if (loop.replayOver()) return;  // a finished replay stands still
    const Millis until = std::min(loop.clock.now() + step, replay->end());
    for (;
         loop.nextReplayed < replay->events.size() && replay->events[loop.nextReplayed].at <= until;
         ++loop.nextReplayed) {
        loop.input.deliver(replay->events[loop.nextReplayed]);
    }
    loop.input.advance(until - loop.clock.now());
}

void SdlApp::step(const SDL_Event* woken, double frameMs) {
    Loop& loop = *loop_;
    // Time first, so that what the events start starts now.
    advanceClock();

    if (woken) handle(*woken);
    SDL_Event event;
    while (!quitRequested_ && SDL_PollEvent(&event)) handle(event);

    loop.tweener.sample();
    loop.steppedAt = nowMs();
    // Only a stage that changed is drawn again (or a raster that is still settling).
    if (loop.root.takeChanged() || renderer_.settling()) redraw_ = true;
    if (redraw_ && nowMs() >= lastFrameMs_ + frameMs) drawNow(loop.root);
}

int SdlApp::handleAtOnce(void* app, SDL_Event* event) {
    auto& self = *static_cast<SdlApp*>(app);
    // SDL marks the end of every poll with an event of its own, which is no news.
    if (event->type == SDL_POLLSENTINEL) return 1;
    if (self.wake_) self.wake_();
    switch (event->type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            self.advanceClock();
            if (SdlPointer* pointer = self.livePointer()) pointer->handle(*event);
            return 0;
        case SDL_WINDOWEVENT:
            // A page out of sight gets no frames: the day pauses now, not on its return.
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event->window.event == SDL_WINDOWEVENT_HIDDEN) {
                self.advanceClock();
                self.handle(*event);
                return 0;
            }
            return 1;
        default:
            return 1;
    }
}

SdlPointer* SdlApp::livePointer() const {
    return loop_->replay ? nullptr : &loop_->pointer;
}

void SdlApp::loseFocus() {
    // The player's touches and focus reach the game only when it is not replaying.
    SdlPointer* pointer = livePointer();
    if (!pointer) return;
    pointer->cancel();
    loop_->input.loseFocus();
}

void SdlApp::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            loseFocus();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:  // a browser page out of sight
                    loseFocus();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (livePointer()) loop_->input.regainFocus();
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
            if (SdlPointer* pointer = livePointer()) pointer->handle(event);
            break;
    }
}

}  // namespace platform
