#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/SessionInput.h"
#include "platform/SessionLog.h"
#include "platform/Tweener.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

class SdlPointer;

// The app around the game: the portrait window, its renderer and the event loop.
// The loop advances the game's clock by real time, draws a frame only when
// something on the stage changed, steps running tweens once a frame, and otherwise
// sleeps until the next event is due.
class SdlApp : public AppServices {
  public:
    // Opens nothing yet: that is openWindow's.
    explicit SdlApp(const std::filesystem::path& artFolder);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    void quit() override { quitRequested_ = true; }
    bool openUrl(const std::string& address) override;

    // Opens the window and its renderer on the display that SdlSystems started;
    // throws std::runtime_error when they cannot open. It may run while another
    // thread runs prepareFirstFrame.
    void openWindow();
    // Makes the drawings and texts of the tree's first frame for the window's expected
    // size, on any thread, so they are ready when the window is.
    void prepareFirstFrame(const DisplayItem& root);
    // Draws the first frame at once, then runs until quit() or the window closes. The
    // window is open and prepareFirstFrame, if it ran, is done. Time and the player's
    // input reach the game through `input`. With `replay` the window plays that
    // session's events at their times instead, at real speed, takes no input of its
    // own, and once the session is over stands still on its last moment.
    void run(DisplayItem& root, SessionInput& input, Tweener& tweener,
             const SessionLog* replay = nullptr);

    // The same loop for a host that calls it turn by turn and must get control back
    // (a browser): `begin` draws the first frame, each `turn` then handles what
    // happened, advances the clock and draws if anything changed, without waiting,
    // and tells how long the host may wait before the next turn: 0 for its next
    // animation frame, else until the clock's next event, at most `longestWaitMs`;
    // nothing once the app has been asked to quit. A press is handled the moment it
    // arrives, inside the host's own touch handler, so that what it opens (an
    // address) counts as the player's doing; so is the loss of focus or sight, after
    // which a hidden page may get no turn for a long time.
    void begin(DisplayItem& root, SessionInput& input, Tweener& tweener);
    std::optional<double> turn(double longestWaitMs);
    // Called whenever an event has come between turns, so that a host whose loop
    // sleeps can turn again soon.
    void onEvent(std::function<void()> wake) { wake_ = std::move(wake); }
    // The shortest time between frames: the software renderer does not wait for vsync.
    static constexpr double kFrameMs = 1000.0 / 60;

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    // What the loop keeps from one turn to the next.
    struct Loop;
    // The pointer that takes the player's touches; none while a replay plays.
    SdlPointer* livePointer() const;

    void drawNow(DisplayItem& root);
    // Waits for an event until `timeoutMs` has passed (forever when negative).
    static bool waitEvent(SDL_Event& event, double timeoutMs);
    // How long the loop may sleep now: at most a frame's time while a frame is wanted
    // or a tween runs, else until the clock's next event or the replay's; -1 until an
    // event comes.
    double idleMs() const;
    // Gives the clock the real time passed, at most allowedStepMs_ of it; in a replay,
    // with the recorded events due by then, each at its own millisecond.
    void advanceClock();
    // One turn: the time, the event woken by (if any) and those waiting, and a frame
    // if one is wanted and frameMs has passed since the last.
    void step(const SDL_Event* woken, double frameMs);
    void handle(const SDL_Event& event);
    void loseFocus();
    // Handles presses and the loss of focus or sight as they arrive (returns 0: done
    // with) and lets the rest be queued for the next turn.
    static int SDLCALL handleAtOnce(void* app, SDL_Event* event);

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;
    SdlRenderer renderer_;
    std::unique_ptr<Loop> loop_;
    std::function<void()> wake_;
    // The most real time the clock takes at once: the planned wait and a stall's worth.
    double allowedStepMs_ = 0;
    bool attached_ = false;  // renderer_ draws on sdlRenderer_
    bool quitRequested_ = false;
    bool redraw_ = false;  // the window needs a frame whatever the tree says
    double lastFrameMs_ = 0;
};

}  // namespace platform
