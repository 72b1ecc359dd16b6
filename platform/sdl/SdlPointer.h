#pragma once

#include <SDL.h>

#include <optional>

#include "platform/SessionInput.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

// Turns SDL's finger and mouse events into presses on the stage, given to the game
// through the session input. Both real streams
// are taken, but never SDL's copies of one as the other, so a tap arrives once.
// While a finger (or the left mouse button) is down, other fingers are ignored.
class SdlPointer {
  public:
    SdlPointer(const SdlRenderer& renderer, SessionInput& touch)
        : renderer_(renderer), touch_(touch) {}

    void handle(const SDL_Event& event);
    // Lets go of a press that will get no release (the app lost focus).
    void cancel();

  private:
    void press(bool onStage, double x, double y);
    void finger(const SDL_TouchFingerEvent& event);
    void mouse(const SDL_Event& event);

    const SdlRenderer& renderer_;
    SessionInput& touch_;
    std::optional<SDL_FingerID> finger_;  // the finger that is pressing
    bool mouseDown_ = false;
};

}  // namespace platform
