#pragma once

#include <SDL.h>

#include <filesystem>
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
// something changed or moves, and otherwise sleeps until the next event is due.
class SdlApp : public AppServices {
  public:
    // Opens nothing yet: that is openWindow's.
    explicit SdlApp(const std::filesystem::path& artFolder);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    void quit() override { quitRequested_ = true; }
    bool openUrl(const std::string& address) override;

    // Starts the display and opens the window and its renderer; throws
    // std::runtime_error when there is no display. It may run while another thread
    // runs prepareFirstFrame.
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

  private:
    // SDL's video subsystem, started first and quit last.
    struct VideoSession {
        VideoSession();
        ~VideoSession();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void drawNow(DisplayItem& root);
    // Waits for an event until `timeoutMs` has passed (forever when negative).
    static bool waitEvent(SDL_Event& event, double timeoutMs);
    // One event; the pointer is missing while a replay plays.
    void handle(const SDL_Event& event, SessionInput& input, SdlPointer* pointer);
    void loseFocus(SessionInput& input, SdlPointer* pointer);

    std::optional<VideoSession> video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;
    SdlRenderer renderer_;
    bool attached_ = false;  // renderer_ draws on sdlRenderer_
    bool quitRequested_ = false;
    bool redraw_ = false;  // the window needs a frame whatever the tree says
    double lastFrameMs_ = 0;
};

}  // namespace platform
